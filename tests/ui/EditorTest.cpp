// Das Editorfenster: Werkzeuge, Zeichenfläche, Gesten mit echten Mausereignissen.
// Läuft auch unter Xvfb (Bilder des Editors im echten Fenstersystem).

#include "Rahmenhilfe.h"

#include "app/ui/Ressourcen.h"
#include "editor/ui/ModellEditor.h"
#include "editor/ui/ModellWindow.h"
#include "editor/ui/Werkzeugbilder.h"
#include "editor/ui/Werkzeugleiste.h"
#include "model/Objekte.h"
#include "platform/ui/Systemmenue.h"

#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

class EditorTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { LadeKelvoraRessourcen(); }
    void LaesstSichNichtSchliessen();
    void ZeichenflaecheFolgtDerGroesse();
    void Werkzeugwahl_data();
    void Werkzeugwahl();
    void AktuelleZelleIstInvertiert();
    void ZeigerDesWerkzeugs();
    void Modellkoordinaten_data();
    void Modellkoordinaten();
    void ZeichnetMitDemRollstand();
    void BautMitDerMaus();
    void GummibandUndRahmenAlsUeberlagerung();
    void EscapeBrichtDenZugAb();
    void DoppelklickSiehtNurDenDoppelklick();
    void RechteTasteBenennt();
};

namespace {

void WaehleWerkzeug(Rahmenprobe& p, int n) {
    QTest::mouseClick(p.rahmen->Editor()->Werkzeuge(), Qt::LeftButton, {}, QPoint(5, n * 32 + 5));
}

QWidget* Flaeche(Rahmenprobe& p) {
    return p.rahmen->Editor()->Zeichenbereich()->viewport();
}

// Ein Mausereignis mit eigener Zeit, wie es das System schickt.
void Sende(QWidget* w, QEvent::Type art, QPoint ort, ulong zeit, Qt::MouseButtons tasten) {
    QMouseEvent e(art, ort, w->mapToGlobal(ort), Qt::LeftButton, tasten, Qt::NoModifier);
    e.setTimestamp(zeit);
    QApplication::sendEvent(w, &e);
}

} // namespace

void EditorTest::LaesstSichNichtSchliessen() {
    Rahmenprobe p;
    ModellEditor* editor = p.rahmen->Editor();
    QCOMPARE(editor->objectName(), QStringLiteral("ModellEditor"));
    QVERIFY(!editor->close());
    QVERIFY(editor->isVisible());
    QAction* schliessen = Systemaktion(*editor, systembefehl::Schliessen);
    QVERIFY(schliessen != nullptr);
    QVERIFY(!schliessen->isEnabled());
    // Auch nach Maximieren und Wiederherstellen bleibt es grau.
    editor->showMaximized();
    editor->showNormal();
    emit editor->systemMenu()->aboutToShow();
    QVERIFY(!schliessen->isEnabled());
    QCOMPARE(p.rahmen->Arbeitsbereich()->subWindowList().size(), 1);
}

void EditorTest::ZeichenflaecheFolgtDerGroesse() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowExposed(p.rahmen.get()));
    ModellEditor* editor = p.rahmen->Editor();
    Werkzeugleiste* werkzeuge = editor->Werkzeuge();
    QCOMPARE(werkzeuge->objectName(), QStringLiteral("ToolBar"));
    QCOMPARE(werkzeuge->geometry(), QRect(2, 2, 32, 224));
    ModellWindow* bereich = editor->Zeichenbereich();
    QCOMPARE(bereich->objectName(), QStringLiteral("ModellWindow"));
    for (int breite : {400, 513}) {
        const QSize rand = editor->size() - editor->widget()->size();
        editor->resize(QSize(breite, 300) + rand);
        QApplication::processEvents();
        QCOMPARE(editor->widget()->width(), breite);
        QCOMPARE(bereich->geometry(), QRect(36, 0, breite - 35, 300));
        QCOMPARE(werkzeuge->geometry(), QRect(2, 2, 32, 224));
    }
    LegeBildAb(*editor, QStringLiteral("editor"));
}

void EditorTest::Werkzeugwahl_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("werkzeug");
    QTest::addRow("oben") << 0 << 0;
    QTest::addRow("y31") << 31 << 0;
    QTest::addRow("y32") << 32 << 1;
    QTest::addRow("y100") << 100 << 3;
    QTest::addRow("unten") << 223 << 6;
}

