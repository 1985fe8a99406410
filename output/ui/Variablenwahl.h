#pragma once
// Was die Dialoge von Zeit- und Phasendiagramm gemeinsam haben: links die Größen des
// Modells (Liste 105), daneben die gewählten (Liste 300, jede Zeile mit ihrer Marke)
// mit "Eintrag entfernen" (301), unten OK (1) und Abbrechen (2). Die Steuerelemente
// tragen die Nummern ihrer Dialogvorlage.

#include <QDialog>

#include <string>

class ObjektListe;
class QGridLayout;
class QListWidget;

class Variablenwahl : public QDialog {
    Q_OBJECT
public:
    // Steuerelement nach seiner Nummer, sonst nullptr.
    QWidget* Element(int id) const;
    // Zahl der gewählten Größen.
    int Anzahl() const { return anzahl_; }

protected:
    // marken: die Beschriftung der Zeilen der gewählten Liste; so viele sind höchstens
    // wählbar.
    Variablenwahl(ObjektListe& objekte, const char* vorlage, const char* titel,
                  const QStringList& marken, QWidget* eltern);

    // Ein Steuerelement mit der Nummer seiner Vorlage versehen.
    template <class T> static T* MitId(T* element, int id) {
        element->setObjectName(QStringLiteral("Id%1").arg(id));
        element->setProperty("kelvoraId", id);
        return element;
    }
    // Platz für weitere Steuerelemente: Spalte 2 neben den Listen, Zeile 1 darunter.
    QGridLayout& Raster() { return *raster_; }
    // Der Name der gewählten Größe r in Windows-1252.
    std::string Gewaehlt(int r) const;

    // Nach dem Anhängen an der Stelle position bzw. nach dem Entfernen (neue Anzahl).
    virtual void Hinzugefuegt(int position) { (void)position; }
    virtual void Entfernt(int anzahl) { (void)anzahl; }

    ObjektListe& objekte_;

private:
    void Waehle(int zeile);
    void Entferne();

    QListWidget* variablen_ = nullptr;
    QListWidget* gewaehlt_ = nullptr;
    QGridLayout* raster_ = nullptr;
    int hoechstens_;
    int anzahl_ = 0;
    bool gewechselt_ = false; // die Auswahl in 105 hat sich eben geändert
};
