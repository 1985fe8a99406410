/*
 * Builds the main window around an MDI area and routes each command either to the frame or to the
 * active child. Menu, shortcuts and speed bar all end in FuehreAus, which works on the session,
 * opens a dialog or starts a run. A run asks the frame for its current output windows; these are
 * weak pointers that the opening functions set and that turn null when a window is deleted. The
 * session calls back for title, redraw and reports, so it is connected last in the constructor and
 * released in the destructor. Closing asks about unsaved changes and then writes the settings.
 */
#include "app/ui/KelvoraWindow.h"

#include "app/Befehle.h"
#include "app/Einstellungen.h"
#include "app/Infobox.h"
#include "app/Schnellleiste.h"
#include "app/ui/AboutDialog.h"
#include "app/ui/Berichtsfenster.h"
#include "app/ui/Fensteranordnung.h"
#include "app/ui/ModellInfoDialog.h"
#include "app/ui/OptionenDialog.h"
#include "app/ui/QtDrucker.h"
#include "app/ui/Startbild.h"
#include "app/ui/StatusWindow.h"
#include "app/ui/XSpeedBar.h"
#include "editor/ui/ModellEditor.h"
#include "editor/ui/ModellWindow.h"
#include "editor/ui/QtTabellenwege.h"
#include "output/Laufausgaben.h"
#include "output/ui/AusgabeDialog.h"
#include "output/ui/PhasenDialog.h"
#include "output/ui/XTWindow.h"
#include "platform/Zeichensatz.h"
#include "platform/Zeitstempel.h"
#include "platform/ui/Befehlsziel.h"
#include "platform/ui/Fensterrand.h"
#include "platform/ui/QtWartecursor.h"
#include "simulation/Simulation.h"
#include "simulation/ui/NumerikDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <functional>

KelvoraWindow::KelvoraWindow(Einstellungen& einstellungen, Sitzung& sitzung, Meldung& meldung,
                             std::string einstellungsdatei, QWidget* eltern)
    : QMainWindow(eltern), einst_(einstellungen), sitzung_(sitzung), meldung_(meldung),
      einstellungsdatei_(std::move(einstellungsdatei)) {
    setObjectName(QStringLiteral("KelvoraWindow"));
    setWindowTitle(QStringLiteral("Kelvora"));
    setWindowIcon(QIcon(QStringLiteral(":/bilder/Kelvora.xpm")));
    // A replaceable function, so F12 calls whatever is stored here at that moment.
    Startbild = [](int ms) { ZeigeStartbild(ms); };

    flaeche_ = new QWidget(this);
    flaeche_->setObjectName(QStringLiteral("Rahmenflaeche"));
    setCentralWidget(flaeche_);
    bereich_ = new QMdiArea(flaeche_);
    bereich_->setObjectName(QStringLiteral("MDIClient"));
    bereich_->setBackground(QColor(128, 128, 128));
    // The status line is created only here. If the option is off, status_ stays nullptr for the
    // whole life of the window, and changing the option later neither adds nor removes the line.
    // Code that uses status_ has to check it.
    if (einst_.Statuszeile) {
        status_ = new StatusWindow(flaeche_);
        status_->SetzeLeerlauftext(QStringLiteral(" "));
    }
    // Needs status_ already decided, since the bar is handed the pointer, which may be null.
    leiste_ = new XSpeedBar(flaeche_, status_);
    leiste_->LegeKnoepfeAn();
    connect(leiste_, &XSpeedBar::Befehl, this, [this](int id) {
        FuehreAus(id);
        // Die Leiste behält den Fokus nie.
        if (QMdiSubWindow* aktiv = bereich_->activeSubWindow())
            (aktiv->widget() ? aktiv->widget() : aktiv)->setFocus();
        else
            setFocus();
    });
    // Installed only after bar and area exist: the first resize of flaeche_ leads to OrdneAn,
    // which uses both without a check. The area is watched together with its viewport, as key
    // events can arrive at either.
    flaeche_->installEventFilter(this);
    bereich_->installEventFilter(this);
    bereich_->viewport()->installEventFilter(this);

    drucker_ = std::make_unique<QtDrucker>(this, meldung_, sitzung_.Auswahl());
    BaueMenue();
    BaueTastenkuerzel();
    move(5, 5);
    SetzeAussenmass(*this, QSize(630, 460)); // samt Rahmen und Titelleiste

    editor_ = new ModellEditor(einst_.Editor, sitzung_.Bearbeitung(), sitzung_.Sprache(),
                               sitzung_.Datei(), meldung_);
    // The area takes ownership of the editor; editor_ is a plain pointer that the frame uses
    // without checks.
    bereich_->addSubWindow(editor_);
    editor_->setGeometry(5, 5, 550, 350);
    // Die Knöpfe des Wertdialogs und der Doppelklick auf eine gezeichnete Tabelle.
    tabellenwege_ = std::make_unique<QtTabellenwege>(
        sitzung_.Bearbeitung().Objekte(), sitzung_.Sprache(), meldung_, sitzung_.Auswahl(), this);
    // Table edits made this way bypass the editor, so the change mark and the redraw are set here.
    // Without the mark, closing would not ask about saving.
    tabellenwege_->NachAenderung = [this] {
        sitzung_.Datei().Geaendert = true;
        editor_->ZeichneNeu();
    };
    editor_->SetzeTabellenwege(tabellenwege_.get());
    NeuesKindfenster(editor_);
    editor_->show();
    // Must come last: from here on the session may call SetzeEditorTitel or ZeichneEditorNeu, and
    // both need editor_.
    sitzung_.SetzeAnzeige(this);
}

