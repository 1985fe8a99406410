#include "Rahmenhilfe.h"

#include "app/ui/Ressourcen.h"
#include "app/ui/Startbild.h"
#include "app/ui/StatusWindow.h"
#include "app/ui/XSpeedBar.h"
#include "editor/ui/ModellEditor.h"
#include "model/Modelldatei.h"
#include "model/Objekte.h"
#include "platform/ui/Befehlsziel.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QtTest>

namespace {} // namespace

class RahmenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { LadeKelvoraRessourcen(); }
    void FensterTitelUndLage();
    void DruckenUndKopierenGehenAnsAktiveKindfenster();
    void Schnellleiste();
    void KnopfZeigtHilfeUndGibtFokusZurueck();
    void Anordnung();
    void AnordnungOhneStatuszeile();
    void AlleSchliessenBehaeltDenEditor();
    void Nebeneinander();
    void TastenDesRahmens();
    void SchliessenOhneAenderungFragtNicht();
    void SchliessenMitAenderung_data();
    void SchliessenMitAenderung();
    void LadenBeimStartMitFehler();
    void LadenBeimStart();
    void StartbildMittigOhneRahmen();
    void StartenMitMeldungenUndWartezeiger();
    void StartenEinesBeispiels();
};

void RahmenTest::FensterTitelUndLage() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowExposed(p.rahmen.get()));
    QCOMPARE(p.rahmen->objectName(), QStringLiteral("KelvoraWindow"));
    QCOMPARE(p.rahmen->windowTitle(), QStringLiteral("Kelvora"));
    // 630 × 460 ist das ganze Fenster samt Rahmen und Titelleiste.
    QCOMPARE(p.rahmen->frameGeometry(), QRect(5, 5, 630, 460));
    ModellEditor* editor = p.rahmen->Editor();
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->geometry(), QRect(5, 5, 550, 350));
    QCOMPARE(editor->windowTitle(), QStringLiteral("Modell-Editor  -neu-"));
    QCOMPARE(p.rahmen->Statuszeile()->SichtbarerText(), QStringLiteral(" "));
    LegeBildAb(*p.rahmen, QStringLiteral("rahmen"));
}

void RahmenTest::DruckenUndKopierenGehenAnsAktiveKindfenster() {
    Rahmenprobe p;
    Aufzeichner* kind = NeuesKind(p);
    for (int id : {befehl::Drucken, befehl::Kopieren, befehl::NeuZeichnen, befehl::SymboleAnordnen, 0})
        p.rahmen->FuehreAus(id);
    QCOMPARE(kind->Befehle, (std::vector<int>{befehl::Drucken, befehl::Kopieren}));
    // Rahmenbefehle kommen beim Rahmen an, welches Fenster auch aktiv ist.
    p.sitzung->Datei().Geaendert = false;
    p.rahmen->FuehreAus(befehl::Neu);
    QCOMPARE(p.sitzung->Datei().Dateiname, std::string("-neu-"));
    QCOMPARE(kind->Befehle.size(), std::size_t{2});
    // Ohne Kindfenster, das ihn nimmt, tut Kopieren nichts.
    p.rahmen->Arbeitsbereich()->setActiveSubWindow(p.rahmen->Editor());
    p.rahmen->FuehreAus(befehl::Kopieren);
    QCOMPARE(kind->Befehle.size(), std::size_t{2});
}

