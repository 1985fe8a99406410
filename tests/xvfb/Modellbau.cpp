// Der geskriptete Lauf des ganzen Programms (derselbe Start wie kelvora): aus
// einem leeren Editor entsteht mit Maus und Tastatur das Räuber-Beute-Modell der
// Beispiele, jede Gleichung kommt durch die Dialoge, die Numerik durch ihren
// Dialog; dann Speichern unter und F3. Danach rechnet kelvora-sim die
// gespeicherte Datei und das Beispiel: Spalte für Spalte dieselben Werte.
// Bilder der Schritte gehen nach $KELVORA_ARTEFAKTE (xvfb_*.png).
//
// Läuft unter Xvfb (scripts/unter-xvfb.sh); ohne Xvfb wird er übersprungen.

#include "ui/Rahmenhilfe.h" // WennModal

#include "app/Sitzung.h"
#include "app/ui/KelvoraWindow.h"
#include "app/ui/Programmstart.h"
#include "cli/KelvoraSim.h"
#include "editor/ui/Gleichungsfeld.h"
#include "editor/ui/ModellEditor.h"
#include "editor/ui/ModellWindow.h"
#include "editor/ui/Werkzeugleiste.h"
#include "model/Modelldatei.h"
#include "model/Objekte.h"
#include "platform/Befehlsnummern.h"
#include "platform/Zeichensatz.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Failed checks of the whole run, both in the script and in main; the exit code depends on it.
int fehler = 0;

// Reports a failure and carries on, so one run can show several faults. Code that needs the
// checked condition has to test it again itself.
void Pruefe(bool ok, const std::string& was) {
    if (ok) return;
    std::fprintf(stderr, "FEHLER: %s\n", was.c_str());
    ++fehler;
}

// Counts saved pictures across the run, so that sorting by file name gives the order of the steps.
int bildnummer = 0;

// Der ganze Bildschirm (mit offenen Dialogen) als Bild eines Schritts.
void Bild(const char* name) {
    // Keeps the event loop running for a moment so that pending repaints reach the screen before
    // the grab. The wait also takes place when no target folder is set.
    QTest::qWait(150);
    const QByteArray ziel = qgetenv("KELVORA_ARTEFAKTE");
    if (ziel.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(ziel));
    const QPixmap bild = QGuiApplication::primaryScreen()->grabWindow(0);
    // The number is padded to two digits and raised only when a picture is really written: the
    // third one starts with xvfb_03_.
    bild.save(QStringLiteral("%1/xvfb_%2_%3.png")
                  .arg(QString::fromLocal8Bit(ziel))
                  .arg(++bildnummer, 2, 10, QLatin1Char('0'))
                  .arg(QLatin1String(name)));
}

// Meldungsboxen kommen im richtigen Lauf nicht vor; wenn doch: notieren, schließen.
void WacheUeberMeldungen() {
    // The application owns the timer. Its timeouts also arrive in the event loop of a modal box,
    // which is what lets the box be closed from here; otherwise the script would stand still
    // behind it.
    auto* uhr = new QTimer(qApp);
    QObject::connect(uhr, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            Pruefe(false, "unerwartete Meldung: " + box->windowTitle().toStdString() + ": " +
                              box->text().toStdString());
            box->done(QMessageBox::Ok);
        }
    });
    uhr->start(100);
}

// Plays the user. Places are given in model points and turned into viewport positions by Client()
// just before each event, so a scrolled editor does not disturb the script. The window and session
// are borrowed and must outlive Laufe().
struct Skript {
    KelvoraWindow& Rahmen;
    Sitzung& S;
    QString Datei;

    ModellWindow* Bereich() const { return Rahmen.Editor()->Zeichenbereich(); }
    QWidget* Flaeche() const { return Bereich()->viewport(); }
    // Takes the scrolled distance off the model point. With a scroll position of (10, 5) and a
    // step of 15, the model point (320, 160) lies at (170, 85) in the viewport.
    QPoint Client(QPoint modell) const {
        const QPoint stand = Bereich()->Rollstand() * ModellWindow::Rollschritt;
        return modell - stand;
    }

