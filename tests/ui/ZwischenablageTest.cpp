// Kopieren als Bild: Diagramme und der sichtbare Teil des Editors kommen in genau
// ihrer Klientgröße in die Zwischenablage, so wie sie zu sehen sind.

#include "Rahmenhilfe.h"

#include "app/ui/Ressourcen.h"
#include "editor/ui/ModellEditor.h"
#include "editor/ui/ModellWindow.h"
#include "model/Objekte.h"
#include "output/ui/XTWindow.h"

#include <QClipboard>
#include <QImage>
#include <QtTest>

namespace {

// Both sides of a comparison need the same pixel format, hence RGB32. Without an image on the
// clipboard the result is a null image, and the size checks fail.
QImage Ablagebild() {
    return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Each test prepares a window, makes it the active one, empties the clipboard and runs the copy
// command. The command is given no window, so activation decides what is copied.
class ZwischenablageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { LadeKelvoraRessourcen(); }
    void DiagrammInKlientgroesse_data();
    void DiagrammInKlientgroesse();
    void EditorNurSichtbarerTeil();
};

void ZwischenablageTest::DiagrammInKlientgroesse_data() {
    QTest::addColumn<bool>("phase");
    QTest::addRow("Zeitdiagramm") << false;
    QTest::addRow("Phasendiagramm") << true;
}

void ZwischenablageTest::DiagrammInKlientgroesse() {
    QFETCH(bool, phase);
    Rahmenprobe p;
    XTWindow* fenster =
        phase ? new XPhasWindow(QStringLiteral("Phasendiagramm - x"))
              : new XTWindow(QStringLiteral("Zeitdiagramm - x"), true, true, true, false);
    p.rahmen->Arbeitsbereich()->addSubWindow(fenster);
    p.rahmen->NeuesKindfenster(fenster);
    fenster->show();
    // Adds the difference between wanted and present client size to the outer size, so the border
    // is kept: 420 wide outside with 410 inside becomes 410 outside and 400 inside.
    fenster->resize(fenster->size() + QSize(400, 250) - fenster->Flaeche()->size());
    QCOMPARE(fenster->Flaeche()->size(), QSize(400, 250));
    p.rahmen->Arbeitsbereich()->setActiveSubWindow(fenster);
    fenster->Diagrammbild().SetzeAchsentitel("Zeit", "Bestand");

    // Clearing first keeps an earlier picture from passing as the result.
    QGuiApplication::clipboard()->clear();
    p.rahmen->FuehreAus(befehl::Kopieren);
    const QImage bild = Ablagebild();
    QCOMPARE(bild.size(), QSize(400, 250));
    QCOMPARE(bild, fenster->Flaeche()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    QVERIFY(p.meldung.Eintraege.empty());
}

void ZwischenablageTest::EditorNurSichtbarerTeil() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowExposed(p.rahmen.get()));
    auto* zustand = p.sitzung->Aktuell().Objekte.Einfuegen(
        std::make_unique<ZustandObjekt>(300, 200, "Bestand"));
    const Kasten k = zustand->HoleRechteck();
    ModellEditor* editor = p.rahmen->Editor();
    ModellWindow* bereich = editor->Zeichenbereich();
    bereich->RolleZu(10, 5); // 150 und 75 Modellpunkte
    p.rahmen->Arbeitsbereich()->setActiveSubWindow(editor);

    QGuiApplication::clipboard()->clear();
    p.rahmen->FuehreAus(befehl::Kopieren);
    const QImage bild = Ablagebild();
    QCOMPARE(bild.size(), bereich->viewport()->size());
    // Scrolling shifts the picture by the scrolled distance: a left edge at 280 would show at 130.
    QCOMPARE(ErstesBlau(bild), QPoint(k.Links - 150, k.Oben - 75));
}

QTEST_MAIN(ZwischenablageTest)
#include "ZwischenablageTest.moc"
