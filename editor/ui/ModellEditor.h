#pragma once
// Das Editorfenster: Kindfenster des Rahmens für die ganze Laufzeit, mit
// Werkzeugkasten und Zeichenfläche. Das Modell gehört der Sitzung; der Editor
// zeigt es, solange er besteht.

#include "platform/ui/Befehlsziel.h"

#include <QMdiSubWindow>

struct Editorzustand;
struct Modell;
class ModellWindow;
class Werkzeugleiste;

class ModellEditor : public QMdiSubWindow, public Befehlsziel {
    Q_OBJECT
public:
    ModellEditor(Editorzustand& zustand, const Modell& modell, QWidget* eltern = nullptr);
    ModellWindow* Zeichenbereich() const { return zeichenbereich_; }
    Werkzeugleiste* Werkzeuge() const { return werkzeuge_; }

    // Drucken und Kopieren der Zeichenfläche.
    bool Befehl(int id) override;

    // Ganz neu zeichnen (Befehl "Neu zeichnen", neues Modell).
    void ZeichneNeu();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void OrdneAn();

    QWidget* flaeche_ = nullptr;
    Werkzeugleiste* werkzeuge_ = nullptr;
    ModellWindow* zeichenbereich_ = nullptr;
};

inline constexpr const char* EditorTitelAmAnfang = "Modell-Editor  -neu-";