    // The tools stand in a column of cells 32 pixels high, and the click goes to the middle of
    // cell n: tool 4 is hit at y = 144. The script uses 0 for the arrow, 1 for states, 2 for
    // flows, 3 for auxiliaries and 4 for influences.
    void Werkzeug(int n) {
        QTest::mouseClick(Rahmen.Editor()->Werkzeuge(), Qt::LeftButton, {},
                          QPoint(16, n * 32 + 16));
    }
    void Klick(QPoint modell) { QTest::mouseClick(Flaeche(), Qt::LeftButton, {}, Client(modell)); }
    // Moves in four steps between press and release, so the editor sees a drag and not a jump.
    // From x = 100 to 320 the stops are 155, 210, 265 and 320. Multiplying before dividing means
    // that a step is rounded just once.
    void Ziehe(QPoint von, QPoint nach) {
        QTest::mousePress(Flaeche(), Qt::LeftButton, {}, Client(von));
        for (int i = 1; i <= 4; ++i)
            QTest::mouseMove(Flaeche(), Client(von + (nach - von) * i / 4));
        QTest::mouseRelease(Flaeche(), Qt::LeftButton, {}, Client(nach));
    }

    // Doppelklick mit dem Pfeil öffnet den Dialog; fuelle füllt ihn und drückt OK.
    void Dialog(QPoint modell, std::function<void(QWidget*)> fuelle, const char* bild = nullptr) {
        // The tool used last may still be selected, and a double click with it would not open the
        // dialog.
        Werkzeug(0);
        // The filler has to be registered before the double click, because the modal dialog holds
        // that call until it is closed. The picture is taken after filling and before OK, while
        // the dialog is still there.
        WennModal([fuelle, bild](QWidget* d) {
            fuelle(d);
            if (bild) Bild(bild);
            QTest::mouseClick(d->findChild<QAbstractButton*>(QStringLiteral("Id1")),
                              Qt::LeftButton);
        });
        QTest::mouseDClick(Flaeche(), Qt::LeftButton, {}, Client(modell));
    }

