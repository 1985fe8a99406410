#pragma once
// Das Editorfenster: Kindfenster des Rahmens für die ganze Laufzeit, mit
// Werkzeugkasten und Zeichenfläche. Es besitzt das Modell und den Uebersetzer.

#include "model/Modell.h"
#include "platform/ui/Befehlsziel.h"

#include <QMdiSubWindow>
#include <memory>

struct Einstellungen;
class Meldung;
class ModellWindow;
class Uebersetzer;
class Werkzeugleiste;

class ModellEditor : public QMdiSubWindow, public Befehlsziel {
    Q_OBJECT
public:
    ModellEditor(Einstellungen& einstellungen, Meldung& meldung, QWidget* eltern = nullptr);
    ~ModellEditor() override;

    Modell& AktuellesModell() { return modell_; }
    Uebersetzer& Sprache() { return *uebersetzer_; }
    ModellWindow* Zeichenbereich() const { return zeichenbereich_; }
    Werkzeugleiste* Werkzeuge() const { return werkzeuge_; }

    // Drucken und Kopieren der Zeichnung kommen mit dem Drucken; bis dahin nichts.
    bool Befehl(int id) override;

    // Ganz neu zeichnen (Befehl "Neu zeichnen", neues Modell).
    void ZeichneNeu();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void OrdneAn();

    Modell modell_;
    QWidget* flaeche_ = nullptr;
    Werkzeugleiste* werkzeuge_ = nullptr;
    ModellWindow* zeichenbereich_ = nullptr;
    std::unique_ptr<Uebersetzer> uebersetzer_;
};

inline constexpr const char* EditorTitelAmAnfang = "Modell-Editor  -neu-";