void EditorTest::Werkzeugwahl() {
    QFETCH(int, y);
    QFETCH(int, werkzeug);
    Rahmenprobe p;
    p.einst.Editor.Werkzeug = 5;
    QTest::mouseClick(p.rahmen->Editor()->Werkzeuge(), Qt::LeftButton, {}, QPoint(10, y));
    QCOMPARE(int(p.einst.Editor.Werkzeug), werkzeug);
    QCOMPARE(int(p.einst.Editor.Mauszeiger), werkzeug);
    // Die rechte Taste wählt nichts.
    QTest::mouseClick(p.rahmen->Editor()->Werkzeuge(), Qt::RightButton, {}, QPoint(10, 5 * 32));
    QCOMPARE(int(p.einst.Editor.Werkzeug), werkzeug);
}

void EditorTest::AktuelleZelleIstInvertiert() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowExposed(p.rahmen.get()));
    Werkzeugleiste* leiste = p.rahmen->Editor()->Werkzeuge();
    for (int gewaehlt : {0, 3, 3, 6}) {
        QTest::mouseClick(leiste, Qt::LeftButton, {}, QPoint(5, gewaehlt * 32 + 5));
        const QImage bild = leiste->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int zelle = 0; zelle < AnzahlWerkzeuge; ++zelle) {
            QImage original = Werkzeugbild(zelle).toImage().convertToFormat(QImage::Format_RGB32);
            if (zelle == gewaehlt) original.invertPixels();
            QCOMPARE(bild.copy(0, zelle * 32, 32, 32), original);
        }
    }
    LegeBildAb(*leiste, QStringLiteral("werkzeuge"));
}

void EditorTest::ZeigerDesWerkzeugs() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowExposed(p.rahmen.get()));
    QWidget* flaeche = p.rahmen->Editor()->Zeichenbereich()->viewport();
    QTest::mouseClick(p.rahmen->Editor()->Werkzeuge(), Qt::LeftButton, {}, QPoint(5, 40));
    // Unter Xvfb kommt die Bewegung als echtes Ereignis des Fenstersystems: warten.
    QTest::mouseMove(flaeche, QPoint(50, 50));
    QTRY_COMPARE(flaeche->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(flaeche->cursor().hotSpot(), QPoint(8, 8));
    QTest::mouseClick(p.rahmen->Editor()->Werkzeuge(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(flaeche, QPoint(60, 60));
    QTRY_COMPARE(flaeche->cursor().shape(), Qt::ArrowCursor);
    for (int i = 1; i < AnzahlWerkzeuge; ++i)
        QVERIFY(!ZeigerFuer(static_cast<Zeigerform>(i)).pixmap().isNull());
}

void EditorTest::Modellkoordinaten_data() {
    QTest::addColumn<QPoint>("rollstand");
    QTest::addColumn<QPoint>("client");
    QTest::addColumn<QPoint>("modell");
    QTest::addRow("ungerollt") << QPoint(0, 0) << QPoint(10, 10) << QPoint(10, 10);
    QTest::addRow("2 rechts 1 runter") << QPoint(2, 1) << QPoint(10, 10) << QPoint(40, 25);
    QTest::addRow("ganz") << QPoint(100, 100) << QPoint(0, 0) << QPoint(1500, 1500);
}

void EditorTest::Modellkoordinaten() {
    QFETCH(QPoint, rollstand);
    QFETCH(QPoint, client);
    QFETCH(QPoint, modell);
    Rahmenprobe p;
    ModellWindow* bereich = p.rahmen->Editor()->Zeichenbereich();
    QCOMPARE(bereich->horizontalScrollBar()->maximum(), 100);
    QCOMPARE(bereich->verticalScrollBar()->maximum(), 100);
    bereich->RolleZu(rollstand.x(), rollstand.y());
    QCOMPARE(bereich->Rollstand(), rollstand);
    const Punkt punkt = bereich->Modellpunkt(client);
    QCOMPARE(QPoint(punkt.X, punkt.Y), modell);
}

void EditorTest::ZeichnetMitDemRollstand() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowExposed(p.rahmen.get()));
    ModellEditor* editor = p.rahmen->Editor();
    auto* zustand = p.sitzung->Aktuell().Objekte.Einfuegen(
        std::make_unique<ZustandObjekt>(200, 150, "Bestand"));
    const Kasten k = zustand->HoleRechteck();
    ModellWindow* bereich = editor->Zeichenbereich();
    editor->ZeichneNeu();
    QCOMPARE(ErstesBlau(bereich->viewport()->grab().toImage()), QPoint(k.Links, k.Oben));
    bereich->RolleZu(2, 1);
    QCOMPARE(ErstesBlau(bereich->viewport()->grab().toImage()), QPoint(k.Links - 30, k.Oben - 15));
    LegeBildAb(*editor, QStringLiteral("editor_gerollt"));
}