    // Zeichen für Zeichen; Umlaute als Tasten mit ihrem Text.
    static void Tippe(QWidget* feld, const QString& text) {
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier); // alles markieren
        for (const QChar c : text) {
            // keyClick takes a plain char, which covers ASCII. For other letters the key code
            // comes from the upper-case form, as in Qt's key table (ä gives C4), while the event
            // text keeps the letter as typed.
            if (c.unicode() < 128)
                QTest::keyClick(feld, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, feld, Qt::Key(c.toUpper().unicode()), QString(c),
                                    Qt::NoModifier);
        }
    }
    static void Name(QWidget* d, const QString& name) {
        Tippe(d->findChild<QLineEdit*>(QStringLiteral("Id100")), name);
    }
    static void Gleichung(QWidget* d, const QString& text) {
        Tippe(d->findChild<Gleichungsfeld*>(QStringLiteral("Id101")), text);
    }
    // Über das Tastenfeld: "CE", dann die Tasten.
    static void Tasten(QWidget* d, std::initializer_list<int> ids) {
        QTest::mouseClick(d->findChild<QAbstractButton*>(QStringLiteral("Id521")), Qt::LeftButton);
        for (int id : ids)
            QTest::mouseClick(d->findChild<QAbstractButton*>(QStringLiteral("Id%1").arg(id)),
                              Qt::LeftButton);
    }

    // The order of the steps matters. States and auxiliaries must exist before flows and arrows
    // can end on them, the arrows before the equations because the dialog of a flow insists on all
    // inputs being used, and the numerics before saving because the file is compared with them in
    // it.
    void Laufe() {
        WacheUeberMeldungen();
        // Ohne Fensterverwaltung wirkt Maximieren nicht: der Rahmen füllt den Bildschirm selbst.
        Rahmen.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        Rahmen.Editor()->showMaximized();
        QTest::qWait(300);
        Bild("leer");

        const QPoint beute(320, 160), raeuber(320, 380);
        const QPoint geburtsrate(120, 60), fressrate(520, 60), verwertung(120, 480),
            sterberate(520, 480);
        Werkzeug(1);
        Klick(beute);
        Klick(raeuber);
        Werkzeug(3);
        for (QPoint p : {geburtsrate, fressrate, verwertung, sterberate}) Klick(p);
        Bild("zustaende_und_hilfsgroessen");

        // Flüsse: aus Wolken in die Zustände, aus den Zuständen in Wolken.
        Werkzeug(2);
        // The end points fix where the valves lie, and the arrows below aim there: halfway between
        // 100 and 320 is 210, halfway between 320 and 540 is 430.
        Ziehe({100, 160}, beute);
        // Done by hand instead of with Ziehe(), because the picture of the rubber band has to be
        // taken while the button is still down.
        QTest::mousePress(Flaeche(), Qt::LeftButton, {}, Client(beute));
        QTest::mouseMove(Flaeche(), Client({450, 200}));
        Bild("gummiband_fluss");
        QTest::mouseMove(Flaeche(), Client({540, 160}));
        QTest::mouseRelease(Flaeche(), Qt::LeftButton, {}, Client({540, 160}));
        Ziehe({100, 380}, raeuber);
        Ziehe(raeuber, {540, 380});
        Bild("fluesse");

        // Wirkungen auf die Ventile (Mitte des Flussrechtecks: 16 unter dem Ventil).
        const QPoint gb(210, 176), gfb(430, 176), gr(210, 396), tr(430, 396);
        Werkzeug(4);
        // The arrows into a flow match the names in its equation further down. The flow gfb gets
        // beute, raeuber and fressrate and is later given Fressrate*Beute*Räuber; a surplus or
        // missing arrow would make its OK fail.
        const std::pair<QPoint, QPoint> pfeile[] = {
            {beute, gb}, {geburtsrate, gb}, {beute, gfb},     {raeuber, gfb}, {fressrate, gfb},
            {beute, gr}, {raeuber, gr},     {verwertung, gr}, {raeuber, tr},  {sterberate, tr}};
        for (const auto& [von, nach] : pfeile) Ziehe(von, nach);
        Bild("wirkungen");

        // Namen und Gleichungen. Räuber bekommt den Namen über die rechte Taste.
        Dialog(
            beute,
            [](QWidget* d) {
                Name(d, QStringLiteral("Beute"));
                Tasten(d, {501, 505, 500}); // 150
            },
            "zustandsdialog");
        WennModal([](QWidget* d) {
            Name(d, QStringLiteral("Räuber"));
            Bild("namensdialog");
            QTest::mouseClick(d->findChild<QAbstractButton*>(QStringLiteral("Id1")),
                              Qt::LeftButton);
        });
        // Opens the name dialog, so the filler above had to be registered first. The start value
        // follows separately through the double click.
        QTest::mouseClick(Flaeche(), Qt::RightButton, {}, Client(raeuber));
        Dialog(raeuber, [](QWidget* d) { Gleichung(d, QStringLiteral("20")); });
        const std::pair<QPoint, const char*> konstanten[] = {{geburtsrate, "Geburtsrate"},
                                                             {fressrate, "Fressrate"},
                                                             {verwertung, "Verwertung"},
                                                             {sterberate, "Sterberate"}};
        // Belongs to konstanten by index, so both arrays need the same order. Decimals are written
        // with a comma, as the equation field expects them.
        const char* werte[] = {"0,5", "0,025", "0,005", "0,5"};
        for (int i = 0; i < 4; ++i)
            Dialog(konstanten[i].first, [&, i](QWidget* d) {
                Name(d, QString::fromLatin1(konstanten[i].second));
                Gleichung(d, QString::fromLatin1(werte[i]));
            });
        // Flows come after the constants, so the names in their equations already exist. The names
        // contain umlauts and are therefore read as UTF-8, while the plain ASCII names of the
        // constants can go through Latin-1.
        const struct {
            QPoint Ort;
            const char* Name;
            const char* Gleichung;
        } fluesse[] = {{gb, "Geburten_Beute", "Beute*Geburtsrate"},
                       {gfb, "Gefressene_Beute", "Fressrate*Beute*Räuber"},
                       {gr, "Geburten_Räuber", "Verwertung*Beute*Räuber"},
                       {tr, "Tod_Räuber", "Räuber*Sterberate"}};
        for (const auto& f : fluesse)
            Dialog(
                f.Ort,
                [&f](QWidget* d) {
                    Name(d, QString::fromUtf8(f.Name));
                    Gleichung(d, QString::fromUtf8(f.Gleichung));
                },
                f.Ort == gfb ? "wertdialog" : nullptr);
        Bild("modell_fertig");

        // Numerik: Runge-Kutta, 0 bis 100, dt 0,1, Speicherintervall 0,5.
        WennModal([](QWidget* d) {
            d->findChild<QRadioButton*>(QStringLiteral("Id101"))->setChecked(true);
            // Entry i goes into field 102 + i: start time 102, end time 103, dt 104 and storage
            // interval 105.
            const char* texte[] = {"0", "100", "0,1", "0,5"};
            for (int i = 0; i < 4; ++i)
                Tippe(d->findChild<QLineEdit*>(QStringLiteral("Id%1").arg(102 + i)),
                      QString::fromLatin1(texte[i]));
            Bild("numerik");
            QTest::mouseClick(d->findChild<QAbstractButton*>(QStringLiteral("Id1")),
                              Qt::LeftButton);
        });
        Rahmen.Menuepunkt(befehl::Numerik)->trigger();

        // Speichern unter, im Dateidialog der Name der Datei.
        const QString datei = Datei;
        WennModal([datei](QWidget* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            Pruefe(dialog != nullptr, "der Dateidialog öffnet sich");
            if (!dialog) return;
            dialog->selectFile(datei);
            Bild("speichern");
            // accept() is protected in QFileDialog but public in QDialog. The call through the
            // base class compiles and, being virtual, still runs the version of the file dialog.
            static_cast<QDialog*>(dialog)->accept(); // prüft den Namen wie die Eingabetaste
        });
        Rahmen.Menuepunkt(befehl::SpeichernUnter)->trigger();
        Pruefe(!S.Datei().Geaendert, "gespeichert");

        // The key press is meant for the frame's shortcut, which takes effect in an active window.
        Rahmen.activateWindow();
        Pruefe(QTest::qWaitForWindowActive(&Rahmen), "der Rahmen ist aktiv");
        QTest::keyClick(&Rahmen, Qt::Key_F3);
        Bild("nach_dem_lauf");
        // Der Lauf hat gerechnet: die Beute steht nicht mehr auf ihrem Startwert.
        const SimuObjekt* b = S.Aktuell().Objekte.FindeName("Beute");
        // 150 is the start value entered by key pad, so a different positive value shows that
        // steps were calculated. The null test comes first, and the message falls back to -1 when
        // the object is missing.
        Pruefe(b != nullptr && b->Wert > 0 && b->Wert != 150.0,
               "F3 rechnet das Modell (Beute = " + std::to_string(b ? b->Wert : -1.0) + ")");
        Pruefe(S.Aktuell().Objekte.AlleDefiniert(), "alle Objekte definiert");
        // Ends the program run, so that StarteKelvora can return and main can go on to the
        // comparison.
        Rahmen.close();
    }
};

