// Die Fenster des Installers: Optionsdialog, Hintergrund, Fortschrittsfenster,
// Ausgangsbild und ein ganzer Lauf. Bilder für den Blick eines Menschen gehen
// nach $KELVORA_ARTEFAKTE; "Bildschirmfotos" nimmt unter Xvfb den Bildschirm auf.
// Läuft auch unter Xvfb.

#include "installer/Installerhilfe.h"
#include "installer/Installtexte.h"
#include "installer/Menueeintraege.h"
#include "installer/ui/Ausgangsfenster.h"
#include "installer/ui/Fortschrittsfenster.h"
#include "installer/ui/Hintergrund.h"
#include "installer/ui/Installerstart.h"
#include "installer/ui/Optionsdialog.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An unset variable gives a null string and an empty one an empty string. LegeAb asks isEmpty, so
// both mean the same: no pictures.
QString Artefakte() {
    return qEnvironmentVariable("KELVORA_ARTEFAKTE");
}

// Pictures are a by-product: without a folder nothing happens, and neither mkpath nor save is
// checked, so no test result depends on them. mkpath creates missing parent folders and accepts
// one that already exists.
void LegeAb(const QPixmap& bild, const QString& name) {
    if (Artefakte().isEmpty()) return;
    QDir().mkpath(Artefakte());
    bild.save(Artefakte() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Benutzerverzeichnisse in einem eigenen Ordner, mit oder ohne Anwendungsmenü.
struct Heim {
    // The body only builds path strings below the temporary folder, so "heim" itself does not
    // exist yet. The one file written is applications.menu under the configuration place, and the
    // dialog tests differ by its presence: with it groups can be chosen, without it the choice is
    // disabled.
    explicit Heim(bool menue) {
        const std::string w = ordner.path().toStdString();
        orte.Heim = w + "/heim";
        orte.Daten = w + "/heim/.local/share";
        orte.Konfiguration = w + "/heim/.config";
        orte.Konfigurationsorte = {w + "/etc"};
        if (menue) SchreibeTestdatei(w + "/etc/menus/applications.menu", std::string("<Menu/>"));
    }
    // Call this before the Optionsdialog is built, because the tests read its group list straight
    // after construction.
    void Gruppe(const std::string& name) {
        Menueverwaltung v(orte);
        v.Aktualisiere = false;
        v.Fuehre(LegeGruppeAnBefehl(name));
    }
    // QTemporaryDir deletes the folder in its destructor, so a Heim has to outlive whatever still
    // uses the paths in orte. The tests declare it before the dialogs and windows, which are
    // therefore destroyed first.
    QTemporaryDir ordner;
    XdgOrte orte;
};

// Holds what an Optionspruefung works on. The dialog changes Zustand and reports to Meldung_
// through it, and the tests read the results here, so this object must live longer than the
// Optionspruefung and the dialog.
struct Dialogstand {
    explicit Dialogstand(const std::string& skript) : Skript(skript) {
        Zustand.Fenstertitel = "Install - Kelvora";
    }
    // The braces fill Optionspruefung in member order. The tests pass orte.Heim as heim, so the
    // "~/Kelvora" of the script ends up below the temporary folder and not in the home directory
    // of whoever runs the test.
    Optionspruefung Pruefung(const std::string& heim) {
        return {Zustand, Skript, Platten, Meldung_, Anzeige, heim};
    }
    Installationszustand Zustand;
    Installationsskript Skript;
    FesteLaufwerke Platten{1'000'000'000};
    AufzeichnendeMeldung Meldung_;
    AufzeichnendeAnzeige Anzeige;
};

// Shared by the dialog tests and, with a [Dateien] section appended, by the whole run. GruppenName
// is the name the dialog offers for a new group. Inside Dialogstand the same name means the
// member, while in the tests it means this constant.
const char* Skript = "[Anwendung]\nName=Kelvora\nPfad=~/Kelvora\nPlattenBedarf=1000\n"
                     "GruppenName=Kelvora\n";

// Das erste Zeichnen des Fortschrittsfensters startet dann keine Installation.
void OhneStart(Hintergrund& hg) {
    // A null slot cuts every connection of this signal to hg, and other receivers keep theirs. It
    // has to happen before hg is shown or grabbed, because painting is what sends the signal.
    QObject::disconnect(hg.Fortschritt(), &Fortschrittsfenster::ErsteAnzeige, &hg, nullptr);
}

// Coordinates are image pixels. The tests pass window coordinates unchanged, which fits grabs with
// a device pixel ratio of 1; Bildschirmfotos scales its point itself.
QColor Farbe(const QImage& bild, int x, int y) {
    return bild.pixelColor(x, y);
}

} // namespace

// Tests drive the real windows and then read the state behind them. A dialog test builds Heim,
// Dialogstand, Optionspruefung and Optionsdialog in that order, each needing the one before. Tests
// with a Hintergrund either cut the start of the installation with OhneStart or let the first
// painting of the progress window trigger it.
class InstallerTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, when QTEST_MAIN has already created the
    // application.
    void initTestCase() { RichteInstallerEin(*qApp); }
    void DeutschWieDasProgramm();
    void DialogOhneMenuesystem();
    void DialogMitBestehendenGruppen();
    void DialogOhneBestehendeGruppeNimmtNeue();
    void OkPrueftUndSchliesstAuchBeiFehlern();
    void AbbrechenLegtNichtsAn();
    void FortschrittsfensterZeichnetNachMass();
    void HintergrundVerlaufUndTitel();
    void GanzeInstallationUndAusgang();
    void Bildschirmfotos();
};

// Auch Qts eigene Texte des Installers sind deutsch (Kontextmenü des Zielfelds).
void InstallerTest::DeutschWieDasProgramm() {
    QCOMPARE(QLocale().language(), QLocale::German);
    QLineEdit feld;
    // The caller owns the menu that createStandardContextMenu returns. Declared after feld, it is
    // also destroyed before it.
    std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
    QStringList eintraege;
    // Cuts the shortcut behind the tab and then the mnemonic sign: "&Einfügen\tCtrl+V" becomes
    // "Einfügen".
    for (QAction* a : menue->actions())
        eintraege << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    QVERIFY2(eintraege.contains(QStringLiteral("Einfügen")), qPrintable(eintraege.join(u'|')));
}

void InstallerTest::DialogOhneMenuesystem() {
    Heim heim(false);
    Dialogstand s(Skript);
    auto p = s.Pruefung(heim.orte.Heim);
    Optionsdialog d(p, heim.orte, nullptr);
    QCOMPARE(d.windowTitle(), QStringLiteral("Install - Kelvora"));
    QCOMPARE(d.Pfadfeld()->text(), QString::fromStdString(heim.orte.Heim + "/Kelvora"));
    QCOMPARE(d.Pfadfeld()->maxLength(), 78);
    QVERIFY(d.BestehendeGruppe()->isChecked());
    // Without a menu system the choice is still marked but cannot be changed.
    QVERIFY(!d.BestehendeGruppe()->isEnabled());
    QVERIFY(!d.NeueGruppe()->isChecked());
    // The dialog is never shown here, so isVisible would be false for every child. isHidden tells
    // whether the list itself was hidden.
    QVERIFY(d.Gruppenliste()->isHidden());
    QVERIFY(!s.Zustand.GruppeAnlegen);
    LegeAb(d.grab(), QStringLiteral("installer_dialog_ohne_menue"));
}

void InstallerTest::DialogMitBestehendenGruppen() {
    Heim heim(true);
    heim.Gruppe("Zubehör");
    heim.Gruppe("alpha");
    heim.Gruppe("Modelle");
    Dialogstand s(Skript);
    auto p = s.Pruefung(heim.orte.Heim);
    Optionsdialog d(p, heim.orte, nullptr);
    QStringList eintraege;
    for (int i = 0; i < d.Gruppenliste()->count(); ++i) eintraege << d.Gruppenliste()->itemText(i);
    // The groups were created in another order and with mixed case. Sorting by bytes would put
    // "alpha" behind "Modelle" and "Zubehör", so the list has to ignore case.
    QCOMPARE(eintraege, (QStringList{"alpha", "Modelle", "Zubehör"}));
    QVERIFY(d.BestehendeGruppe()->isChecked());
    QVERIFY(s.Zustand.GruppeAnlegen);
    // The first entry counts as chosen as soon as the dialog is built, without any click or OK.
    QCOMPARE(s.Zustand.Gruppenname, std::string("alpha"));

    d.Gruppenliste()->setCurrentIndex(2);
    QCOMPARE(s.Zustand.Gruppenname, std::string("Zubehör"));
    d.NeueGruppe()->click();
    // The name switches to GruppenName from the script.
    QCOMPARE(s.Zustand.Gruppenname, std::string("Kelvora"));
    QVERIFY(d.Gruppenliste()->isHidden());
    d.BestehendeGruppe()->click();
    // Hiding the list did not lose its selection: index 2 is in force again.
    QCOMPARE(s.Zustand.Gruppenname, std::string("Zubehör"));
    QVERIFY(!d.Gruppenliste()->isHidden());
    LegeAb(d.grab(), QStringLiteral("installer_dialog"));
}

// A menu system without groups leaves nothing to pick from, so the new group is preselected and
// its name is already in Zustand.
void InstallerTest::DialogOhneBestehendeGruppeNimmtNeue() {
    Heim heim(true);
    Dialogstand s(Skript);
    auto p = s.Pruefung(heim.orte.Heim);
    Optionsdialog d(p, heim.orte, nullptr);
    QVERIFY(d.NeueGruppe()->isChecked());
    QVERIFY(d.Gruppenliste()->isHidden());
    QCOMPARE(s.Zustand.Gruppenname, std::string("Kelvora"));
}

void InstallerTest::OkPrueftUndSchliesstAuchBeiFehlern() {
    Heim heim(false);
    Dialogstand s(Skript);
    auto p = s.Pruefung(heim.orte.Heim);
    Optionsdialog d(p, heim.orte, nullptr);
    d.Pfadfeld()->setText(QStringLiteral("relativ\\pfad"));
    // exec blocks in its own event loop, so the click is queued beforehand and runs once that loop
    // turns. The button is found by its object name "1". With d as context the timer dies with the
    // dialog.
    QTimer::singleShot(0, &d, [&d] { d.findChild<QPushButton*>(QStringLiteral("1"))->click(); });
    // exec returning at all shows that the dialog closes on a bad path; if it stayed open, the
    // test would hang here.
    QCOMPARE(d.exec(), static_cast<int>(QDialog::Rejected));
    QVERIFY(!s.Zustand.DialogOK);
    QCOMPARE(s.Meldung_.Eintraege.size(), std::size_t{1});
    QCOMPARE(s.Meldung_.Eintraege[0].Text, InstallText(PfadUngueltig));

    // A fresh state, because the message and DialogOK of the first run would blur the second
    // result.
    Dialogstand gut(Skript);
    auto p2 = gut.Pruefung(heim.orte.Heim);
    Optionsdialog d2(p2, heim.orte, nullptr);
    QTimer::singleShot(0, &d2, [&d2] { d2.findChild<QPushButton*>(QStringLiteral("1"))->click(); });
    QCOMPARE(d2.exec(), static_cast<int>(QDialog::Accepted));
    QVERIFY(gut.Zustand.DialogOK);
    // Heim(false) created neither "heim" nor "Kelvora", so accepting must have made the parent
    // folder as well.
    QVERIFY(QDir(QString::fromStdString(heim.orte.Heim + "/Kelvora")).exists());
}

void InstallerTest::AbbrechenLegtNichtsAn() {
    Heim heim(false);
    Dialogstand s(Skript);
    // Set beforehand, so that the false below proves that cancelling resets it.
    s.Zustand.DialogOK = true;
    auto p = s.Pruefung(heim.orte.Heim);
    Optionsdialog d(p, heim.orte, nullptr);
    QTimer::singleShot(0, &d, [&d] { d.findChild<QPushButton*>(QStringLiteral("2"))->click(); });
    d.exec();
    QVERIFY(!s.Zustand.DialogOK);
    QVERIFY(s.Meldung_.Eintraege.empty());
    QVERIFY(!QDir(QString::fromStdString(heim.orte.Heim + "/Kelvora")).exists());
}

void InstallerTest::FortschrittsfensterZeichnetNachMass() {
    const int L = 16;
    QWidget traeger;
    traeger.resize(500, 300);
    Fortschrittsfenster f(L, &traeger);
    // The height follows the line spacing: 8 * 16 + 10 = 138.
    QCOMPARE(f.size(), QSize(360, 8 * L + 10));
    // The spy must exist before show, since the first painting may come at once.
    QSignalSpy erste(&f, &Fortschrittsfenster::ErsteAnzeige);
    traeger.show();
    QVERIFY(QTest::qWaitForWindowExposed(&traeger));
    f.repaint();
    // Showing and repaint together may paint several times, yet the signal is sent only for the
    // first.
    QCOMPARE(erste.count(), 1);
    f.SetzeBeschreibung(QStringLiteral("Kelvora"));
    f.SetzeZeilen(QStringLiteral("Kopiere kelvora._ ..."), QStringLiteral("nach kelvora"));
    f.Fortschritt(50);
    QCOMPARE(f.windowTitle(), QStringLiteral("Kelvora"));
    const QImage bild = f.grab().toImage();
    const int w = 360, h = 8 * L + 10;
    // Samples the edge from outside to inside: black, grey, a dark line on the left and a white
    // one on the right. Half the height keeps clear of the corners.
    QCOMPARE(Farbe(bild, 0, 0), QColor(Qt::black));
    QCOMPARE(Farbe(bild, 2, 2), QColor(192, 192, 192));
    QCOMPARE(Farbe(bild, 3, h / 2), QColor(192, 192, 192));
    QCOMPARE(Farbe(bild, 5, h / 2), QColor(120, 120, 120));
    QCOMPARE(Farbe(bild, w - 5, h / 2), QColor(Qt::white));
    // Balken von (20, 3L) bis 20 + (w - 40) * 50 / 100 = 180, unten bis 5L + 5.
    QCOMPARE(Farbe(bild, 20, 3 * L), QColor(0, 255, 0));
    // Right and lower ends are exclusive: column 179 and row 84 are the last green ones, 180 and
    // 85 are grey again.
    QCOMPARE(Farbe(bild, 179, 5 * L + 4), QColor(0, 255, 0));
    QCOMPARE(Farbe(bild, 180, 4 * L), QColor(192, 192, 192));
    QCOMPARE(Farbe(bild, 19, 4 * L), QColor(192, 192, 192));
    QCOMPARE(Farbe(bild, 100, 5 * L + 5), QColor(192, 192, 192));
    LegeAb(f.grab(), QStringLiteral("installer_fortschritt"));
    // Über 100 Prozent läuft der Balken über seinen Rahmen.
    f.Fortschritt(150);
    // 20 + 320 * 150 / 100 = 500 lies beyond the width of 360, so the bar is green up to x = 354,
    // where a full 100 percent would stop at 340.
    QCOMPARE(Farbe(f.grab().toImage(), w - 6, 4 * L), QColor(0, 255, 0));
}

void InstallerTest::HintergrundVerlaufUndTitel() {
    Installationszustand z;
    z.Anwendungsname = "Kelvora";
    Installationsskript s("[Anwendung]\nFont=Liberation Serif\nGröße=48\n");
    FesteLaufwerke platten(0);
    // No installation runs in this test, so no disk space and empty places are enough. The last
    // value is the line spacing.
    Installerkontext k{z, s, platten, XdgOrte{}, 16};
    AufzeichnendeMeldung m;
    k.Meldung_ = &m;
    Hintergrund hg(k, 640, 480);
    OhneStart(hg);
    QCOMPARE(hg.Titelschrift().pixelSize(), 48);
    QVERIFY(hg.Titelschrift().bold() && hg.Titelschrift().italic());
    // family returns the requested name, so this holds even where the font is not installed.
    QCOMPARE(hg.Titelschrift().family(), QStringLiteral("Liberation Serif"));
    // Gives x = 496 and y = 400, measured from the lower right corner.
    QCOMPARE(hg.Ausgang()->geometry(), QRect(640 - 96 - 48, 480 - 64 - 16, 96, 64));
    // 180 is half the progress window's width, so it sits centred across. Its top edge lies 50
    // above the middle, which is not half its height.
    QCOMPARE(hg.Fortschritt()->pos(), QPoint(640 / 2 - 180, 480 / 2 - 50));
    const QImage bild = hg.grab().toImage();
    // B = 480 / 64 + 1 = 8: unten schwarz, jedes Band 4 Stufen heller.
    QCOMPARE(Farbe(bild, 300, 479), QColor(0, 0, 0));
    QCOMPARE(Farbe(bild, 300, 472), QColor(0, 0, 0));
    QCOMPARE(Farbe(bild, 300, 471), QColor(0, 0, 4));
    // Bands count from the bottom: (480 - 100 - 1) / 8 = 47, and 47 * 4 = 188.
    QCOMPARE(Farbe(bild, 300, 100), QColor(0, 0, 4 * ((480 - 100 - 1) / 8)));
    // Der Titel: weiß bei (10, 10), schwarzer Schatten 5 Punkte versetzt.
    int weiss = 0, schwarz = 0;
    // The gradient in these rows is blue, about 200 to 232, so pure white and pure black come from
    // the title alone. The limits are low because smoothed edges do not count and glyph shapes
    // vary.
    for (int y = 10; y < 80; ++y)
        for (int x = 10; x < 300; ++x) {
            const QColor c = Farbe(bild, x, y);
            weiss += c == QColor(Qt::white);
            schwarz += c == QColor(Qt::black);
        }
    QVERIFY(weiss > 100);
    QVERIFY(schwarz > 100);
    LegeAb(hg.grab(), QStringLiteral("installer_hintergrund"));
}

void InstallerTest::GanzeInstallationUndAusgang() {
    Heim heim(false);
    const std::string quelle = heim.ordner.path().toStdString() + "/quelle/";
    SchreibeTestdatei(quelle + "INSTALL.INI",
                      std::string(Skript) + "[Dateien]\nA.TXT=0,Datei A,N,J\n");
    // 600 bytes against PlattenBedarf=1000 give the 60 percent checked at the end.
    SchreibeTestdatei(quelle + "A.TXT", std::string(600, 'a'));
    Installationszustand z;
    Installationsskript s;
    AufzeichnendeMeldung m;
    AufzeichnendeAnzeige toene;
    // z and s start empty and are filled here, so this must come before the context and the
    // background are built from them. The path is given without the extension of INSTALL.INI.
    QVERIFY(BereiteInstallationVor(z, s, quelle + "INSTALL", heim.orte, m, toene));
    FesteLaufwerke platten(1'000'000);
    Installerkontext k{z, s, platten, heim.orte, SystemZeilenabstand()};
    k.Meldung_ = &m;
    Hintergrund hg(k, 800, 600);
    bool dialogGesehen = false;
    // Called with the dialog before it runs. A direct click would come before exec, hence the
    // queued one.
    hg.VorDemDialog = [&](Optionsdialog& d) {
        dialogGesehen = true;
        QTimer::singleShot(0, &d,
                           [&d] { d.findChild<QPushButton*>(QStringLiteral("1"))->click(); });
    };
    hg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hg));
    // Die erste Anzeige des Fortschrittsfensters beginnt die Installation.
    hg.Fortschritt()->repaint();
    // Keeps the event loop turning until the run is finished, for at most ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(hg.Fertig(), 10000);
    QVERIFY(dialogGesehen);
    QCOMPARE(hg.Schlussmeldung(), static_cast<int>(Installiert));
    QCOMPARE(m.Eintraege.back().Text, std::string("'Kelvora' wurde erfolgreich installiert."));
    QCOMPARE(LiesTestdatei(heim.orte.Heim + "/Kelvora/A.TXT"), std::string(600, 'a'));
    QVERIFY(!hg.Fortschritt()->isVisible());
    QCOMPARE(hg.Fortschritt()->Beschreibung(), QStringLiteral("Datei A"));
    // The bar stays at 600 * 100 / 1000 and does not jump to 100 when the run ends.
    QCOMPARE(hg.Fortschritt()->Prozent(), 60.0);

    QTest::mouseClick(hg.Ausgang(), Qt::LeftButton);
    QVERIFY(hg.Ausgang()->Gedrueckt());
    // hg is a local object, so it can still be asked after the click has closed it.
    QVERIFY(!hg.isVisible());
}