KelvoraWindow::~KelvoraWindow() {
    // The session outlives the frame and would otherwise keep a pointer to a destroyed window.
    sitzung_.SetzeAnzeige(nullptr);
}

// Shares out the surface by hand, as no layout manager is used: status line at the bottom, speed
// bar at the top, the rest for the child windows. Runs on each resize of flaeche_.
void KelvoraWindow::OrdneAn() {
    int w = flaeche_->width();
    int h = flaeche_->height();
    if (status_ != nullptr) {
        // Starting at -1 with a width of w + 2 pushes the left and right edges one pixel outside,
        // where they are clipped.
        status_->setGeometry(-1, h - StatuszeileHoehe, w + 2, StatuszeileHoehe);
        h -= StatuszeileHoehe;
    }
    leiste_->setGeometry(-1, -1, w + 2, SchnellleisteHoehe);
    // The bar starts at y = -1, so it takes one row less than its height. With a height of 30 it
    // covers rows -1 to 28; the area then starts at 29 and h shrinks by 29.
    h -= SchnellleisteHoehe - 1;
    bereich_->setGeometry(0, SchnellleisteHoehe - 1, w, h);
}

void KelvoraWindow::SetzeEditorTitel(const std::string& titel) {
    editor_->setWindowTitle(QString::fromStdString(titel));
}

void KelvoraWindow::ZeichneEditorNeu() {
    editor_->ZeichneNeu();
}

// Only the pointers are dropped, the windows stay open. The next run finds no current window and
// leaves the old pictures and tables untouched.
void KelvoraWindow::VergissAusgabefenster() {
    zeitdiagramm_.clear();
    phasendiagramm_.clear();
    tabelle_.clear();
}

void KelvoraWindow::ZeigeBericht(const std::string& titel, const std::string& text) {
    // The report window is made elsewhere but needs the same system menu wiring as the other
    // children.
    NeuesKindfenster(ZeigeBerichtsfenster(*bereich_, QString::fromStdString(titel),
                                          QString::fromStdString(text), meldung_));
}

void KelvoraWindow::LadeBeimStart(const std::string& dateiname) {
    sitzung_.Lade(dateiname);
    editor_->ZeichneNeu();
}