void RahmenTest::Schnellleiste() {
    Rahmenprobe p;
    XSpeedBar* leiste = p.rahmen->Schnellleiste();
    QCOMPARE(leiste->objectName(), QStringLiteral("XSpeedBar"));
    QCOMPARE(leiste->Wunschhoehe(), 26);
    auto knoepfe = leiste->findChildren<SpeedButton*>();
    std::sort(knoepfe.begin(), knoepfe.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    const int x[] = {2, 24, 32, 54, 76, 98, 120, 128, 150, 158, 180, 202, 224, 232, 254, 276, 298};
    const int id[] = {998, 0,   24329, 24330, 24333, 107, 0,   24340, 0,
                      402, 403, 404,   0,     302,   303, 304, 305};
    QCOMPARE(knoepfe.size(), 17);
    for (int i = 0; i < 17; ++i) {
        SpeedButton* k = knoepfe.at(i);
        QCOMPARE(k->pos() - XSpeedBar::Innen, QPoint(x[i], 2));
        QCOMPARE(k->Id(), id[i]);
        QCOMPARE(k->size(), id[i] == 0 ? QSize(6, 20) : QSize(20, 20));
        QCOMPARE(k->focusPolicy(), Qt::NoFocus);
    }
    LegeBildAb(*leiste, QStringLiteral("schnellleiste"));
}

void RahmenTest::KnopfZeigtHilfeUndGibtFokusZurueck() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowActive(p.rahmen.get()));
    Aufzeichner* kind = NeuesKind(p);
    kind->widget()->setFocus();
    SpeedButton* neu = p.rahmen->Schnellleiste()->findChild<SpeedButton*>("SpeedButton24329");
    QVERIFY(neu);
    QTest::mousePress(neu, Qt::LeftButton);
    QCOMPARE(Sichtbar(p), QStringLiteral("Neue Datei anlegen"));
    QCOMPARE(p.sitzung->Datei().Dateiname, std::string(" -neu- ")); // erst beim Loslassen
    QTest::mouseRelease(neu, Qt::LeftButton);
    QCOMPARE(Sichtbar(p), QStringLiteral(" "));
    QCOMPARE(p.sitzung->Datei().Dateiname, std::string("-neu-"));
    QCOMPARE(QApplication::focusWidget(), kind->widget());

    // Drucken über die Leiste geht an das aktive Kindfenster.
    QTest::mouseClick(p.rahmen->Schnellleiste()->findChild<SpeedButton*>("SpeedButton107"),
                      Qt::LeftButton);
    QCOMPARE(kind->Befehle, std::vector<int>{befehl::Drucken});
    QCOMPARE(QApplication::focusWidget(), kind->widget());

    SpeedButton* abstand = p.rahmen->Schnellleiste()->findChild<SpeedButton*>("SpeedButton0");
    QTest::mousePress(abstand, Qt::LeftButton);
    QCOMPARE(p.rahmen->Statuszeile()->Anzeigetext(), QString());
    QCOMPARE(Sichtbar(p), QStringLiteral(" "));
    QTest::mouseRelease(abstand, Qt::LeftButton);
    QCOMPARE(kind->Befehle, std::vector<int>{befehl::Drucken});
}

void RahmenTest::Anordnung() {
    Rahmenprobe p;
    for (QSize groesse : {QSize(630, 460), QSize(800, 600)}) {
        p.rahmen->resize(groesse);
        QApplication::processEvents();
        QWidget* flaeche = p.rahmen->centralWidget();
        const int w = flaeche->width();
        const int h = flaeche->height();
        QCOMPARE(p.rahmen->Statuszeile()->geometry(), QRect(-1, h - 24, w + 2, 24));
        QCOMPARE(p.rahmen->Schnellleiste()->geometry(), QRect(-1, -1, w + 2, 26));
        QCOMPARE(p.rahmen->Arbeitsbereich()->geometry(), QRect(0, 25, w, h - 24 - 25));
    }
}

void RahmenTest::AnordnungOhneStatuszeile() {
    Rahmenprobe p(false);
    QApplication::processEvents();
    QVERIFY(p.rahmen->Statuszeile() == nullptr);
    QVERIFY(p.rahmen->findChild<StatusWindow*>() == nullptr);
    QWidget* flaeche = p.rahmen->centralWidget();
    QCOMPARE(p.rahmen->Arbeitsbereich()->geometry(),
             QRect(0, 25, flaeche->width(), flaeche->height() - 25));
    p.rahmen->ZeigeMenuehilfe({Auswahlart::Eintrag, 24329, 0, false}); // nichts, kein Absturz
}

