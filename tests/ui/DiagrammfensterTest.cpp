// Zeit- und Phasendiagramm: Dialoge, Fenster, Lauf mit F3, Pixel der Kurven, Bilder
// der Beispiele nach einem Lauf. Läuft auch unter Xvfb.
#include "Rahmenhilfe.h"

#include "app/ui/Ressourcen.h"
#include "app/ui/XSpeedBar.h"
#include "editor/ui/ModellEditor.h"
#include "model/Objekte.h"
#include "output/Linienzug.h"
#include "output/ui/AusgabeDialog.h"
#include "output/ui/PhasenDialog.h"
#include "output/ui/XTWindow.h"
#include "platform/ui/QtZeichenflaeche.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

QListWidget* Liste(QWidget* dialog, int id) {
    return dialog->findChild<QListWidget*>(QStringLiteral("Id%1").arg(id));
}

template <class T> T* Teil(QWidget* dialog, int id) {
    return dialog->findChild<T*>(QStringLiteral("Id%1").arg(id));
}

QStringList Eintraege(QListWidget* liste) {
    QStringList t;
    for (int i = 0; i < liste->count(); ++i) t << liste->item(i)->text();
    return t;
}

// Ein Klick mit der Maus auf den Eintrag dieses Namens.
void Klicke(QListWidget* liste, const QString& name) {
    const auto treffer = liste->findItems(name, Qt::MatchExactly);
    QVERIFY2(!treffer.isEmpty(), qPrintable(name));
    liste->scrollToItem(treffer.first());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(treffer.first()).center());
}

void Druecke(QWidget* dialog, int id) {
    QTest::mouseClick(Teil<QAbstractButton>(dialog, id), Qt::LeftButton);
}

// Die Zeilen der Grenzen, die bedienbar sind.
QList<int> OffeneZeilen(QWidget* dialog) {
    QList<int> zeilen;
    for (int r = 0; r < 4; ++r)
        if (Teil<QLineEdit>(dialog, 202 + 10 * r)->isEnabled()) zeilen << r;
    return zeilen;
}

// Modell mit zwei Zuständen und zwei Hilfsgrößen, die Zustände hinten in der Liste.
struct Kleinmodell {
    Kleinmodell() {
        h = objekte.Einfuegen(std::make_unique<WertObjekt>(10, 10, "Hilf"));
        a = objekte.Einfuegen(std::make_unique<ZustandObjekt>(10, 10, "Alpha"));
        g = objekte.Einfuegen(std::make_unique<WertObjekt>(10, 10,
                                                           "Gr\xF6\xDF"
                                                           "e"));
        b = objekte.Einfuegen(std::make_unique<ZustandObjekt>(10, 10, "Beta"));
    }
    ObjektListe objekte;
    SimuObjekt* h;
    SimuObjekt* a;
    SimuObjekt* g;
    SimuObjekt* b;
};

// Öffnet über den Befehl den Dialog, wählt die Namen und bestätigt.
void OeffneMit(Rahmenprobe& p, int befehlsnummer, const QStringList& namen) {
    WennModal([namen](QWidget* w) {
        for (const QString& n : namen) Klicke(Liste(w, 105), n);
        Druecke(w, 1);
    });
    p.rahmen->FuehreAus(befehlsnummer);
}

template <class T> T* Juengstes(Rahmenprobe& p) {
    T* gefunden = nullptr;
    for (QMdiSubWindow* w : p.rahmen->Arbeitsbereich()->subWindowList())
        if (auto* t = qobject_cast<T*>(w);
            t && QString(t->metaObject()->className()) == T::staticMetaObject.className())
            gefunden = t;
    return gefunden;
}

bool IstRot(QRgb farbe) {
    return qRed(farbe) > 200 && qGreen(farbe) < 60 && qBlue(farbe) < 60;
}

// Rot in einem Umkreis von r Pixeln um (x, y).
bool RotBei(const QImage& bild, int x, int y, int r = 1) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (bild.valid(x + dx, y + dy) && IstRot(bild.pixel(x + dx, y + dy))) return true;
    return false;
}

