#pragma once
// Das Rahmenfenster: Menü 100, Tastenkürzel, Schnellleiste, Statuszeile, der
// Bereich der Kindfenster mit dem Editor, die Befehle des Rahmens und das Ende.

#include "app/Sitzung.h"
#include "app/Statushilfe.h"
#include "app/ui/Hilfefenster.h"
#include "output/Ausgabefenster.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>

struct Einstellungen;
class Meldung;
class ModellEditor;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QtDrucker;
class StatusWindow;
class XSpeedBar;

class KelvoraWindow : public QMainWindow, private Modellanzeige, private Ausgabefenster {
    Q_OBJECT
public:
    // Der Rahmen zeigt die Sitzung, solange er besteht. einstellungsdatei:
    // dorthin schreibt das Schließen die Optionen.
    KelvoraWindow(Einstellungen& einstellungen, Sitzung& sitzung, Meldung& meldung,
                  std::string einstellungsdatei, QWidget* eltern = nullptr);
    ~KelvoraWindow() override;

    // Ein Befehl aus Menü, Tastenkürzel oder Schnellleiste: die Befehle des
    // Rahmens führt der Rahmen aus, alle anderen gehen an das aktive Kindfenster.
    void FuehreAus(int id);
    // Ein Modell von der Kommandozeile laden (mit der Fehlerbox des Ladens).
    void LadeBeimStart(const std::string& dateiname);

    ModellEditor* Editor() const { return editor_; }
    QMdiArea* Arbeitsbereich() const { return bereich_; }
    XSpeedBar* Schnellleiste() const { return leiste_; }
    StatusWindow* Statuszeile() const { return status_; } // nullptr ohne Statuszeile
    // Der Drucker des Rahmens; er gilt für alle Druckbefehle.
    QtDrucker& Druckerobjekt() const { return *drucker_; }
    QMenu* Fenstermenue() const { return fenstermenue_; }
    // Der Menüpunkt eines Befehls.
    QAction* Menuepunkt(int id) const;

    // Die Statuszeile zu einer Menüauswahl (nichts ohne Statuszeile).
    void ZeigeMenuehilfe(const Menueauswahl& auswahl);
    bool KindMaximiert() const;
    // Verdrahtet ein neues Kindfenster (Systemmenü mit Hilfetexten).
    void NeuesKindfenster(QMdiSubWindow* fenster);

    // Zeigt das Startbild so viele Millisekunden (F12); Tests ersetzen es.
    std::function<void(int)> Startbild;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void SetzeEditorTitel(const std::string& titel) override;
    void ZeichneEditorNeu() override;
    void VergissAusgabefenster() override;
    void ZeigeBericht(const std::string& titel, const std::string& text) override;

    // Ausgabefenster für den Lauf: die jüngsten, solange sie offen sind.
    Diagrammziel* AktuellesZeitdiagramm() override;
    Diagrammziel* AktuellesPhasendiagramm() override;
    Tabellenziel* AktuelleTabelle() override;
    void OeffneZeitdiagramm();
    void OeffnePhasendiagramm();
    // Titel eines Ausgabefensters: Vorsatz und der (klein geschriebene) Dateiname.
    QString Ausgabetitel(const char* vorsatz);
    void ZeigeAusgabefenster(QMdiSubWindow* fenster);

    void BaueMenue();
    void BaueTastenkuerzel();
    void BaueFensterliste();
    void OrdneAn();
    void Starte();
    void AlleSchliessen();
    void OrdneSymboleAn();
    void MenueGeschlossen();
    // Wertetabelle (nach dem Tabellendialog) und Gleichungsfenster.
    void OeffneTabelle();
    void OeffneGleichungen();

    Einstellungen& einst_;
    Sitzung& sitzung_;
    Meldung& meldung_;
    std::string einstellungsdatei_;

    QWidget* flaeche_ = nullptr;
    QMdiArea* bereich_ = nullptr;
    XSpeedBar* leiste_ = nullptr;
    StatusWindow* status_ = nullptr;
    ModellEditor* editor_ = nullptr;
    QMenu* fenstermenue_ = nullptr;
    std::unique_ptr<QtDrucker> drucker_;
    std::map<int, QAction*> menuepunkte_;
    std::vector<QAction*> fensterliste_;
    // Die jüngsten Ausgabefenster; nur sie bekommen die Ergebnisse späterer Läufe.
    QPointer<QMdiSubWindow> zeitdiagramm_;
    QPointer<QMdiSubWindow> phasendiagramm_;
    QPointer<QMdiSubWindow> tabelle_;
    // Das eine Hilfefenster; es schließt mit dem Rahmen.
    QPointer<Hilfefenster> hilfe_;
};