// CSV von kelvora-sim: Spaltenname → Werte (als Text, genau verglichen).
std::map<std::string, std::vector<std::string>> Spalten(const std::string& datei) {
    std::ostringstream aus, fehlerausgabe;
    // The same seed and the same switches for both files, so differences can come from the models
    // alone.
    const std::vector<std::string> argumente{"--saat", "1", "--exakt", datei};
    const int status = KelvoraSim(argumente, aus, fehlerausgabe);
    Pruefe(status == SimErfolg, "kelvora-sim " + datei + ": " + fehlerausgabe.str());
    std::istringstream ein(aus.str());
    std::string zeile;
    std::vector<std::string> kopf;
    std::map<std::string, std::vector<std::string>> spalten;
    bool ersteZeile = true;
    while (std::getline(ein, zeile)) {
        std::vector<std::string> felder;
        std::stringstream z(zeile);
        // Splits at semicolons. An empty field between two of them is kept, but none arises after
        // a semicolon at the end of the line.
        for (std::string f; std::getline(z, f, ';');) felder.push_back(f);
        if (ersteZeile) {
            kopf = felder;
            ersteZeile = false;
            continue;
        }
        // The first line names the columns, later ones are sorted into them: header a;b and row
        // 1;2 put 1 under a and 2 under b. Fields beyond the header are ignored, and a short row
        // leaves the later columns one value behind. Two columns of the same name would run
        // together into one.
        for (std::size_t i = 0; i < felder.size() && i < kopf.size(); ++i)
            spalten[kopf[i]].push_back(felder[i]);
    }
    return spalten;
}