QImage Linienbild(const std::vector<Punkt>& punkte, const Stift& stift) {
    QImage bild(640, 420, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    QtZeichenflaeche f(maler);
    f.SetzeStift(stift);
    f.Polylinie(punkte);
    return bild;
}

} // namespace

class DiagrammfensterTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { LadeKelvoraRessourcen(); }
    void AusgabeDialogElemente();
    void AusgabeDialogWahl();
    void AusgabeDialogGrenzen_data();
    void AusgabeDialogGrenzen();
    void PhasenDialogWahl();
    void AbbrechenErzeugtKeinFenster();
    void RaeuberBeuteMitF3();
    void NurDasJuengsteFensterBekommtDenLauf();
    void KleinesFensterUndDruckbild();
    void VerdichtetDieselbenPixel_data();
    void VerdichtetDieselbenPixel();
    void BilderDerBeispiele();
};

void DiagrammfensterTest::AusgabeDialogElemente() {
    Kleinmodell m;
    Ausgabewahl wahl;
    AufzeichnendeMeldung meldung;
    AusgabeDialog d(m.objekte, wahl, true, meldung);
    QCOMPARE(d.objectName(), QStringLiteral("AUSGABEDIALOG"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Zeitdiagramm"));
    const QMap<int, QString> texte{
        {1, "OK"},         {2, "Abbrechen"},      {301, "Eintrag entfernen"},
        {112, "Farbe"},    {113, "Linienbreite"}, {107, "gleich"},
        {108, "ungleich"}, {110, "automatisch"},  {111, "manuell"}};
    for (auto it = texte.begin(); it != texte.end(); ++it)
        QCOMPARE(Teil<QAbstractButton>(&d, it.key())->text(), it.value());
    QCOMPARE(Teil<QGroupBox>(&d, 106)->title(), QStringLiteral("Skalierung"));
    QVERIFY(Teil<QGroupBox>(&d, 109) != nullptr);
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(Teil<QLabel>(&d, 200 + 10 * r)->text(), QString::number(r + 1));
        QCOMPARE(Teil<QLabel>(&d, 201 + 10 * r)->text(), QStringLiteral("Min:"));
        QCOMPARE(Teil<QLabel>(&d, 203 + 10 * r)->text(), QStringLiteral("Max:"));
        for (int k = 0; k <= 4; ++k) QVERIFY(!d.Element(200 + 10 * r + k)->isEnabled());
    }
    // Zustände zuerst, dann Hilfsgrößen und Flüsse, je in Listenreihenfolge.
    QCOMPARE(Eintraege(Liste(&d, 105)), (QStringList{"Alpha", "Beta", "Hilf", "Größe"}));
    QVERIFY(Teil<QRadioButton>(&d, 107)->isChecked());
    QVERIFY(Teil<QRadioButton>(&d, 110)->isChecked());
    QVERIFY(!Teil<QCheckBox>(&d, 112)->isChecked()); // SchwarzWeiss
    QVERIFY(!Teil<QCheckBox>(&d, 113)->isChecked());
    AusgabeDialog farbig(m.objekte, wahl, false, meldung);
    QVERIFY(Teil<QCheckBox>(&farbig, 112)->isChecked());
    d.show();
    LegeBildAb(d, QStringLiteral("ausgabedialog"));
}

// Höchstens vier, dieselbe Größe auch zweimal (die spätere Zeile gewinnt), Entfernen.
void DiagrammfensterTest::AusgabeDialogWahl() {
    Kleinmodell m;
    Ausgabewahl wahl;
    AufzeichnendeMeldung meldung;
    AusgabeDialog d(m.objekte, wahl, false, meldung);
    d.show();
    Druecke(&d, 1);
    QCOMPARE(meldung.Eintraege.size(), std::size_t{1});
    QCOMPARE(meldung.Eintraege[0].Text, std::string("Es wurde keine Ausgabevariable bestimmt!"));
    QCOMPARE(meldung.Eintraege[0].Titel, std::string("AusgabeDialog"));
    QCOMPARE(meldung.Eintraege[0].Symbol, MeldungSymbol::Stopp);
    QVERIFY(d.isVisible());

    QListWidget* liste = Liste(&d, 105);
    for (const char* n : {"Alpha", "Alpha", "Hilf", "Beta", "Größe"})
        Klicke(liste, QString::fromUtf8(n));
    QTest::keyClick(liste, Qt::Key_Up); // auch mit den Tasten, aber nicht mehr als vier
    QCOMPARE(d.Anzahl(), 4);
    QListWidget* gewaehlt = Liste(&d, 300);
    QCOMPARE(Eintraege(gewaehlt), (QStringList{"Alpha", "Alpha", "Hilf", "Beta"}));
    LegeBildAb(d, QStringLiteral("ausgabedialog_vier"));

    Druecke(&d, 301); // nichts ausgewählt: nichts geschieht
    QCOMPARE(d.Anzahl(), 4);
    gewaehlt->setCurrentRow(0);
    Druecke(&d, 301);
    QCOMPARE(Eintraege(gewaehlt), (QStringList{"Alpha", "Hilf", "Beta"}));
    Druecke(&d, 301);
    QCOMPARE(d.Anzahl(), 3);
    Klicke(liste, QStringLiteral("Alpha"));
    QCOMPARE(Eintraege(gewaehlt), (QStringList{"Alpha", "Hilf", "Beta", "Alpha"}));

    m.g->Kurve = 3; // vom letzten Mal
    Teil<QCheckBox>(&d, 113)->setChecked(true);
    Druecke(&d, 1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(m.a->Kurve, std::int16_t{4});
    QCOMPARE(m.h->Kurve, std::int16_t{2});
    QCOMPARE(m.b->Kurve, std::int16_t{3});
    QCOMPARE(m.g->Kurve, std::int16_t{-1});
    QVERIFY(wahl.Farbe);
    QVERIFY(wahl.Linienbreite);
    QVERIFY(wahl.GleicheSkala);
    QVERIFY(wahl.AutoSkala);
}

void DiagrammfensterTest::AusgabeDialogGrenzen_data() {
    QTest::addColumn<bool>("gleich");
    QTest::addColumn<QStringList>("grenzen"); // je Zeile Min, Max
    QTest::addColumn<bool>("angenommen");
    QTest::addRow("ungleich, genau wie eingegeben")
        << false << QStringList{"-1,5", "2", "0", "1e3", "0.25", "0.5"} << true;
    QTest::addRow("ungleich, Max nicht über Min")
        << false << QStringList{"0", "1", "5", "5", "0", "1"} << false;
    QTest::addRow("ungleich, keine Zahl")
        << false << QStringList{"0", "1", "0", "x", "0", "1"} << false;
    QTest::addRow("gleich") << true << QStringList{"-10", "90"} << true;
    QTest::addRow("gleich, 50 und 50") << true << QStringList{"50", "50"} << false;
}

void DiagrammfensterTest::AusgabeDialogGrenzen() {
    QFETCH(bool, gleich);
    QFETCH(QStringList, grenzen);
    QFETCH(bool, angenommen);
    Kleinmodell m;
    Ausgabewahl wahl;
    wahl.SkalaMin = 0;
    wahl.SkalaMax = 100;
    AufzeichnendeMeldung meldung;
    AusgabeDialog d(m.objekte, wahl, false, meldung);
    d.show();
    for (const char* n : {"Alpha", "Beta", "Hilf"}) Klicke(Liste(&d, 105), QString::fromUtf8(n));
    Druecke(&d, 111); // manuell, noch gleich: nur die erste Zeile
    QCOMPARE(OffeneZeilen(&d), (QList<int>{0}));
    if (!gleich) {
        Druecke(&d, 108);
        QCOMPARE(OffeneZeilen(&d), (QList<int>{0, 1, 2}));
    }
    for (int i = 0; i < grenzen.size(); ++i)
        Teil<QLineEdit>(&d, 202 + 10 * (i / 2) + 2 * (i % 2))->setText(grenzen[i]);
    Druecke(&d, 1);
    if (!angenommen) {
        QCOMPARE(meldung.Eintraege.size(), std::size_t{1});
        QCOMPARE(
            QString::fromStdString(meldung.Eintraege[0].Text),
            QStringLiteral("Unsinnige Werte in den Eingabefeldern!\n\r (Z.B.: Maximum < Mininum)"));
        QCOMPARE(meldung.Eintraege[0].Titel, std::string("Zeitdiagramm"));
        QCOMPARE(meldung.Eintraege[0].Symbol, MeldungSymbol::Keins);
        QVERIFY(d.isVisible());
        QCOMPARE(m.a->Kurve, std::int16_t{-1});
        if (gleich) QCOMPARE(wahl.SkalaMax, 50.0); // gültige Grenzen gelten sofort
        return;
    }
    QVERIFY(meldung.Eintraege.empty());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!wahl.AutoSkala);
    QCOMPARE(wahl.GleicheSkala, gleich);
    QCOMPARE(m.b->Kurve, std::int16_t{2});
    if (gleich) {
        QCOMPARE(wahl.SkalaMin, -10.0);
        QCOMPARE(wahl.SkalaMax, 90.0);
    } else {
        QCOMPARE(m.a->Minimum, -1.5);
        QCOMPARE(m.a->Maximum, 2.0);
        QCOMPARE(m.b->Maximum, 1000.0);
        QCOMPARE(m.h->Minimum, 0.25);
        QCOMPARE(m.h->Maximum, 0.5);
    }
}

void DiagrammfensterTest::PhasenDialogWahl() {
    Kleinmodell m;
    Ausgabewahl wahl;
    AufzeichnendeMeldung meldung;
    PhasenDialog d(m.objekte, wahl, meldung);
    QCOMPARE(d.objectName(), QStringLiteral("PHASENDIALOG"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Phasendiagramm"));
    QCOMPARE(Teil<QAbstractButton>(&d, 301)->text(), QStringLiteral("Eintrag entfernen"));
    QVERIFY(!Teil<QLineEdit>(&d, 221)->isVisibleTo(&d));
    d.show();
    Klicke(Liste(&d, 105), QStringLiteral("Beta"));
    Druecke(&d, 1);
    QCOMPARE(meldung.Eintraege.size(), std::size_t{1});
    QCOMPARE(meldung.Eintraege[0].Text,
             std::string("Es müssen zwei Ausgabevariablen angegeben werden!!"));
    QCOMPARE(meldung.Eintraege[0].Titel, std::string("PhasenDialog"));
    QCOMPARE(meldung.Eintraege[0].Symbol, MeldungSymbol::Stopp);
    for (const char* n : {"Größe", "Alpha"}) Klicke(Liste(&d, 105), QString::fromUtf8(n));
    QCOMPARE(Eintraege(Liste(&d, 300)), (QStringList{"Beta", "Größe"}));
    LegeBildAb(d, QStringLiteral("phasendialog"));
    m.h->Phasenrolle = 1;
    Druecke(&d, 1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(m.b->Phasenrolle, std::int16_t{1});
    QCOMPARE(m.g->Phasenrolle, std::int16_t{2});
    QCOMPARE(m.h->Phasenrolle, std::int16_t{-1});
    QCOMPARE(wahl.PhasenX, m.b);
    QCOMPARE(wahl.PhasenY, m.g);

    // Zweimal dieselbe Größe: nur die spätere Rolle bleibt.
    PhasenDialog zweimal(m.objekte, wahl, meldung);
    zweimal.show();
    Klicke(Liste(&zweimal, 105), QStringLiteral("Alpha"));
    Klicke(Liste(&zweimal, 105), QStringLiteral("Alpha"));
    Druecke(&zweimal, 1);
    QCOMPARE(m.a->Phasenrolle, std::int16_t{2});
    QCOMPARE(m.b->Phasenrolle, std::int16_t{-1});
}

void DiagrammfensterTest::AbbrechenErzeugtKeinFenster() {
    Rahmenprobe p;
    const auto vorher = p.rahmen->Arbeitsbereich()->subWindowList().size();
    for (int id : {befehl::Zeitdiagramm, befehl::Phasendiagramm}) {
        WennModal([](QWidget* w) { Druecke(w, 2); });
        p.rahmen->FuehreAus(id);
    }
    QCOMPARE(p.rahmen->Arbeitsbereich()->subWindowList().size(), vorher);
}

// Räuber und Beute: beide Fenster über ihre Dialoge (F6 über die Schnellleiste), F3,
// dann liegen die Kurven auf den Pixeln, die das Diagramm für ihre Punkte nennt.
void DiagrammfensterTest::RaeuberBeuteMitF3() {
    Rahmenprobe p;
    p.rahmen->resize(1000, 760);
    p.rahmen->LadeBeimStart(KELVORA_QUELLEN "/examples/raeuber_beute.dyn");
    QCOMPARE(p.sitzung->Datei().Dateiname.find("raeuber_beute.dyn") != std::string::npos, true);
    OeffneMit(p, befehl::Zeitdiagramm, {"Beute", "Räuber"});
    auto* zeit = Juengstes<XTWindow>(p);
    QVERIFY(zeit != nullptr);
    QVERIFY(zeit->windowTitle().startsWith(QStringLiteral("Zeitdiagramm - ")));
    QVERIFY(zeit->windowTitle().endsWith(QStringLiteral("raeuber_beute.dyn")));
    const Diagramm& zd = zeit->Diagrammbild().Bild();
    QCOMPARE(zd.Xbis(), p.sitzung->Aktuell().Numerik.Endzeit);
    QCOMPARE(zd.Ybis(), 100.0);

    WennModal([](QWidget* w) {
        Klicke(Liste(w, 105), QStringLiteral("Beute"));
        Klicke(Liste(w, 105), QStringLiteral("Räuber"));
        Druecke(w, 1);
    });
    for (auto* knopf : p.rahmen->Schnellleiste()->findChildren<SpeedButton*>())
        if (knopf->Id() == befehl::Phasendiagramm) QTest::mouseClick(knopf, Qt::LeftButton);
    auto* phase = Juengstes<XPhasWindow>(p);
    QVERIFY(phase != nullptr);
    QVERIFY(phase->windowTitle().startsWith(QStringLiteral("Phasendiagramm - ")));
    // Neu: beide Achsen 0 bis 2 in Schritten von 0,5, keine Kurve.
    QCOMPARE(phase->Diagrammbild().Bild().Xbis(), 2.0);
    QCOMPARE(phase->Diagrammbild().Bild().YSchritt(), 0.5);
    p.rahmen->Arbeitsbereich()->tileSubWindows();

    p.rahmen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.rahmen.get()));
    QTest::keyClick(p.rahmen.get(), Qt::Key_F3);
    QVERIFY(p.meldung.Eintraege.empty());
    const auto& beute = *zd.Kurve(zeit->Diagrammbild().KurvenNummer(1));
    QCOMPARE(beute.Name, std::optional<std::string>("Beute"));
    QVERIFY(beute.Punktliste.size() > 100);

    const QImage bild = zeit->Flaeche()->grab().toImage();
    for (std::size_t i = 0; i < beute.Punktliste.size(); i += 37) {
        const auto& pt = beute.Punktliste[i];
        QVERIFY2(RotBei(bild, zd.XPixel(pt.X), zd.YPixel(pt.Y)), qPrintable(QString::number(i)));
    }
    QVERIFY(!RotBei(bild, zd.XPixel(0) + 5, 5, 0)); // über den Kurven kein Rot

    const Diagramm& pd = phase->Diagrammbild().Bild();
    const auto& bahn = *pd.Kurve(phase->Diagrammbild().KurvenNummer(1));
    QCOMPARE(phase->Diagrammbild().Bild().Xvon(), 0.0);
    const QImage pbild = phase->Flaeche()->grab().toImage();
    const int px = pd.XPixel(bahn.Punktliste.front().X);
    const int py = pd.YPixel(bahn.Punktliste.front().Y);
    // Der Kreis um den Anfang (Radius 3): links, rechts, oben und unten rot; die Bahn
    // selbst läuft nur in eine Richtung weg.
    int seiten = 0;
    for (QPoint d : {QPoint(-3, 0), QPoint(2, 0), QPoint(0, -3), QPoint(0, 2)})
        if (RotBei(pbild, px + d.x(), py + d.y())) ++seiten;
    QVERIFY(seiten >= 3);
    LegeBildAb(*p.rahmen, QStringLiteral("raeuber_beute_rahmen"));
}

void DiagrammfensterTest::NurDasJuengsteFensterBekommtDenLauf() {
    Rahmenprobe p;
    p.rahmen->LadeBeimStart(KELVORA_QUELLEN "/examples/radioaktiver_zerfall.dyn");
    OeffneMit(p, befehl::Zeitdiagramm, {"Kerne"});
    QPointer<XTWindow> erstes = Juengstes<XTWindow>(p);
    p.rahmen->FuehreAus(befehl::Starten);
    const auto& k1 = erstes->Diagrammbild().Bild().Kurven().front();
    const std::size_t punkte = k1.Punktliste.size();
    QVERIFY(punkte > 0);
    OeffneMit(p, befehl::Zeitdiagramm, {"Kerne"});
    XTWindow* zweites = Juengstes<XTWindow>(p);
    QVERIFY(zweites != erstes);
    QVERIFY(zweites->Diagrammbild().Bild().Kurven().front().Punktliste.empty());
    p.sitzung->Aktuell().Numerik.Speicherintervall *= 2;
    p.rahmen->FuehreAus(befehl::Starten);
    QCOMPARE(erstes->Diagrammbild().Bild().Kurven().front().Punktliste.size(), punkte);
    QVERIFY(zweites->Diagrammbild().Bild().Kurven().front().Punktliste.size() < punkte);
    // Geschlossen bekommt es nichts mehr (und der Lauf stört sich nicht daran).
    zweites->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    p.rahmen->FuehreAus(befehl::Starten);
    QVERIFY(p.meldung.Eintraege.empty());
}

void DiagrammfensterTest::KleinesFensterUndDruckbild() {
    XTWindow fenster(QStringLiteral("Zeitdiagramm - klein"), true, true, true, false);
    fenster.show();
    fenster.Flaeche()->resize(150, 80);
    QCOMPARE(fenster.Diagrammbild().Klientbreite(), 200);
    const QImage bild = fenster.Flaeche()->grab().toImage();
    QCOMPARE(bild.size(), QSize(150, 80));
    // Der Rahmen des Diagramms liegt bei 200 × 100, also außerhalb: links ist er zu sehen.
    QCOMPARE(bild.pixel(0, 40), qRgb(0, 0, 0));
    QCOMPARE(fenster.Flaeche()->cursor().shape(), Qt::ArrowCursor);

    // Das Druckbild einer A4-Seite in 0,1 mm, hier ein Pixel je Einheit.
    fenster.Diagrammbild().SetzeSkalierung(0, 100, 0, 100);
    fenster.Diagrammbild().Bild().NeuerPunkt(fenster.Diagrammbild().KurvenNummer(1), 0, 0);
    fenster.Diagrammbild().Bild().NeuerPunkt(fenster.Diagrammbild().KurvenNummer(1), 100, 100);
    QImage seite(1900, 2770, QImage::Format_RGB32);
    seite.fill(Qt::white);
    {
        QPainter maler(&seite);
        QtZeichenflaeche f(maler);
        fenster.ZeichneDruckseite(f, 1900, 2770);
    }
    QCOMPARE(seite.pixel(199, 500), qRgb(255, 255, 255));
    QCOMPARE(seite.pixel(200, 500), qRgb(0, 0, 0)); // linker Rand bei 20 mm
    QCOMPARE(seite.pixel(200 + 1425, 500), qRgb(0, 0, 0));
    QCOMPARE(seite.pixel(500, 200 + 923), qRgb(0, 0, 0));
    const QByteArray ziel = qgetenv("KELVORA_ARTEFAKTE");
    if (!ziel.isEmpty())
        seite.scaled(475, 693).save(QString::fromLocal8Bit(ziel) + "/druckseite.png");
}

void DiagrammfensterTest::VerdichtetDieselbenPixel_data() {
    QTest::addColumn<int>("breite");
    QTest::addColumn<bool>("bahn");
    QTest::addRow("Zeitkurve, dünn") << 1 << false;
    QTest::addRow("Zeitkurve, dick") << 2 << false;
    QTest::addRow("Phasenbahn, dünn") << 1 << true;
    QTest::addRow("Phasenbahn, dick") << 2 << true;
}

// Viele Punkte je Spalte, verdichtet und alle gezeichnet: dasselbe Bild.
void DiagrammfensterTest::VerdichtetDieselbenPixel() {
    QFETCH(int, breite);
    QFETCH(bool, bahn);
    QRandomGenerator zufall(17);
    std::vector<Punkt> alle;
    Linienzug zug(true);
    double y = 200;
    for (int i = 0; i < 60000; ++i) {
        y = std::clamp(y + zufall.bounded(9.0) - 4.5, 10.0, 410.0);
        const double w = i * 0.0004;
        const int x =
            bahn ? 320 + static_cast<int>(std::lround(280 * std::sin(w) * (1 - i / 90000.0)))
                 : 10 + i / 100;
        const int yy = bahn ? 210 + static_cast<int>(std::lround(180 * std::cos(1.3 * w)))
                            : static_cast<int>(std::lround(y));
        alle.push_back({x, yy});
        zug.Neu({x, yy});
    }
    const auto wenige = zug.Fertig();
    QVERIFY(wenige.size() * 4 < alle.size());
    const Stift stift{Rot, breite, Linienart::Durchgezogen};
    QCOMPARE(Linienbild(wenige, stift), Linienbild(alle, stift));
}

// Jedes Beispiel: bis zu vier Größen im Zeitdiagramm, die ersten zwei im
// Phasendiagramm, ein Lauf; die Bilder sind für einen Menschen.
void DiagrammfensterTest::BilderDerBeispiele() {
    const QDir ordner(QStringLiteral(KELVORA_QUELLEN "/examples"));
    // Aus dem Ordner der Beispiele geladen, damit die Titel nur den Dateinamen zeigen.
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(ordner.path());
    for (const QString& datei : ordner.entryList({QStringLiteral("*.dyn")}, QDir::Files)) {
        Rahmenprobe p;
        p.einst.ZeigeDatum = true;
        p.rahmen->resize(1200, 640);
        p.rahmen->LadeBeimStart(datei.toStdString());
        QStringList namen;
        {
            AufzeichnendeMeldung m;
            AusgabeDialog d(p.sitzung->Aktuell().Objekte, p.einst.Ausgabe, false, m);
            namen = Eintraege(Liste(&d, 105));
        }
        OeffneMit(p, befehl::Zeitdiagramm, namen.mid(0, 4));
        OeffneMit(p, befehl::Phasendiagramm, namen.mid(0, 2));
        p.rahmen->Arbeitsbereich()->tileSubWindows();
        p.rahmen->Editor()->showMinimized();
        p.rahmen->Arbeitsbereich()->tileSubWindows();
        p.rahmen->FuehreAus(befehl::Starten);
        QVERIFY2(p.meldung.Eintraege.empty(), qPrintable(datei));
        auto* zeit = Juengstes<XTWindow>(p);
        auto* phase = Juengstes<XPhasWindow>(p);
        QVERIFY(!zeit->Diagrammbild().Bild().Kurven().front().Punktliste.empty());
        QVERIFY(zeit->Diagrammbild().Bild().Datumstext().has_value());
        const QString name = QFileInfo(datei).baseName();
        LegeBildAb(*zeit->Flaeche(), QStringLiteral("zeitdiagramm_") + name);
        LegeBildAb(*phase->Flaeche(), QStringLiteral("phasendiagramm_") + name);
        LegeBildAb(*p.rahmen, QStringLiteral("ausgabe_") + name);
    }
    QDir::setCurrent(vorher);
}

QTEST_MAIN(DiagrammfensterTest)
#include "DiagrammfensterTest.moc"