// Zustand (gerollt), Fluss ins Leere, Hilfsgröße und Pfeil auf das Ventil: echte
// Mausereignisse auf der Zeichenfläche, geprüft am Modell der Sitzung.
void EditorTest::BautMitDerMaus() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowExposed(p.rahmen.get()));
    QWidget* f = Flaeche(p);
    const ObjektListe& objekte = p.sitzung->Aktuell().Objekte;
    p.rahmen->Editor()->Zeichenbereich()->RolleZu(2, 1);
    WaehleWerkzeug(p, 1);
    QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(70, 85));
    QCOMPARE(objekte.Anzahl(), 1);
    QCOMPARE(objekte.An(0)->Mitte(), (Punkt{100, 100}));
    QVERIFY(p.sitzung->Datei().Geaendert);
    p.rahmen->Editor()->Zeichenbereich()->RolleZu(0, 0);
    WaehleWerkzeug(p, 2);
    QTest::mousePress(f, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(f, QPoint(200, 120));
    QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(300, 100));
    QCOMPARE(objekte.Anzahl(), 3);
    QCOMPARE(objekte.An(1)->TypName(), "Wolke");
    QCOMPARE(objekte.An(2)->Name, std::string("namenslos_2"));
    WaehleWerkzeug(p, 3);
    QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(200, 250));
    WaehleWerkzeug(p, 4);
    const Punkt ventil = objekte.An(2)->Mitte();
    QTest::mousePress(f, Qt::LeftButton, {}, QPoint(200, 250));
    QTest::mouseMove(f, QPoint(ventil.X, ventil.Y));
    QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(ventil.X, ventil.Y));
    QCOMPARE(objekte.Anzahl(), 5);
    QCOMPARE(objekte.An(4)->TypName(), "WirkPfeilObjekt");
    QVERIFY(objekte.VerweiseStimmig());
    QVERIFY(p.meldung.Eintraege.empty());
    LegeBildAb(*p.rahmen->Editor(), QStringLiteral("editor_gebaut"));
}

void EditorTest::GummibandUndRahmenAlsUeberlagerung() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowExposed(p.rahmen.get()));
    QWidget* f = Flaeche(p);
    p.sitzung->Bearbeitung().SetzeWert({100, 200}, "Rate");
    WaehleWerkzeug(p, 4);
    QTest::mousePress(f, Qt::LeftButton, {}, QPoint(100, 200));
    QTest::mouseMove(f, QPoint(300, 200));
    QImage bild = f->grab().toImage();
    // Die Gummilinie kehrt das Weiß um; außerhalb bleibt es weiß.
    QCOMPARE(bild.pixelColor(200, 200), QColor(Qt::black));
    QCOMPARE(bild.pixelColor(200, 210), QColor(Qt::white));
    LegeBildAb(*f, QStringLiteral("gummiband_pfeil"));
    QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(300, 200));
    QCOMPARE(f->grab().toImage().pixelColor(200, 200), QColor(Qt::white));

    WaehleWerkzeug(p, 6);
    QTest::mousePress(f, Qt::LeftButton, {}, QPoint(100, 200));
    QTest::mouseMove(f, QPoint(250, 150));
    QCOMPARE(f->cursor().shape(), Qt::SizeAllCursor);
    bild = f->grab().toImage();
    int schwarz = 0;
    for (int x = 230; x < 270; ++x) schwarz += bild.pixelColor(x, 135) == QColor(Qt::black);
    QVERIFY2(schwarz >= 10 && schwarz <= 30, "gepunktete Oberkante des Rahmens");
    LegeBildAb(*f, QStringLiteral("fokusrahmen"));
    QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(250, 150));
    QCOMPARE(p.sitzung->Aktuell().Objekte.An(0)->Mitte(), (Punkt{250, 150}));
    QVERIFY(f->cursor().shape() != Qt::SizeAllCursor);
}

