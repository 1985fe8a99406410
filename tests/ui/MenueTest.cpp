/*
 * Runs the main window's menu bar, shortcuts, status line help and window list against a fresh
 * Rahmenprobe in each test. The tests that use keys or open menus first wait for the frame to
 * become active, because focus and shortcuts depend on it. A menu is then opened with popup, which
 * does not block, and once it is exposed the help text is read through Sichtbar. Expected menu
 * contents come from the data function, while expected help is mostly written out as text and in
 * one test looked up by number.
 */
#include "Rahmenhilfe.h"

#include "app/Statushilfe.h"
#include "app/ui/Ressourcen.h"
#include "editor/ui/ModellEditor.h"

#include "platform/ui/Systemmenue.h"

#include <QMenuBar>
#include <QMouseEvent>
#include <QtTest>

// Menü 100, Tastenkürzel, Fensterliste und die Hilfetexte der Menüauswahl.
class MenueTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this once before the first test function, so the resources are loaded before
    // any Rahmenprobe is built.
    void initTestCase() { LadeKelvoraRessourcen(); }
    void Menue100_data();
    void Menue100();
    void NurDieTastenkuerzelDerTabelle();
    void StrgF4BeendetDasProgramm();
    void StrgF4AuchAusEinemAusgabefenster();
    void Menuehilfe();
    void MenuehilfeBeiMaximiertemKind();
    void MenuehilfeNurBeiOffenemMenue();
    void Fensterliste();
};

void MenueTest::Menue100_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QStringList>("eintraege");
    // An expected entry is the command number, a space and the label with its mnemonic; "-" stands
    // for a separator.
    QTest::addRow("Datei") << 0 << "&Datei"
                           << QStringList{"24329 &Neu",
                                          "24330 &Öffnen...",
                                          "24333 &Speichern",
                                          "24334 Speichern &unter...",
                                          "-",
                                          "107 &Drucken...",
                                          "109 Drucker&installation...",
                                          "-",
                                          "24340 &Beenden\tALT+F4"};
    // The part after the tab is label text only. Strg+C is shown here, yet no such key appears in
    // the map that NurDieTastenkuerzelDerTabelle expects.
    QTest::addRow("Bearbeiten") << 1 << "&Bearbeiten" << QStringList{"24321 &Kopieren\tStrg+C"};
    QTest::addRow("Simulation") << 2 << "&Simulation" << QStringList{"402 &Starten\tF3",
                                                                     "-",
                                                                     "403 &Numerik\tF4",
                                                                     "404 &Modell Information",
                                                                     "-",
                                                                     "405 Neu &zeichnen",
                                                                     "406 &Optionen"};
    QTest::addRow("Ausgabe") << 3 << "&Ausgabe"
                             << QStringList{"302 &Zeitdiagramm\tF5", "303 &Phasendiagramm\tF6",
                                            "304 &Tabelle\tF7", "305 &Geichungen\tF8"};
    QTest::addRow("Fenster") << 4 << "&Fenster"
                             << QStringList{"24336 &Nebeneinander", "24337 &Überlappend",
                                            "24335 &Symbole anordnen", "24338 &Alle schließen"};
    QTest::addRow("Hilfe") << 5 << "&Hilfe"
                           << QStringList{"998 Inde&x\tF1", "902 &Hilfe verwenden", "-",
                                          "909 &Info über..."};
}

void MenueTest::Menue100() {
    QFETCH(int, position);
    QFETCH(QString, titel);
    QFETCH(QStringList, eintraege);
    Rahmenprobe p;
    const auto spalten = p.rahmen->menuBar()->actions();
    QCOMPARE(spalten.size(), 6);
    QAction* spalte = spalten.at(position);
    QCOMPARE(spalte->text(), titel);
    QCOMPARE(Eintraege(spalte->menu()), eintraege);
}