void RahmenTest::AlleSchliessenBehaeltDenEditor() {
    Rahmenprobe p;
    p.rahmen->FuehreAus(befehl::AlleSchliessen);
    QCOMPARE(p.rahmen->Arbeitsbereich()->subWindowList().size(), 1);
    NeuesKind(p);
    NeuesKind(p);
    QCOMPARE(p.rahmen->Arbeitsbereich()->subWindowList().size(), 3);
    p.rahmen->FuehreAus(befehl::AlleSchliessen);
    QApplication::processEvents();
    const auto rest = p.rahmen->Arbeitsbereich()->subWindowList();
    QCOMPARE(rest.size(), 1);
    QCOMPARE(rest.front(), p.rahmen->Editor());
    QVERIFY(p.rahmen->Editor()->isVisible());
}

void RahmenTest::Nebeneinander() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowExposed(p.rahmen.get()));
    QMdiArea* bereich = p.rahmen->Arbeitsbereich();
    const QSize flaeche = bereich->viewport()->size();
    const int w = flaeche.width();
    const int h = flaeche.height();
    // Drei Fenster: drei Spalten über die ganze Höhe, das oberste (aktive) links.
    Aufzeichner* erstes = NeuesKind(p);
    Aufzeichner* zweites = NeuesKind(p);
    p.rahmen->FuehreAus(befehl::Nebeneinander);
    QCOMPARE(zweites->geometry(), QRect(0, 0, w / 3, h));
    QCOMPARE(erstes->geometry().height(), h);
    QCOMPARE(p.rahmen->Editor()->geometry().height(), h);
    QCOMPARE(QSet<int>({erstes->x(), p.rahmen->Editor()->x()}), QSet<int>({w / 3, 2 * (w / 3)}));

    // Fünf, eines davon maximiert: zwei Spalten, die rechte mit drei Fenstern.
    NeuesKind(p);
    Aufzeichner* fuenftes = NeuesKind(p);
    fuenftes->showMaximized();
    p.rahmen->FuehreAus(befehl::Nebeneinander);
    QVERIFY(!fuenftes->isMaximized());
    QCOMPARE(fuenftes->geometry(), QRect(0, 0, w / 2, h / 2));
    QMap<int, int> jeSpalte;
    for (QMdiSubWindow* f : bereich->subWindowList()) ++jeSpalte[f->x()];
    QCOMPARE(jeSpalte, (QMap<int, int>{{0, 2}, {w / 2, 3}}));

    // Ein Symbol steht am unteren Rand; die Kacheln lassen seine Reihe frei.
    erstes->showMinimized();
    p.rahmen->FuehreAus(befehl::Nebeneinander);
    QCOMPARE(erstes->y() + erstes->height(), h);
    for (QMdiSubWindow* f : bereich->subWindowList()) {
        if (f == erstes) continue;
        QVERIFY(f->y() + f->height() <= erstes->y());
        QCOMPARE(f->width(), w / 2); // vier Fenster: zwei Spalten zu zwei
    }
    LegeBildAb(*p.rahmen, QStringLiteral("rahmen_nebeneinander"));
}

void RahmenTest::TastenDesRahmens() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowActive(p.rahmen.get()));
    // Minus der Zehnertastatur schließt das aktive Kindfenster; der Editor bleibt.
    p.rahmen->Arbeitsbereich()->setActiveSubWindow(p.rahmen->Editor());
    QTest::keyClick(p.rahmen.get(), Qt::Key_Minus, Qt::KeypadModifier);
    QVERIFY(p.rahmen->Editor()->isVisible());
    NeuesKind(p);
    QTest::keyClick(p.rahmen.get(), Qt::Key_Minus, Qt::KeypadModifier);
    QApplication::processEvents();
    QCOMPARE(p.rahmen->Arbeitsbereich()->subWindowList().size(), 1);
    // Das gewöhnliche Minus tut nichts.
    NeuesKind(p);
    QTest::keyClick(p.rahmen.get(), Qt::Key_Minus);
    QCOMPARE(p.rahmen->Arbeitsbereich()->subWindowList().size(), 2);
    // F12 zeigt das Startbild zehn Sekunden, auch aus dem Editor heraus.
    p.rahmen->Editor()->widget()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    QCOMPARE(p.startbilder, std::vector<int>{10000});
}

