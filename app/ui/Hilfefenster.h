#pragma once
// Das Hilfefenster: das Handbuch (HTML-Seiten unter :/hilfe) in einem eigenen
// Fenster des Programms, mit Inhalt, Zurück, Vor und Suche in der Seite. Es
// lädt nur Seiten und Bilder aus den Ressourcen; Verweise nach draußen öffnet es nicht.

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QLineEdit;
class QTextBrowser;
class QToolButton;

class Hilfefenster : public QWidget {
    Q_OBJECT
public:
    explicit Hilfefenster(QWidget* eltern = nullptr);

    static constexpr const char* Inhalt = "index.html";
    static constexpr const char* HilfeVerwenden = "hilfe_verwenden.html";
    // Die Adresse einer Seite des Handbuchs ("index.html" → qrc:/hilfe/index.html).
    static QUrl Adresse(const QString& seite);

    void ZeigeSeite(const QString& seite);
    QUrl Seite() const;
    QTextBrowser* Browser() const { return browser_; }
    QLineEdit* Suchfeld() const { return suche_; }

    // Sucht ab der Markierung vorwärts, am Ende wieder von oben; false, wenn der
    // Text auf der Seite nicht vorkommt.
    bool Suche(const QString& text);

private:
    void Folge(const QUrl& ziel);
    void SeiteGewechselt();

    QTextBrowser* browser_ = nullptr;
    QToolButton* zurueck_ = nullptr;
    QToolButton* vor_ = nullptr;
    QLineEdit* suche_ = nullptr;
};

// Öffnet das eine Hilfefenster des Rahmens (legt es beim ersten Mal an) bei der
// Seite, holt es nach vorn und gibt es zurück.
Hilfefenster* ZeigeHilfe(QPointer<Hilfefenster>& fenster, QWidget* rahmen, const QString& seite);