void MenueTest::NurDieTastenkuerzelDerTabelle() {
    Rahmenprobe p;
    QMap<QString, int> kuerzel;
    // findChildren searches recursively, so actions of menus and child windows turn up as well and
    // have to be filtered out below.
    for (QAction* a : p.rahmen->findChildren<QAction*>()) {
        if (a->shortcut().isEmpty()) continue;
        // Das Systemmenü eines Kindfensters ist Sache der Plattform.
        if (!a->data().isNull()) continue;
        // An action without this property yields 0, which matches none of the expected commands
        // and makes the comparison fail.
        kuerzel[a->shortcut().toString()] = a->property("kelvoraBefehl").toInt();
    }
    // toString without arguments gives the portable form, so the keys read "Ctrl+F4" whatever the
    // language of the system is.
    const QMap<QString, int> erwartet{
        {"Ctrl+F4", befehl::Beenden},     {"F3", befehl::Starten},        {"F4", befehl::Numerik},
        {"F5", befehl::Zeitdiagramm},     {"F6", befehl::Phasendiagramm}, {"F7", befehl::Tabelle},
        {"F8", befehl::Gleichungen}};
    QCOMPARE(kuerzel, erwartet);
    // The menu entries themselves carry no shortcut, although F3 is mapped to Starten above: the
    // keys belong to separate actions that share the command number.
    for (int id : {befehl::Neu, befehl::Beenden, befehl::Starten, befehl::Index}) QVERIFY(p.rahmen->Menuepunkt(id)->shortcut().isEmpty());

    // F4 öffnet den Numerikdialog.
    QString gesehen;
    QVERIFY(QTest::qWaitForWindowActive(p.rahmen.get()));
    // The handler must be in place before the key is sent. The check after keyClick does not wait,
    // so the dialog has to open, be seen and close within that call.
    WennModal([&](QWidget* w) {
        gesehen = w->objectName();
        w->close();
    });
    QTest::keyClick(p.rahmen.get(), Qt::Key_F4);
    QCOMPARE(gesehen, QStringLiteral("NUMERIKDIALOG"));
}

void MenueTest::StrgF4BeendetDasProgramm() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowActive(p.rahmen.get()));
    // Focus is put into the editor so that the key starts in a child window and still has to reach
    // the frame.
    p.rahmen->Editor()->widget()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    QVERIFY(!p.rahmen->isVisible());
    // Ending the program closes the frame but does not destroy the editor; it can still be reached
    // through the hidden frame.
    QVERIFY(p.rahmen->Editor() != nullptr);
    QVERIFY(QFile::exists(QString::fromStdString(p.datei)));
}

void MenueTest::StrgF4AuchAusEinemAusgabefenster() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowActive(p.rahmen.get()));
    // QPointer turns null when the window is destroyed, so the later checks can tell "deleted"
    // from "hidden" without touching a dead object.
    QPointer<Aufzeichner> kind = NeuesKind(p);
    kind->widget()->setFocus();
    // Strg+W gibt es nicht; Strg+F4 gehört dem Rahmen, auch wenn ein
    // Ausgabefenster den Fokus hat.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    // The null check has to come before isVisible, which needs a living window.
    QVERIFY(kind);
    QVERIFY(kind->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    QVERIFY(!p.rahmen->isVisible());
    QVERIFY(QFile::exists(QString::fromStdString(p.datei)));
    // Das Systemmenü schließt weiter über das Kindfenster selbst: der Editor lehnt ab.
    Systemaktion(*p.rahmen->Editor(), systembefehl::Schliessen)->trigger();
    // The frame is already hidden here, so isVisible would be false for any child. isVisibleTo
    // asks whether the editor would show if the frame did.
    QVERIFY(p.rahmen->Editor()->isVisibleTo(p.rahmen.get()));
    Systemaktion(*kind, systembefehl::Schliessen)->trigger();
    // The window is deleted from the event loop after closing, so the test polls until the pointer
    // is null.
    QTRY_VERIFY(!kind);
}