// Bildschirm mit Hintergrund und Dialog, dann mit dem Fortschrittsfenster.
void InstallerTest::Bildschirmfotos() {
    QScreen* schirm = QGuiApplication::primaryScreen();
    QVERIFY(schirm != nullptr);
    const QRect r = schirm->geometry();
    Heim heim(true);
    heim.Gruppe("Kelvora");
    Installationszustand z;
    z.Anwendungsname = "Kelvora";
    z.Fenstertitel = "Install - Kelvora";
    Installationsskript s(Skript);
    FesteLaufwerke platten(1'000'000);
    AufzeichnendeMeldung m;
    Installerkontext k{z, s, platten, heim.orte, SystemZeilenabstand()};
    k.Meldung_ = &m;
    Hintergrund hg(k, r.width(), r.height());
    OhneStart(hg);
    hg.setGeometry(r);
    hg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hg));
    // Being exposed does not yet mean that the picture has reached the screen, so the window
    // system gets a little time.
    QTest::qWait(300);
    LegeAb(schirm->grabWindow(0), QStringLiteral("bildschirm_hintergrund"));

    AufzeichnendeAnzeige anzeige;
    Optionspruefung p{z, s, platten, m, anzeige, heim.orte.Heim};
    Optionsdialog d(p, heim.orte, &hg);
    // show instead of exec, because the test has to go on while the dialog is open.
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTest::qWait(300);
    LegeAb(schirm->grabWindow(0), QStringLiteral("bildschirm_dialog"));
    d.close();

    Fortschrittsfenster* f = hg.Fortschritt();
    f->show();
    f->repaint(); // die erste Anzeige
    f->SetzeBeschreibung(QStringLiteral("Kelvora"));
    f->SetzeZeilen(QStringLiteral("Kopiere kelvora._ ..."), QStringLiteral("nach kelvora"));
    f->Fortschritt(42);
    QTest::qWait(300);
    const QPixmap bild = schirm->grabWindow(0);
    LegeAb(bild, QStringLiteral("bildschirm_fortschritt"));
    // Der Balken ist auf dem Bildschirm grün.
    const QPoint balken = f->mapToGlobal(QPoint(30, 3 * SystemZeilenabstand() + 2)) - r.topLeft();
    // The point is relative to the screen and scaled, because the grab holds device pixels. It
    // lies 10 right of the bar's start, well inside, as 42 percent reach to about x = 154.
    QCOMPARE(bild.toImage().pixelColor(balken * bild.devicePixelRatio()), QColor(0, 255, 0));
}

QTEST_MAIN(InstallerTest)
#include "InstallerTest.moc"