void EditorTest::EscapeBrichtDenZugAb() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowExposed(p.rahmen.get()));
    QWidget* f = Flaeche(p);
    auto* w = p.sitzung->Bearbeitung().SetzeWert({100, 200}, "Rate");
    WaehleWerkzeug(p, 6);
    QTest::mousePress(f, Qt::LeftButton, {}, QPoint(100, 200));
    QTest::mouseMove(f, QPoint(250, 150));
    QTest::keyClick(p.rahmen->Editor()->Zeichenbereich(), Qt::Key_Escape);
    QVERIFY(!p.rahmen->Editor()->Zeichenbereich()->Maus().Zieht());
    QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(250, 150));
    QCOMPARE(w->Mitte(), (Punkt{100, 200}));
    WaehleWerkzeug(p, 2);
    QTest::mousePress(f, Qt::LeftButton, {}, QPoint(400, 200));
    QTest::keyClick(p.rahmen->Editor()->Zeichenbereich(), Qt::Key_Escape);
    QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(100, 200));
    QCOMPARE(p.sitzung->Aktuell().Objekte.Anzahl(), 1);
    // Auch ein neues Modell beendet den Zug.
    QTest::mousePress(f, Qt::LeftButton, {}, QPoint(100, 200));
    p.sitzung->Datei().Geaendert = false;
    p.rahmen->FuehreAus(befehl::Neu);
    QVERIFY(!p.rahmen->Editor()->Zeichenbereich()->Maus().Zieht());
    QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(300, 200));
    QCOMPARE(p.sitzung->Aktuell().Objekte.Anzahl(), 0);
}

// Das System schickt beim zweiten Klick Druck und Doppelklick; nur der Doppelklick zählt.
void EditorTest::DoppelklickSiehtNurDenDoppelklick() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowExposed(p.rahmen.get()));
    QWidget* f = Flaeche(p);
    const QPoint ort(120, 90);
    const auto doppelklick = [&](ulong t) {
        Sende(f, QEvent::MouseButtonPress, ort, t, Qt::LeftButton);
        Sende(f, QEvent::MouseButtonRelease, ort, t + 40, Qt::NoButton);
        Sende(f, QEvent::MouseButtonPress, ort, t + 80, Qt::LeftButton);
        Sende(f, QEvent::MouseButtonDblClick, ort, t + 80, Qt::LeftButton);
        Sende(f, QEvent::MouseButtonRelease, ort, t + 120, Qt::NoButton);
    };
    WaehleWerkzeug(p, 1);
    doppelklick(10000);
    QCOMPARE(p.sitzung->Aktuell().Objekte.Anzahl(), 1);
    QVERIFY(p.meldung.Eintraege.empty());
    // Mit dem Pfeil: der Zustandsdialog, einmal.
    WaehleWerkzeug(p, 0);
    QStringList dialoge;
    std::function<void(QWidget*)> schliesse = [&](QWidget* w) {
        dialoge << w->objectName();
        qobject_cast<QDialog*>(w)->reject();
    };
    WennModal(schliesse);
    doppelklick(20000);
    QCOMPARE(dialoge, QStringList{"ZustandDialog"});
    // Zwei Klicks mit Abstand sind zwei Klicks.
    WaehleWerkzeug(p, 3);
    Sende(f, QEvent::MouseButtonPress, {300, 90}, 30000, Qt::LeftButton);
    Sende(f, QEvent::MouseButtonRelease, {300, 90}, 30040, Qt::NoButton);
    Sende(f, QEvent::MouseButtonPress, {300, 90}, 31000, Qt::LeftButton);
    Sende(f, QEvent::MouseButtonRelease, {300, 90}, 31040, Qt::NoButton);
    QCOMPARE(p.meldung.Eintraege.size(), std::size_t{1}); // das zweite Mal liegt dort schon eins
}

void EditorTest::RechteTasteBenennt() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowExposed(p.rahmen.get()));
    auto* z = p.sitzung->Bearbeitung().SetzeZustand({100, 100}, "namenslos_1");
    p.sitzung->Datei().Geaendert = false;
    WennModal([](QWidget* w) {
        QCOMPARE(w->objectName(), QStringLiteral("NamenDialog"));
        auto* feld = w->findChild<QLineEdit*>(QStringLiteral("Id100"));
        feld->setText(QStringLiteral("Beute"));
        w->findChild<QPushButton*>(QStringLiteral("Id1"))->click();
    });
    QTest::mouseClick(Flaeche(p), Qt::RightButton, {}, QPoint(100, 100));
    QCOMPARE(z->Name, std::string("Beute"));
    QVERIFY(p.sitzung->Datei().Geaendert);
}

QTEST_MAIN(EditorTest)
#include "EditorTest.moc"
