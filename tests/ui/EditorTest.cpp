#include "Rahmenhilfe.h"

#include "app/ui/Ressourcen.h"
#include "editor/ui/ModellEditor.h"
#include "editor/ui/ModellWindow.h"
#include "editor/ui/Werkzeugbilder.h"
#include "editor/ui/Werkzeugleiste.h"
#include "model/Objekte.h"
#include "platform/ui/Systemmenue.h"

#include <QMdiArea>
#include <QMenu>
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
};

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
    QTest::mouseMove(flaeche, QPoint(50, 50));
    QCOMPARE(flaeche->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(flaeche->cursor().hotSpot(), QPoint(8, 8));
    QTest::mouseClick(p.rahmen->Editor()->Werkzeuge(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(flaeche, QPoint(60, 60));
    QCOMPARE(flaeche->cursor().shape(), Qt::ArrowCursor);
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

QTEST_MAIN(EditorTest)
#include "EditorTest.moc"