// Objekte als vergleichbare Zeilen: Art, Name, Gleichung (ohne die Reihenfolge).
std::multiset<std::string> Objekte(const Modell& m) {
    // A multiset sorts the lines, so the order of creation drops out while duplicates still count.
    // The number of inputs is part of the line, but not which objects they come from.
    std::multiset<std::string> zeilen;
    for (const auto& o : m.Objekte)
        zeilen.insert(std::to_string(o->Art) + " " + o->Name + " = " + o->Gleichung + " / " +
                      std::to_string(o->AnzahlEingaenge) + " Eingänge");
    return zeilen;
}

} // namespace

int main(int argc, char** argv) {
    // Has to live until the end of main, since the saved file is read again after the program run
    // and the folder is deleted with this object.
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("raeuber_beute_gebaut.dyn"));
    int nur = 1; // kein Modell von der Kommandozeile
    // The script runs as a callback inside the started program. Its references to the window and
    // session are used only there; afterwards main works with the file alone.
    const int ergebnis = StarteKelvora(nur, argv, [&](KelvoraWindow& rahmen, Sitzung& sitzung) {
        Skript{rahmen, sitzung, datei}.Laufe();
    });
    (void)argc;
    Pruefe(ergebnis == 0, "das Programm endet mit 0");

    const std::string beispiel = KELVORA_QUELLEN "/examples/raeuber_beute.dyn";
    Modell gebaut, vorlage;
    Pruefe(LiesModell(datei.toStdString(), gebaut) == StromOk, "die gespeicherte Datei liest sich");
    Pruefe(LiesModell(beispiel, vorlage) == StromOk, "das Beispiel liest sich");
    Pruefe(Objekte(gebaut) == Objekte(vorlage), "dieselben Objekte, Namen und Gleichungen");
    const NumerikParameter& a = gebaut.Numerik;
    const NumerikParameter& b = vorlage.Numerik;
    // Exact comparison of the numbers is intended: both sets are read from files by the same
    // function, with no calculation in between.
    Pruefe(a.Startzeit == b.Startzeit && a.Endzeit == b.Endzeit && a.Dt == b.Dt &&
               a.Speicherintervall == b.Speicherintervall && a.Euler == b.Euler,
           "dieselbe Numerik");

    const auto ist = Spalten(datei.toStdString());
    const auto soll = Spalten(beispiel);
    // Keeps two empty or nearly empty results from passing as equal. With times from 0 to 100 and
    // an interval of 0.5, about 200 rows are to be expected.
    Pruefe(!soll.empty() && soll.begin()->second.size() > 100, "der Lauf des Beispiels hat Zeilen");
    Pruefe(ist.size() == soll.size(), "gleich viele Spalten");
    // Going through the expected columns is enough: with equal counts and every name found, no
    // extra column can be left over. The iterator is tested again before use because Pruefe does
    // not stop the run.
    for (const auto& [name, werte] : soll) {
        const auto s = ist.find(name);
        Pruefe(s != ist.end(), "Spalte " + name + " fehlt");
        if (s != ist.end()) Pruefe(s->second == werte, "Spalte " + name + " weicht ab");
    }
    std::printf("%zu Spalten mit je %zu Werten verglichen; %d Fehler\n", soll.size(),
                soll.empty() ? std::size_t{0} : soll.begin()->second.size(), fehler);
    // The test runner sees only the exit code, so any counted failure has to turn into 1 here.
    return fehler == 0 ? 0 : 1;
}