void MenueTest::Menuehilfe() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowActive(p.rahmen.get()));
    QMenu* datei = p.rahmen->menuBar()->actions().at(0)->menu();
    datei->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(datei));
    // With no entry selected yet, the open menu shows the help text of its column.
    QCOMPARE(Sichtbar(p),
             QStringLiteral("Befehle für Dateioperationen(Öffnen, Speichern, Drucken...)"));
    // setActiveAction selects an entry without triggering it, as moving through the menu would.
    datei->setActiveAction(p.rahmen->Menuepunkt(befehl::Neu));
    QCOMPARE(Sichtbar(p), QStringLiteral("Neue Datei anlegen"));
    datei->setActiveAction(p.rahmen->Menuepunkt(befehl::Beenden));
    QCOMPARE(Sichtbar(p), QStringLiteral("Anwendung beenden"));
    datei->hide();
    // The text is reset with some delay after hiding, hence the polling.
    QTRY_COMPARE(Sichtbar(p), QStringLiteral(" "));
    QCOMPARE(p.rahmen->Statuszeile()->Anzeigetext(), QStringLiteral(" "));

    QMenu* simulation = p.rahmen->menuBar()->actions().at(2)->menu();
    simulation->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(simulation));
    QCOMPARE(Sichtbar(p),
             QStringLiteral("Simulation starten, Numerikparameter und Informationeditor"));
    simulation->setActiveAction(p.rahmen->Menuepunkt(befehl::NeuZeichnen));
    // An entry without help leaves an empty string, whereas closing a menu leaves one space.
    // Sichtbar gives a space in both cases, so only Anzeigetext tells them apart.
    QCOMPARE(p.rahmen->Statuszeile()->Anzeigetext(), QString()); // Neu zeichnen: kein Text
    QCOMPARE(Sichtbar(p), QStringLiteral(" "));
    simulation->setActiveAction(p.rahmen->Menuepunkt(befehl::Numerik));
    QCOMPARE(Sichtbar(p), QStringLiteral("Numerikparameter ändern"));
    simulation->hide();

    // Systemmenü eines Kindfensters (gesperrte Einträge werden nicht ausgewählt).
    Aufzeichner* kind = NeuesKind(p);
    QMenu* system = kind->systemMenu();
    system->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(system));
    QCOMPARE(Sichtbar(p), QStringLiteral("Aktives Fenster verändern"));
    QStringList texte;
    for (QAction* a : system->actions()) {
        // Separators and disabled entries are skipped, which leaves six entries for a window in
        // its normal state.
        if (a->isSeparator() || !a->isEnabled()) continue;
        system->setActiveAction(a);
        texte << a->text() + QStringLiteral(" = ") + Sichtbar(p);
    }
    system->hide();
    QCOMPARE(texte,
             (QStringList{"&Verschieben = Aktives Kindfenster verschieben",
                          "&Größe ändern = Größe des aktiven Kindfensters verändern",
                          "Mi&nimieren = Aktives Kindfenster in Symbol wandeln",
                          "Ma&ximieren = Aktives Kindfenster auf maximale Ausdehnung vergrößern",
                          "&Schließen = Aktives Kindfenster schließen",
                          "&Nächstes = Nächstes Kindfenster aktivieren"}));
    // Maximizing enables the first entry, the one for restoring the size; it was disabled before
    // and so is missing from the list above.
    kind->showMaximized();
    system->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(system));
    system->setActiveAction(system->actions().front());
    QCOMPARE(Sichtbar(p), QStringLiteral("Vorherige Größe des aktiven Fensters wiederherstellen"));
    system->hide();
}

void MenueTest::MenuehilfeBeiMaximiertemKind() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowActive(p.rahmen.get()));
    p.rahmen->Editor()->showMaximized();
    // Lets pending layout and state events run before the frame is asked whether a child is
    // maximized.
    QApplication::processEvents();
    QVERIFY(p.rahmen->KindMaximiert());
    for (int spalte = 0; spalte < 6; ++spalte) {
        QMenu* menue = p.rahmen->menuBar()->actions().at(spalte)->menu();
        menue->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(menue));
        // The column index is also the offset of the help number: Ausgabe at 3 must show text
        // 1003. This holds only if a maximized child does not shift the columns.
        QCOMPARE(Sichtbar(p), QString::fromStdString(HilfeText(1000 + spalte)));
        menue->hide();
    }
    LegeBildAb(*p.rahmen, QStringLiteral("rahmen_maximiert"));
}

