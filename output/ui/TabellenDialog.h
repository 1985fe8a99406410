#pragma once
// Der Dialog "Tabellen": Objekte für die Spalten der Wertetabelle wählen und die
// Zahl der Nachkommastellen setzen. OK schreibt die Spalten ins Modell.

#include <QDialog>
#include <cstdint>

class Meldung;
class ObjektListe;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

class TabellenDialog : public QDialog {
    Q_OBJECT
public:
    // dezimalstellen: die Option, die das Feld der Nachkommastellen vorschlägt.
    TabellenDialog(ObjektListe& objekte, std::int16_t& nachkommastellen,
                   std::int16_t dezimalstellen, Meldung& meldung, QWidget* eltern = nullptr);

    // Steuerelement nach seiner Nummer (1, 2, 105, 106, 107, 300, 301), sonst nullptr.
    QWidget* Element(int id) const;
    int Anzahl() const;

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Waehle(QListWidgetItem* eintrag);
    void AlleAuswaehlen();
    void EintragEntfernen();

    ObjektListe& objekte_;
    std::int16_t& nachkommastellen_;
    Meldung& meldung_;
    QListWidget* angebot_ = nullptr;
    QListWidget* gewaehlt_ = nullptr;
    QLineEdit* stellen_ = nullptr;
};
