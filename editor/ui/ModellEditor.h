#pragma once
// Das Editorfenster: Kindfenster des Rahmens für die ganze Laufzeit, mit
// Werkzeugkasten und Zeichenfläche. Das Modell gehört der Sitzung; der Editor
// zeigt und bearbeitet es über die Modellbearbeitung, solange er besteht.

#include "platform/ui/Befehlsziel.h"

#include <QMdiSubWindow>

struct Dateizustand;
struct Editorzustand;
class Meldung;
class Modellbearbeitung;
class ModellWindow;
class Tabellenwege;
class Uebersetzer;
class Werkzeugleiste;

class ModellEditor : public QMdiSubWindow, public Befehlsziel {
    Q_OBJECT
public:
    // datei: der Editor setzt Geaendert; meldung: Meldungen der Werkzeuge und Dialoge.
    ModellEditor(Editorzustand& zustand, Modellbearbeitung& bearbeitung, Uebersetzer& sprache,
                 Dateizustand& datei, Meldung& meldung, QWidget* eltern = nullptr);
    ModellWindow* Zeichenbereich() const { return zeichenbereich_; }
    Werkzeugleiste* Werkzeuge() const { return werkzeuge_; }

    // Drucken und Kopieren der Zeichenfläche.
    bool Befehl(int id) override;

    // Ganz neu zeichnen (Befehl "Neu zeichnen", neues Modell); ein laufender Zug endet.
    void ZeichneNeu();
    // Tabelleneditor und Tabelle laden; nullptr: die Wege führen ins Leere.
    void SetzeTabellenwege(Tabellenwege* wege);

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void OrdneAn();

    QWidget* flaeche_ = nullptr;
    Werkzeugleiste* werkzeuge_ = nullptr;
    ModellWindow* zeichenbereich_ = nullptr;
};