void MenueTest::MenuehilfeNurBeiOffenemMenue() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowActive(p.rahmen.get()));
    QMenuBar* leiste = p.rahmen->menuBar();
    // Sends a mouse move without a pressed button to the centre of a column. sendEvent delivers it
    // at once, so the checks can follow directly.
    auto ueber = [leiste](int spalte) {
        const QPoint mitte = leiste->actionGeometry(leiste->actions().at(spalte)).center();
        QMouseEvent bewegung(QEvent::MouseMove, mitte, leiste->mapToGlobal(mitte), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(leiste, &bewegung);
    };
    // Die Maus fährt nur über die Leiste: kein Menü, kein Text.
    ueber(2);
    ueber(0);
    QCOMPARE(Sichtbar(p), QStringLiteral(" "));
    // Empty rather than a space: no menu or column has been active yet, so there was nothing to
    // reset.
    QCOMPARE(p.rahmen->Statuszeile()->Anzeigetext(), QString());

    // Mit der Tastatur in der Leiste (Alt): die Spalte zeigt ihren Text,
    // Escape verlässt die Leiste und lässt ein Leerzeichen.
    QTest::keyClick(p.rahmen.get(), Qt::Key_Alt);
    QTRY_COMPARE(Sichtbar(p),
                 QStringLiteral("Befehle für Dateioperationen(Öffnen, Speichern, Drucken...)"));
    // From here the keys go to the bar itself, since it holds the focus until Escape.
    QTest::keyClick(leiste, Qt::Key_Right);
    QCOMPARE(Sichtbar(p), QStringLiteral("Zugriff auf Zwischenablage"));
    QTest::keyClick(leiste, Qt::Key_Escape);
    QTRY_VERIFY(!leiste->hasFocus());
    QTRY_COMPARE(p.rahmen->Statuszeile()->Anzeigetext(), QStringLiteral(" "));
}

void MenueTest::Fensterliste() {
    Rahmenprobe p;
    QVERIFY(QTest::qWaitForWindowActive(p.rahmen.get()));
    Aufzeichner* kind = NeuesKind(p);
    QMenu* fenster = p.rahmen->Fenstermenue();
    fenster->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    const auto punkte = fenster->actions();
    // Four fixed window commands, one separator and one entry for each of the two child windows.
    QCOMPARE(punkte.size(), 4 + 1 + 2);
    QVERIFY(punkte.at(4)->isSeparator());
    QCOMPARE(punkte.at(5)->text(), QStringLiteral("&1 Modell-Editor  -neu-"));
    QCOMPARE(punkte.at(6)->text(), QStringLiteral("&2 Aufzeichner"));
    // The check mark belongs to the active window, here the newly created child.
    QVERIFY(punkte.at(6)->isChecked());
    fenster->setActiveAction(punkte.at(5));
    QCOMPARE(Sichtbar(p), QStringLiteral("Dieses Fenster aktivieren"));
    fenster->hide();
    // punkte holds the actions of the first opening, so it must be used before the menu is opened
    // again and its list is rebuilt.
    punkte.at(5)->trigger();
    QCOMPARE(p.rahmen->Arbeitsbereich()->activeSubWindow(), p.rahmen->Editor());
    Q_UNUSED(kind);
    // Ein zweites Öffnen baut die Liste neu, ohne Doppel.
    fenster->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    // Again 4 + 1 + 2. If the windows were merely appended, there would be at least 9.
    QCOMPARE(fenster->actions().size(), 7);
    fenster->hide();
}

QTEST_MAIN(MenueTest)
#include "MenueTest.moc"