void RahmenTest::SchliessenOhneAenderungFragtNicht() {
    Rahmenprobe p;
    QVERIFY(p.rahmen->close());
    QVERIFY(p.meldung.Eintraege.empty());
    QFile datei(QString::fromStdString(p.datei));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QCOMPARE(datei.readAll(), QByteArray("[START]\nVollbild=0\nSchwarzWeiss=0\nStatuszeile=1\n"
                                         "Dezimalstellen=2\nRungeKutta=1\nZeigeDatum=0\n"));
}

void RahmenTest::SchliessenMitAenderung_data() {
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("geschlossen");
    QTest::addColumn<int>("speicherdialoge");
    QTest::addRow("Abbrechen") << int(MeldungAntwort::Abbrechen) << false << 0;
    QTest::addRow("Nein") << int(MeldungAntwort::Nein) << true << 0;
    QTest::addRow("Ja") << int(MeldungAntwort::Ja) << true << 1;
}

void RahmenTest::SchliessenMitAenderung() {
    QFETCH(int, antwort);
    QFETCH(bool, geschlossen);
    QFETCH(int, speicherdialoge);
    Rahmenprobe p;
    p.sitzung->Datei().Geaendert = true;
    p.meldung.Antworte(static_cast<MeldungAntwort>(antwort));
    QCOMPARE(p.rahmen->close(), geschlossen);
    QCOMPARE(p.rahmen->isVisible(), !geschlossen);
    QCOMPARE(p.meldung.Eintraege.size(), std::size_t{1});
    const auto& frage = p.meldung.Eintraege.front();
    QCOMPARE(frage.Text, std::string("Modell wurde verändert! Speichern?"));
    QCOMPARE(frage.Titel, std::string("Kelvora beenden"));
    QCOMPARE(frage.Symbol, MeldungSymbol::Frage);
    QCOMPARE(frage.Knoepfe, MeldungKnoepfe::JaNeinAbbrechen);
    // Ja: unbenannt, also der Speicherdialog (hier abgebrochen); geschlossen wird trotzdem.
    QCOMPARE(static_cast<int>(p.dateien.Aufrufe.size()), speicherdialoge);
    QCOMPARE(QFile::exists(QString::fromStdString(p.datei)), geschlossen);
}

void RahmenTest::LadenBeimStartMitFehler() {
    Rahmenprobe p;
    p.rahmen->LadeBeimStart("gibt_es_nicht.dyn");
    QCOMPARE(p.meldung.Eintraege.size(), std::size_t{1});
    QCOMPARE(p.meldung.Eintraege[0].Text, std::string("InitError"));
    QCOMPARE(p.meldung.Eintraege[0].Titel, std::string("Konstruktion öffnen"));
    QCOMPARE(p.rahmen->Editor()->windowTitle(), QStringLiteral("Modell-Editor  -neu-"));
    QVERIFY(p.sitzung->Datei().Unbenannt);
}

void RahmenTest::LadenBeimStart() {
    Rahmenprobe p;
    Modell modell;
    modell.Numerik.Endzeit = 12.0;
    const QString pfad = p.verzeichnis.filePath(QStringLiteral("Start.DYN"));
    QCOMPARE(SchreibeModell(pfad.toStdString(), modell.Objekte, modell.Numerik), 0);
    p.sitzung->Datei().Geaendert = true;
    p.rahmen->LadeBeimStart(pfad.toStdString());
    QVERIFY(p.meldung.Eintraege.empty());
    QCOMPARE(p.sitzung->Aktuell().Numerik.Endzeit, 12.0);
    QCOMPARE(p.rahmen->Editor()->windowTitle(),
             QStringLiteral("Modell-Editor - ") + pfad.toLower());
    QVERIFY(!p.sitzung->Datei().Geaendert);
    QVERIFY(!p.sitzung->Datei().Unbenannt);
}