// IstRahmenbefehl decides first. A number that counts as a frame command but has no case below
// does nothing.
void KelvoraWindow::FuehreAus(int id) {
    if (!IstRahmenbefehl(id)) {
        // Drucken und Kopieren gehören dem aktiven Kindfenster; gedruckt wird auf
        // dem Drucker des Rahmens.
        if (auto* ziel = dynamic_cast<Befehlsziel*>(bereich_->activeSubWindow())) {
            // Set before each command, so the child has a print target even if it was opened in
            // another way.
            ziel->Druckausgabe = drucker_.get();
            ziel->Befehl(id);
        }
        return;
    }
    namespace b = befehl;
    switch (id) {
    case b::Neu:
        sitzung_.Neu();
        break;
    case b::Oeffnen:
        sitzung_.Oeffnen();
        break;
    case b::Speichern:
        sitzung_.Speichern();
        break;
    case b::SpeichernUnter:
        sitzung_.SpeichernUnter();
        break;
    case b::Druckerinstallation:
        drucker_->Einrichten();
        break;
    case b::Beenden:
        // Goes through closeEvent, so leaving by menu asks the same question as the close button
        // and can be cancelled.
        close();
        break;
    case b::Starten:
        Starte();
        break;
    case b::Numerik: {
        NumerikDialog dialog(sitzung_.Aktuell().Numerik, meldung_, this);
        dialog.exec();
        break;
    }
    case b::ModellInformation: {
        ModellInfoDialog dialog(sitzung_.Aktuell().Numerik.ModellInfo, sitzung_.Datei(), meldung_,
                                this);
        dialog.exec();
        break;
    }
    case b::NeuZeichnen:
        editor_->ZeichneNeu();
        break;
    case b::Optionen: {
        OptionenDialog dialog(einst_, this);
        dialog.exec();
        break;
    }
    case b::Info: {
        AboutDialog dialog(AboutDialog::Messe(), this);
        dialog.exec();
        break;
    }
    case b::Nebeneinander:
        OrdneNebeneinander(*bereich_);
        break;
    case b::Ueberlappend:
        bereich_->cascadeSubWindows();
        break;
    case b::SymboleAnordnen:
        OrdneSymboleAn();
        break;
    case b::AlleSchliessen:
        AlleSchliessen();
        break;
    case b::Zeitdiagramm:
        OeffneZeitdiagramm();
        break;
    case b::Phasendiagramm:
        OeffnePhasendiagramm();
        break;
    case b::Tabelle:
        OeffneTabelle();
        break;
    case b::Gleichungen:
        OeffneGleichungen();
        break;
    case b::Index:
        ZeigeHilfe(hilfe_, this, QString::fromLatin1(Hilfefenster::Inhalt));
        break;
    case b::HilfeVerwenden:
        ZeigeHilfe(hilfe_, this, QString::fromLatin1(Hilfefenster::HilfeVerwenden));
        break;
    default:
        break;
    }
}

// Wires one run: Laufausgaben gets the frame as its source of output windows, and Simuliere writes
// through it. All helpers live on the stack and end with this call.
void KelvoraWindow::Starte() {
    // Stays empty when the date option is off; an empty function means "no time stamp" and must
    // not be called.
    std::function<std::string()> datum;
    if (einst_.ZeigeDatum) datum = [] { return Zeitstempel(); };
    Laufausgaben ausgaben(*this, einst_.Ausgabe, std::move(datum));
    QtWartecursor warten;
    Simuliere(sitzung_.Aktuell(), sitzung_.Sprache(), meldung_, ausgaben, warten);
}

// Die Fenster schließen sich mit ihrem Löschen; ein geschlossenes ist hier nullptr.
Diagrammziel* KelvoraWindow::AktuellesZeitdiagramm() {
    // A cross cast from the window to the interface the run writes to. For a null pointer the
    // result is null as well.
    return dynamic_cast<Diagrammziel*>(zeitdiagramm_.data());
}

Diagrammziel* KelvoraWindow::AktuellesPhasendiagramm() {
    return dynamic_cast<Diagrammziel*>(phasendiagramm_.data());
}

Tabellenziel* KelvoraWindow::AktuelleTabelle() {
    return dynamic_cast<Tabellenziel*>(tabelle_.data());
}

QString KelvoraWindow::Ausgabetitel(const char* vorsatz) {
    // Der Dateiname wird dabei selbst klein geschrieben (nur A bis Z).
    std::string& name = sitzung_.Datei().Dateiname;
    KleinAZ(name);
    return QString::fromUtf8(vorsatz) + QString::fromStdString(name);
}

void KelvoraWindow::ZeigeAusgabefenster(QMdiSubWindow* fenster) {
    // Has to come first: it makes the window a child of the area, which then owns it.
    bereich_->addSubWindow(fenster);
    NeuesKindfenster(fenster);
    const QSize platz = bereich_->viewport()->size();
    // Three quarters of the visible area, but at least 320 by 220. An area of 800 by 600 gives 600
    // by 450; one of 400 by 280 would give 300 by 210 and is raised to 320 by 220.
    fenster->resize(std::max(platz.width() * 3 / 4, 320), std::max(platz.height() * 3 / 4, 220));
    fenster->show();
}

