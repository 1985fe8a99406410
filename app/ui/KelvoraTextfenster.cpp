// Die Textfenster des Rahmens: Wertetabelle (Befehl 304) und Gleichungen (305).
#include "app/Einstellungen.h"
#include "app/ui/KelvoraWindow.h"
#include "output/ui/GleichungWindow.h"
#include "output/ui/TabelleWindow.h"
#include "output/ui/TabellenDialog.h"

#include <QMdiArea>

void KelvoraWindow::OeffneTabelle() {
    TabellenDialog dialog(sitzung_.Aktuell().Objekte, einst_.Ausgabe.Nachkommastellen,
                          einst_.Dezimalstellen, meldung_, this);
    // The dialog is modal; unless it ends with OK, no window is made and tabelle_ keeps its
    // target.
    if (dialog.exec() != QDialog::Accepted) return;
    auto* fenster =
        new TabelleWindow(Ausgabetitel("Tabelle - "), einst_.Ausgabe.Nachkommastellen, meldung_);
    // The MDI area becomes the owner of the window here, so tabelle_ only observes it.
    ZeigeAusgabefenster(fenster);
    tabelle_ = fenster; // nur die jüngste Tabelle bekommt spätere Läufe
}

void KelvoraWindow::OeffneGleichungen() {
    auto* fenster =
        new GleichungWindow(Ausgabetitel("Gleichungen - "), sitzung_.Aktuell().Objekte, meldung_);
    // No pointer is kept: later runs do not write into an equations window.
    ZeigeAusgabefenster(fenster);
}