void RahmenTest::StartbildMittigOhneRahmen() {
    auto bild = BaueStartbild();
    QVERIFY(bild != nullptr);
    QVERIFY(bild->windowFlags() & Qt::FramelessWindowHint);
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(bild->size(), QSize(360, 200));
    QCOMPARE(bild->pos(), QPoint(schirm.x() + (schirm.width() - 360) / 2,
                                 schirm.y() + (schirm.height() - 200) / 2));
    LegeBildAb(*bild, QStringLiteral("startbild"));
}

namespace {
// Merkt sich zu jeder Meldung, ob gerade der Wartezeiger steht.
struct MeldungMitZeiger : AufzeichnendeMeldung {
    MeldungAntwort Zeige(const std::string& text, const std::string& titel, MeldungSymbol symbol,
                         MeldungKnoepfe knoepfe) override {
        const QCursor* zeiger = QApplication::overrideCursor();
        Wartend.push_back(zeiger != nullptr && zeiger->shape() == Qt::WaitCursor);
        return AufzeichnendeMeldung::Zeige(text, titel, symbol, knoepfe);
    }
    std::vector<bool> Wartend;
};
} // namespace

void RahmenTest::StartenMitMeldungenUndWartezeiger() {
    Einstellungen einst;
    MeldungMitZeiger meldung;
    AufzeichnendeDateiauswahl auswahl;
    QTemporaryDir dir;
    Sitzung sitzung(einst, meldung, auswahl);
    KelvoraWindow rahmen(einst, sitzung, meldung, dir.filePath("KELVORA.INI").toStdString());
    rahmen.show();
    QVERIFY(QTest::qWaitForWindowActive(&rahmen));
    auto* z = sitzung.Aktuell().Objekte.Einfuegen(
        std::make_unique<ZustandObjekt>(100, 100, "Bestand"));

    QTest::keyClick(&rahmen, Qt::Key_F3);
    QCOMPARE(meldung.Eintraege.size(), std::size_t{1});
    QCOMPARE(meldung.Eintraege[0].Text,
             std::string("Simulation kann nicht gestartet werden!\f\rDas Modell ist nicht "
                         "vollständig!"));
    QCOMPARE(meldung.Eintraege[0].Titel, std::string("Simulation"));
    QCOMPARE(meldung.Eintraege[0].Symbol, MeldungSymbol::Information);

    z->Gleichung = "1 +";
    z->Definiert = true;
    rahmen.FuehreAus(befehl::Starten);
    QCOMPARE(meldung.Eintraege.size(), std::size_t{2});
    QCOMPARE(meldung.Eintraege[1].Text,
             std::string("Fataler Fehler beim Übersetzen der Eingabe im Objekt Bestand.\r\n\r\n "
                         "Überprüfen Sie Ihr Modell!"));
    QCOMPARE(meldung.Eintraege[1].Symbol, MeldungSymbol::Keins);
    QVERIFY(meldung.Wartend[1]);
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void RahmenTest::StartenEinesBeispiels() {
    Rahmenprobe p;
    p.rahmen->LadeBeimStart(KELVORA_QUELLEN "/examples/raeuber_beute.dyn");
    QVERIFY(p.meldung.Eintraege.empty());
    QVERIFY(!p.sitzung->Aktuell().Objekte.Leer());
    p.rahmen->FuehreAus(befehl::Starten);
    QVERIFY(p.meldung.Eintraege.empty());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    LegeBildAb(*p.rahmen, QStringLiteral("rahmen_beispiel"));
}

QTEST_MAIN(RahmenTest)
#include "RahmenTest.moc"