void KelvoraWindow::OeffneZeitdiagramm() {
    // A reference into the settings: the dialog receives the same object that is read below for
    // the new window.
    Ausgabewahl& wahl = einst_.Ausgabe;
    AusgabeDialog dialog(sitzung_.Aktuell().Objekte, wahl, einst_.SchwarzWeiss, meldung_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    auto* fenster = new XTWindow(Ausgabetitel("Zeitdiagramm - "), wahl.AutoSkala, wahl.GleicheSkala,
                                 wahl.Farbe, wahl.Linienbreite);
    ZeigeAusgabefenster(fenster);
    Diagrammfenster& bild = fenster->Diagrammbild();
    bild.SetzeAchsentitel("Zeit", "");
    const NumerikParameter& nu = sitzung_.Aktuell().Numerik;
    // The fixed limits count only if automatic scaling is off and one common scale is on. In the
    // other three combinations the value axis starts at 0 to 100. The time axis comes from the
    // numerics in both branches.
    if (!wahl.AutoSkala && wahl.GleicheSkala)
        bild.SetzeSkalierung(nu.Startzeit, nu.Endzeit, wahl.SkalaMin, wahl.SkalaMax);
    else
        bild.SetzeSkalierung(nu.Startzeit, nu.Endzeit, 0, 100);
    // From now on runs draw into this window; a previous diagram stays open but gets no further
    // results.
    zeitdiagramm_ = fenster;
}

void KelvoraWindow::OeffnePhasendiagramm() {
    Ausgabewahl& wahl = einst_.Ausgabe;
    PhasenDialog dialog(sitzung_.Aktuell().Objekte, wahl, meldung_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    auto* fenster = new XPhasWindow(Ausgabetitel("Phasendiagramm - "));
    ZeigeAusgabefenster(fenster);
    // An axis without a chosen object gets an empty title instead of a null access. Object names
    // are held in Windows-1252 and must be converted for display.
    const auto name = [](const SimuObjekt* o) {
        return o != nullptr ? Windows1252NachUtf8(o->Name) : std::string();
    };
    fenster->Diagrammbild().SetzeAchsentitel(name(wahl.PhasenX), name(wahl.PhasenY));
    phasendiagramm_ = fenster;
}

void KelvoraWindow::AlleSchliessen() {
    // subWindowList returns a copy, so closing windows does not disturb the loop. The editor is
    // skipped because the frame relies on it until the end.
    for (QMdiSubWindow* fenster : bereich_->subWindowList())
        if (fenster != editor_) fenster->close();
}

void KelvoraWindow::OrdneSymboleAn() {
    OrdneSymbole(*bereich_);
}

bool KelvoraWindow::KindMaximiert() const {
    QMdiSubWindow* aktiv = bereich_->activeSubWindow();
    return aktiv != nullptr && aktiv->isMaximized();
}

// Cancel returns before anything is written, so settings and help window stay untouched. Yes and
// No both go on to the end; an unchanged model is not asked about at all.
void KelvoraWindow::closeEvent(QCloseEvent* ereignis) {
    if (sitzung_.Datei().Geaendert) {
        switch (meldung_.Zeige("Modell wurde verändert! Speichern?", "Kelvora beenden",
                               MeldungSymbol::Frage, MeldungKnoepfe::JaNeinAbbrechen)) {
        case MeldungAntwort::Abbrechen:
            ereignis->ignore();
            return;
        case MeldungAntwort::Ja:
            sitzung_.Speichern(); // geschlossen wird, was das Speichern auch ergab
            break;
        default:
            break;
        }
    }
    SchreibeEinstellungen(einst_, einstellungsdatei_);
    // The pointer is null if help was never opened or its window is already deleted.
    if (hilfe_) hilfe_->close();
    ereignis->accept();
}

void KelvoraWindow::keyPressEvent(QKeyEvent* ereignis) {
    const int taste = ereignis->key();
    if (taste == Qt::Key_F1) {
        FuehreAus(befehl::Index);
    } else if (taste == Qt::Key_F12) {
        Startbild(10000);
    } else if (taste == Qt::Key_Minus && (ereignis->modifiers() & Qt::KeypadModifier)) {
        // Only the minus key of the number pad closes the active child; the modifier test keeps
        // the ordinary minus key out.
        if (QMdiSubWindow* aktiv = bereich_->activeSubWindow()) aktiv->close();
    } else {
        QMainWindow::keyPressEvent(ereignis);
        // Returns early so that the accept below does not override what the base class decided
        // about a key not handled here.
        return;
    }
    ereignis->accept();
}

bool KelvoraWindow::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == flaeche_ && ereignis->type() == QEvent::Resize) OrdneAn();
    // Tasten, die beim Kindfensterbereich selbst ankommen, piepen erst.
    if ((objekt == bereich_ || objekt == bereich_->viewport()) &&
        ereignis->type() == QEvent::KeyPress) {
        QWidget* fokus = QApplication::focusWidget();
        // Keys that a child leaves unhandled can travel up to the area. The focus test limits the
        // beep to the case where the area itself holds the focus. The event is passed on in either
        // case.
        if (fokus == bereich_ || fokus == bereich_->viewport()) QApplication::beep();
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}
