#pragma once
// Ein Dialog nach einer Vorlage in Dialogeinheiten: Größe, Schrift und Elemente
// an festen Stellen, jedes mit der Nummer seiner Vorlage (Elementnummer.h).

#include "platform/ui/Dialogeinheiten.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class Vorlagendialog : public QDialog {
    Q_OBJECT
public:
    // name: Objektname (der Name der Vorlage); breite, hoehe in Dialogeinheiten.
    Vorlagendialog(const char* name, const QString& titel, int breite, int hoehe,
                   QWidget* eltern = nullptr);

    const Dialogmass& Mass() const { return mass_; }
    // Element nach seiner Nummer, sonst nullptr.
    QWidget* Element(int id) const;

protected:
    // Die Lagen in Dialogeinheiten; id 0: ohne Nummer.
    QLabel* Beschriftung(const QString& text, int x, int y, int breite, int hoehe);
    QPushButton* Knopf(int id, const QString& text, int x, int y, int breite, int hoehe);
    QLineEdit* Zeile(int id, int x, int y, int breite, int hoehe);
    QListWidget* Liste(int id, int x, int y, int breite, int hoehe);
    QFrame* Rahmen(int x, int y, int breite, int hoehe);
    // Legt ein schon gebautes Element an seine Stelle und gibt ihm die Nummer.
    template <class T> T* Platziere(T* element, int id, int x, int y, int breite, int hoehe) {
        PlatziereElement(element, id, x, y, breite, hoehe);
        return element;
    }
    // OK (Nummer 1, Standardknopf) und Abbrechen (Nummer 2) an accept/reject.
    void VerbindeOkAbbrechen();

private:
    void PlatziereElement(QWidget* element, int id, int x, int y, int breite, int hoehe);
    Dialogmass mass_;
};
