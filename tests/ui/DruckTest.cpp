// Drucken im Rahmen: jede Fensterart in eine PDF-Datei (Seiten, Format, Maße,
// Titel), Druck- und Abbruchdialog, Seitenbereich und Kopien, die Fehlerbox und die
// Druckereinrichtung. Geprüft wird an der gedruckten Datei selbst (pdfinfo,
// pdftoppm). Läuft auch unter Xvfb (Bilder der Dialoge und der gedruckten Seiten).

#include "Rahmenhilfe.h"

#include "app/ui/Abbruchdialog.h"
#include "app/ui/Berichtsfenster.h"
#include "app/ui/Druckdialog.h"
#include "app/ui/Druckereinrichtung.h"
#include "app/ui/QtDrucker.h"
#include "app/ui/Ressourcen.h"
#include "app/ui/Seiteneinrichtung.h"
#include "editor/ui/ModellEditor.h"
#include "model/Objekte.h"
#include "output/Zeilenausdruck.h"
#include "output/ui/GleichungWindow.h"
#include "output/ui/TabelleWindow.h"
#include "output/ui/XTWindow.h"
#include "platform/ui/QtZeichenflaeche.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// Was pdfinfo über eine Datei sagt.
struct PdfAngaben {
    // Stays 0 when pdfinfo fails or prints no page line, so a comparison with an expected count of
    // 1 or more fails instead of passing by accident.
    int Seiten = 0;
    // Width first, then height, converted from the points that pdfinfo reports.
    QSizeF FormatMm;
    QString Titel;
};

// Runs a program to its end and returns its standard output. An empty result means either a
// failure or a tool that prints nothing, such as pdftoppm, so its callers judge success by the
// file it should have written.
QString Werkzeug(const QString& name, const QStringList& argumente) {
    QProcess p;
    p.start(name, argumente);
    // waitForFinished is false after 60 seconds and also when the program cannot be started; a
    // crash or a non-zero exit code counts as failure too.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Fills only the fields whose line occurs in the output. If pdfinfo fails, splitting the empty
// text gives one empty line, no prefix matches and the defaults remain.
PdfAngaben Pdf(const QString& datei) {
    PdfAngaben a;
    for (const QString& zeile : Werkzeug(QStringLiteral("pdfinfo"), {datei}).split('\n')) {
        // Takes everything after the first colon, so a title that contains a colon itself survives
        // whole: "Title: Bericht: Räuber.xmile" gives "Bericht: Räuber.xmile".
        const QString wert = zeile.section(':', 1).trimmed();
        if (zeile.startsWith(QLatin1String("Pages:"))) a.Seiten = wert.toInt();
        if (zeile.startsWith(QLatin1String("Title:"))) a.Titel = wert;
        if (zeile.startsWith(QLatin1String("Page size:"))) {
            const QStringList teile = wert.split(' ', Qt::SkipEmptyParts); // b x h pts
            // "595 x 842 pts" splits into 595, x, 842, pts, hence the indexes 0 and 2. 595 * 25.4
            // / 72 is 209.9 mm, which is why the tests round before they compare. A missing part
            // counts as 0.
            a.FormatMm = QSizeF(teile.value(0).toDouble(), teile.value(2).toDouble()) * 25.4 / 72;
        }
    }
    return a;
}

// Seite seite bei 10 Pixeln je Millimeter, ohne Kantenglättung.
QImage Seitenbild(const QString& datei, int seite) {
    // The image lies beside the PDF, and every call for the same PDF overwrites it. That does no
    // harm to earlier results, because each QImage is already loaded by then.
    const QString stamm = datei + QStringLiteral(".seite");
    // 254 pixels per inch are 10 per millimetre. Without -singlefile pdftoppm would append the
    // page number to the name, and the fixed name read below would not exist.
    Werkzeug(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-aa"),
              QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
              QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(seite),
              QStringLiteral("-l"), QString::number(seite), QStringLiteral("-png"), datei, stamm});
    // A null image if the page could not be rendered; Tinte then finds an empty outline.
    return QImage(stamm + QStringLiteral(".png"));
}

// Umriss alles Gedruckten (Pixel, die nicht weiß sind).
QRect Tinte(const QImage& bild) {
    // Starts as a null rectangle, which |= treats as absent, so the first inked pixel becomes the
    // outline by itself. A blank page returns it unchanged, and isEmpty() is true. The comparison
    // is with pure white, so a smoothed edge would widen the result.
    QRect umriss;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) != Qt::white) umriss |= QRect(x, y, 1, 1);
    return umriss;
}

// Die Seiten auch als Bilder für den Blick eines Menschen.
void LegeSeitenAb(const QString& datei, const QString& name) {
    // Without this environment variable nothing is written, and the tests run the same either way.
    const QByteArray ziel = qgetenv("KELVORA_ARTEFAKTE");
    if (ziel.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(ziel));
    Werkzeug(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), datei,
              QString::fromLocal8Bit(ziel) + '/' + name});
}

// Die linke obere Ecke des bedruckbaren Bereichs auf dem Seitenbild (Pixel).
QPoint Druckecke() {
    // Asks a fresh PDF printer with A4 paper and otherwise default settings for its margins. The
    // result fits only printouts made with the same paper, orientation and margins. A margin of 5
    // mm would give pixel 50.
    QPrinter geraet(QPrinter::HighResolution);
    geraet.setOutputFormat(QPrinter::PdfFormat);
    geraet.setPageSize(QPageSize(QPageSize::A4));
    const QRectF innen = geraet.pageLayout().paintRect(QPageLayout::Millimeter);
    return (innen.topLeft() * 10).toPoint();
}

// Ein Rahmen, der in PDF-Dateien des Testverzeichnisses druckt und sich merkt,
// welche Dialoge erscheinen.
struct Druckprobe : Rahmenprobe {
    // Installs the hooks first and then selects the PDF printer through the real setup command, so
    // every test starts with output going to a file.
    Druckprobe() {
        // A test that sets druckdialog takes over completely and has to close the dialog itself;
        // otherwise the dialog is accepted with its preset values.
        drucker().VorDemDruckdialog = [this](Druckdialog& d) {
            druckdialoge << d.windowTitle();
            if (druckdialog)
                druckdialog(d);
            else
                QMetaObject::invokeMethod(&d, &QDialog::accept, Qt::QueuedConnection);
        };
        drucker().Zwischendurch = [this](Abbruchdialog& d) {
            // Joins the three text lines of the dialog into one string, for example "Modell|auf
            // dem PDF-Datei Drucker|verbunden mit" followed by the path.
            const QString zeilen = static_cast<QLabel*>(d.Element(101))->text() + '|' +
                                   static_cast<QLabel*>(d.Element(102))->text() + '|' +
                                   static_cast<QLabel*>(d.Element(103))->text();
            // Repeated calls with the same text leave one entry, so a test can compare the list
            // without knowing how often the hook runs. The callback below still runs on every call
            // and can count them.
            if (!abbruchdialoge.contains(zeilen)) abbruchdialoge << zeilen;
            if (zwischendurch) zwischendurch(d);
        };
        // Auch wo Drucker eingerichtet sind: die PDF-Datei, der letzte Eintrag.
        drucker().VorDerEinrichtung = [](Druckereinrichtung& d) {
            auto* liste = static_cast<QListWidget*>(d.Element(1136));
            liste->setCurrentRow(liste->count() - 1);
            // Queued, so accept() runs when events are processed again and not while the hook is
            // still at work.
            QMetaObject::invokeMethod(&d, &QDialog::accept, Qt::QueuedConnection);
        };
        rahmen->FuehreAus(befehl::Druckerinstallation);
        // Removed after the command has returned, so a later setup dialog is not accepted
        // automatically and a test can install its own hook.
        drucker().VorDerEinrichtung = nullptr;
        QVERIFY(drucker().Gewaehlt().Pdf);
    }
    QtDrucker& drucker() { return rahmen->Druckerobjekt(); }

    // Druckt das aktive Fenster in name; liefert den Pfad.
    QString Drucke(const QString& name) {
        // The answer has to be waiting before the command runs, because the file question comes up
        // during it. If printing stops before that question, the answer remains queued and the
        // test must clear it. The path is returned whether or not a file was made.
        dateien.Antworte({true, verzeichnis.path().toStdString(), name.toStdString()});
        rahmen->FuehreAus(befehl::Drucken);
        return verzeichnis.filePath(name);
    }
    // The workspace becomes the parent of the window and deletes it, so callers pass a plain new
    // and keep only a borrowed pointer. Activation comes last because printing and copying act on
    // the active window.
    void Zeige(QMdiSubWindow* fenster) {
        rahmen->Arbeitsbereich()->addSubWindow(fenster);
        rahmen->NeuesKindfenster(fenster);
        fenster->show();
        rahmen->Arbeitsbereich()->setActiveSubWindow(fenster);
    }

    QStringList druckdialoge;
    QStringList abbruchdialoge;
    std::function<void(Druckdialog&)> druckdialog;
    std::function<void(Abbruchdialog&)> zwischendurch;
};

// Eine Tabelle mit genau so vielen Zeilen (Kopf und Trennlinie eingeschlossen).
void FuelleTabelle(TabelleWindow& tabelle, int zeilen) {
    ObjektListe objekte;
    NumerikParameter numerik;
    Laufstand lauf{objekte, numerik};
    tabelle.TabelleLeeren();
    tabelle.Tabellenkopf(lauf);
    // Counts the lines already stored, not the rounds, so the heading is part of the total: with 2
    // heading lines and zeilen = 50 the loop adds 48 rows. The check afterwards catches a heading
    // longer than the target or a row that takes several lines.
    for (int i = 0; static_cast<int>(tabelle.Zeilen().Anzahl()) < zeilen; ++i) {
        lauf.Zeit = i;
        tabelle.Tabellenzeile(lauf);
    }
    QCOMPARE(static_cast<int>(tabelle.Zeilen().Anzahl()), zeilen);
}

// So viele Zeilen fasst eine Seite des Druckers.
int ZeilenJeSeite(QtDrucker& drucker) {
    // Lets the printing class do the calculation itself with the printer's current page, so the
    // tests hold no line count of their own that depends on font or paper. An empty store is
    // enough, since only the page measure is asked for.
    Zeilenspeicher leer;
    Zeilenausdruck ausdruck("Wertetabelle", leer);
    // The tiny image only gives the painter a device; nothing is read from it. It is declared
    // before the painter because it must outlive it.
    QImage probe(8, 8, QImage::Format_RGB32);
    QPainter maler(&probe);
    QtZeichenflaeche f(maler);
    ausdruck.SetzeDruckparameter(f, drucker.Seite(ausdruck.Einheit()));
    return ausdruck.ZeilenJeSeite();
}

} // namespace

// Holds no state: each test builds its own Druckprobe, so hooks, queued answers and windows do not
// carry over from one test to the next.
class DruckTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void ModellInViertelmillimetern();
    void DiagrammeOhneDruckdialog_data();
    void DiagrammeOhneDruckdialog();
    void TabelleSeitenweise_data();
    void TabelleSeitenweise();
    void GleichungenMitDruckdialog();
    void BerichtDruckenUndKopieren();
    void SeitenbereichUndKopien();
    void AbbrechenUndFehler();
    void Einrichtung();
};

void DruckTest::initTestCase() {
    LadeKelvoraRessourcen();
    // Without these programs Werkzeug would return empty text and the tests would fail with
    // misleading comparisons. A failure in initTestCase keeps Qt Test from running the other
    // tests.
    for (const char* werkzeug : {"pdfinfo", "pdftoppm", "pdftotext"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(werkzeug)).isEmpty())
            QFAIL("pdfinfo, pdftoppm und pdftotext fehlen (Paket poppler-utils)");
}

void DruckTest::ModellInViertelmillimetern() {
    Druckprobe p;
    ObjektListe& objekte = p.sitzung->Aktuell().Objekte;
    // Zwei Zustände ohne Namen in den Ecken von 400 × 300 Modellpunkten, dazwischen
    // eine Größe mit Namen.
    for (Kasten ecke : {Kasten{0, 0, 80, 60}, Kasten{320, 240, 400, 300}}) {
        // The list owns the object; the returned pointer is used only to replace its rectangle
        // with the exact corner box.
        auto* zustand = objekte.Einfuegen(std::make_unique<ZustandObjekt>(0, 0, ""));
        zustand->Rechteck = ecke;
        zustand->Definiert = true;
    }
    objekte.Einfuegen(std::make_unique<WertObjekt>(200, 150, "Rate"));
    // The print command takes the active window, so the editor has to be in front.
    p.rahmen->Arbeitsbereich()->setActiveSubWindow(p.rahmen->Editor());

    const QString datei = p.Drucke(QStringLiteral("modell.pdf"));
    QVERIFY(p.meldung.Eintraege.empty());
    QVERIFY(p.druckdialoge.isEmpty()); // das Modell druckt ohne Druckdialog
    QCOMPARE(p.abbruchdialoge,
             QStringList{"Modell|auf dem PDF-Datei Drucker|verbunden mit " + datei});
    // The name offered in the file dialog comes from the document title, not from the answer
    // "modell.pdf".
    QCOMPARE(p.dateien.Aufrufe.back().NameVorher, std::string("Modell.pdf"));
    const PdfAngaben pdf = Pdf(datei);
    QCOMPARE(pdf.Seiten, 1);
    QCOMPARE(pdf.Titel, QStringLiteral("Modell"));
    QCOMPARE(qRound(pdf.FormatMm.width()), 210);
    QCOMPARE(qRound(pdf.FormatMm.height()), 297);

    // 100 mm × 75 mm ab der Ecke des bedruckbaren Bereichs (10 Pixel je mm).
    const QRect tinte = Tinte(Seitenbild(datei, 1));
    // 400 model points of a quarter millimetre are 100 mm, or 1000 pixels; 300 points are 750
    // pixels. The tolerances allow 0.1 mm for the position and 0.3 mm for the size.
    const QPoint ecke = Druckecke();
    QVERIFY2(std::abs(tinte.left() - ecke.x()) <= 1 && std::abs(tinte.top() - ecke.y()) <= 1,
             qPrintable(QStringLiteral("Ecke %1,%2").arg(tinte.left()).arg(tinte.top())));
    QVERIFY2(std::abs(tinte.width() - 1000) <= 3 && std::abs(tinte.height() - 750) <= 3,
             qPrintable(QStringLiteral("%1 × %2").arg(tinte.width()).arg(tinte.height())));
    LegeSeitenAb(datei, QStringLiteral("druck_modell"));
}

void DruckTest::DiagrammeOhneDruckdialog_data() {
    QTest::addColumn<bool>("phase");
    QTest::addRow("Zeitdiagramm") << false;
    QTest::addRow("Phasendiagramm") << true;
}

void DruckTest::DiagrammeOhneDruckdialog() {
    QFETCH(bool, phase);
    Druckprobe p;
    // XPhasWindow is handled as an XTWindow, so both rows go through the same steps and
    // expectations.
    XTWindow* fenster =
        phase ? new XPhasWindow(QStringLiteral("Phasendiagramm - x"))
              : new XTWindow(QStringLiteral("Zeitdiagramm - x"), true, true, true, false);
    p.Zeige(fenster);
    Diagrammfenster& bild = fenster->Diagrammbild();
    // No curve is added; the axes and their labels alone have to fill the frame checked below.
    bild.SetzeAchsentitel("Zeit", "Bestand");
    bild.SetzeSkalierung(0, 100, 0, 50);

    const QString datei = p.Drucke(QStringLiteral("diagramm.pdf"));
    QVERIFY(p.meldung.Eintraege.empty());
    QVERIFY(p.druckdialoge.isEmpty());
    const PdfAngaben pdf = Pdf(datei);
    QCOMPARE(pdf.Seiten, 1);
    QCOMPARE(pdf.Titel, QStringLiteral("Zeitkurve")); // auch beim Phasendiagramm

    // Drei Viertel der Breite, ein Drittel der Höhe, 20 mm vom Rand des Bereichs.
    const QRect tinte = Tinte(Seitenbild(datei, 1));
    const QPoint ecke = Druckecke();
    const Druckseite seite = p.drucker().Seite(100); // 0,1 mm = 1 Pixel
    // Seite(100) counts in tenths of a millimetre, so its numbers serve as pixels without
    // conversion. A printable width of 1900 gives 1900 - 475 = 1425 pixels for the frame.
    const QRect kasten(ecke + QPoint(200, 200),
                       QSize(seite.Breite - seite.Breite / 4, seite.Hoehe / 3));
    QVERIFY2(kasten.adjusted(-2, -2, 2, 2).contains(tinte),
             qPrintable(QStringLiteral("Tinte %1,%2 %3×%4")
                            .arg(tinte.left())
                            .arg(tinte.top())
                            .arg(tinte.width())
                            .arg(tinte.height())));
    // The containment check alone would also accept a picture that is far too small, so the ink
    // must reach over nine tenths of the frame in both directions.
    QVERIFY(tinte.width() > kasten.width() * 9 / 10 && tinte.height() > kasten.height() * 9 / 10);
    LegeSeitenAb(datei, phase ? QStringLiteral("druck_phasendiagramm")
                              : QStringLiteral("druck_zeitdiagramm"));
}

void DruckTest::TabelleSeitenweise_data() {
    QTest::addColumn<int>("mehr"); // Zeilen über eine volle Seite hinaus
    QTest::addColumn<int>("seiten");
    // With 50 lines to a page the rows give 50, 51 and 100 lines. The first and last make sure
    // that an exactly filled page brings no blank page after it.
    QTest::addRow("genau eine Seite") << 0 << 1;
    QTest::addRow("eine Zeile mehr") << 1 << 2;
    QTest::addRow("zwei volle Seiten") << -1 << 2; // mehr = -1: zweimal voll
}

void DruckTest::TabelleSeitenweise() {
    QFETCH(int, mehr);
    QFETCH(int, seiten);
    Druckprobe p;
    std::int16_t stellen = 2;
    auto* tabelle = new TabelleWindow(QStringLiteral("Tabelle - x"), stellen, p.meldung);
    p.Zeige(tabelle);
    const int jeSeite = ZeilenJeSeite(p.drucker());
    // Guards the rows below against a degenerate page measure, which would make their line counts
    // meaningless.
    QVERIFY(jeSeite > 20);
    FuelleTabelle(*tabelle, mehr < 0 ? 2 * jeSeite : jeSeite + mehr);
    int angeboten = 0;
    p.druckdialog = [&](Druckdialog& d) {
        QMetaObject::invokeMethod(&d, &QDialog::accept, Qt::QueuedConnection);
        // Read while the hook is still running, before the queued accept() can close the dialog.
        // The maximum of the "to" field is the number of pages the printout offers.
        angeboten = static_cast<QSpinBox*>(d.Element(1153))->maximum();
    };

    const QString datei = p.Drucke(QStringLiteral("tabelle.pdf"));
    QVERIFY(p.meldung.Eintraege.empty());
    QCOMPARE(p.druckdialoge, QStringList{"Drucken"});
    QCOMPARE(angeboten, seiten);
    const PdfAngaben pdf = Pdf(datei);
    QCOMPARE(pdf.Seiten, seiten);
    QCOMPARE(pdf.Titel, QStringLiteral("Wertetabelle"));
    // Die letzte Zeile steht auf der letzten Seite, und nur dort.
    const QString letzte =
        Werkzeug(QStringLiteral("pdftotext"),
                 {QStringLiteral("-f"), QString::number(seiten), QStringLiteral("-l"),
                  QString::number(seiten), datei, QStringLiteral("-")});
    const QString zuletzt =
        QString::fromStdString(std::string(tabelle->Zeilen().Text(tabelle->Zeilen().Anzahl() - 1)))
            .trimmed();
    QVERIFY2(letzte.contains(zuletzt), qPrintable(zuletzt));
    if (mehr == 0) LegeSeitenAb(datei, QStringLiteral("druck_tabelle"));

    // Eine leere Tabelle druckt eine leere Seite.
    tabelle->TabelleLeeren();
    const QString leer = p.Drucke(QStringLiteral("leer.pdf"));
    // The page count comes first because an unreadable file would also give an empty outline.
    QCOMPARE(Pdf(leer).Seiten, 1);
    QVERIFY(Tinte(Seitenbild(leer, 1)).isEmpty());
}

void DruckTest::GleichungenMitDruckdialog() {
    Druckprobe p;
    // Loaded before the window is built, since the window receives the object list of the current
    // model.
    p.rahmen->LadeBeimStart(KELVORA_QUELLEN "/examples/raeuber_beute.dyn");
    auto* fenster = new GleichungWindow(QStringLiteral("Gleichungen - x"),
                                        p.sitzung->Aktuell().Objekte, p.meldung);
    p.Zeige(fenster);
    p.druckdialog = [](Druckdialog& d) {
        // Runs once the dialog's event loop is going, so the controls are checked and pictured
        // while it is open.
        QTimer::singleShot(0, &d, [&d] {
            // A failed QCOMPARE or QVERIFY returns from this lambda at once. The guard still
            // accepts the dialog then; otherwise it would stay open and the test would hang.
            const auto ende = qScopeGuard([&d] { d.accept(); });
            QCOMPARE(static_cast<QLabel*>(d.Element(102))->text(),
                     QStringLiteral("PDF-Datei auf DATEI:"));
            QVERIFY(static_cast<QRadioButton*>(d.Element(1056))->isChecked());
            QVERIFY(!d.Element(1057)->isEnabled()); // keine Auswahl
            LegeBildAb(d, QStringLiteral("druckdialog"));
        });
    };
    const QString datei = p.Drucke(QStringLiteral("gleichungen.pdf"));
    QVERIFY(p.meldung.Eintraege.empty());
    QCOMPARE(p.druckdialoge, QStringList{"Drucken"});
    const PdfAngaben pdf = Pdf(datei);
    QCOMPARE(pdf.Seiten, 1);
    QCOMPARE(pdf.Titel, QStringLiteral("Gleichungen"));
    const QString text = Werkzeug(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")});
    QVERIFY(text.contains(QStringLiteral("Zustandsänderungen")));
    LegeSeitenAb(datei, QStringLiteral("druck_gleichungen"));

    // Abbruch im Druckdialog: keine Datei, keine Frage nach ihr, keine Meldung.
    const std::size_t gefragt = p.dateien.Aufrufe.size();
    p.druckdialog = [](Druckdialog& d) {
        QMetaObject::invokeMethod(&d, &QDialog::reject, Qt::QueuedConnection);
    };
    QVERIFY(!QFile::exists(p.Drucke(QStringLiteral("nichts.pdf"))));
    QCOMPARE(p.dateien.Aufrufe.size(), gefragt);
    // Drucke queued an answer that nobody asked for; left in place, it would go to the next file
    // question.
    p.dateien.Antworten.clear();
    QVERIFY(p.meldung.Eintraege.empty());
}

// Der Bericht einer XMILE-Übernahme: gedruckt mit "->" statt des Pfeils, kopiert
// ohne Verlust an Zeichen, jede Zeile mit "\r\n".
void DruckTest::BerichtDruckenUndKopieren() {
    Druckprobe p;
    const QString text = QStringLiteral("Import aus XMILE\n»predation« → Fluss predation");
    p.Zeige(new Berichtsfenster(QStringLiteral("Bericht: Räuber.xmile"), text, p.meldung));
    const QString datei = p.Drucke(QStringLiteral("bericht.pdf"));
    QVERIFY(p.meldung.Eintraege.empty());
    QCOMPARE(p.druckdialoge, QStringList{"Drucken"});
    QCOMPARE(Pdf(datei).Seiten, 1);
    QCOMPARE(Pdf(datei).Titel, QStringLiteral("Bericht: Räuber.xmile"));
    const QString gedruckt = Werkzeug(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")});
    QVERIFY2(gedruckt.contains(QStringLiteral("»predation« -> Fluss predation")),
             qPrintable(gedruckt));

    // Emptied first, so that old clipboard content cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    p.rahmen->FuehreAus(befehl::Kopieren);
    // The source text has no line break at its end, yet the copy ends with "\r\n" after its last
    // line as well.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Import aus XMILE\r\n»predation« → Fluss predation\r\n"));
}

void DruckTest::SeitenbereichUndKopien() {
    Druckprobe p;
    std::int16_t stellen = 2;
    auto* tabelle = new TabelleWindow(QStringLiteral("Tabelle - x"), stellen, p.meldung);
    p.Zeige(tabelle);
    const int jeSeite = ZeilenJeSeite(p.drucker());
    // Exactly three full pages, so the "to" field must already show 3 and only "from" has to be
    // typed.
    FuelleTabelle(*tabelle, 3 * jeSeite);
    // Von Seite 2 (eingetippt: das wählt "Seiten") bis 3, zwei Kopien, nicht sortiert.
    p.druckdialog = [](Druckdialog& d) {
        QTimer::singleShot(0, &d, [&d] {
            const auto ende = qScopeGuard([&d] { d.accept(); });
            auto* von = static_cast<QSpinBox*>(d.Element(1152));
            QCOMPARE(static_cast<QSpinBox*>(d.Element(1153))->value(), 3);
            // End and Backspace delete the last digit, which clears the field as long as its
            // preset has one digit. Real key presses are used because typing is what switches the
            // choice to "Seiten".
            QTest::keyClick(von, Qt::Key_End);
            QTest::keyClick(von, Qt::Key_Backspace);
            QTest::keyClicks(von, QStringLiteral("2"));
            QVERIFY(static_cast<QRadioButton*>(d.Element(1058))->isChecked());
            QTest::keyClick(d.Element(1154), Qt::Key_End);
            QTest::keyClick(d.Element(1154), Qt::Key_Backspace);
            QTest::keyClicks(d.Element(1154), QStringLiteral("2"));
            // Unsorted copies repeat each page directly. Sorted ones would come out as 2, 3, 2, 3
            // and fail the image comparisons below.
            static_cast<QCheckBox*>(d.Element(1041))->setChecked(false);
        });
    };
    const QString datei = p.Drucke(QStringLiteral("bereich.pdf"));
    QVERIFY(p.meldung.Eintraege.empty());
    QCOMPARE(Pdf(datei).Seiten, 4);
    // Blätter: Seite 2, 2, 3, 3.
    const QImage zwei = Seitenbild(datei, 1);
    QCOMPARE(Seitenbild(datei, 2), zwei);
    QCOMPARE(Seitenbild(datei, 4), Seitenbild(datei, 3));
    // Keeps the two equalities above from holding merely because all the sheets look alike.
    QVERIFY(Seitenbild(datei, 3) != zwei);
    const auto blatt = [&](int nr) {
        return Werkzeug(QStringLiteral("pdftotext"),
                        {QStringLiteral("-f"), QString::number(nr), QStringLiteral("-l"),
                         QString::number(nr), datei, QStringLiteral("-")});
    };
    const auto zeile = [&](int k) {
        return QString::fromStdString(
                   std::string(tabelle->Zeilen().Text(static_cast<std::size_t>(k))))
            .trimmed();
    };
    QVERIFY(blatt(1).trimmed().startsWith(zeile(jeSeite)));
    QVERIFY(blatt(3).trimmed().startsWith(zeile(2 * jeSeite)));
}

void DruckTest::AbbrechenUndFehler() {
    Druckprobe p;
    std::int16_t stellen = 2;
    auto* tabelle = new TabelleWindow(QStringLiteral("Tabelle - x"), stellen, p.meldung);
    p.Zeige(tabelle);
    // Three pages give the cancel dialog enough calls for the click on the third one.
    FuelleTabelle(*tabelle, 3 * ZeilenJeSeite(p.drucker()));

    // Eine alte Datei gleichen Namens: erst die Frage, dann bleibt sie beim Abbruch.
    QFile alt(p.verzeichnis.filePath(QStringLiteral("tabelle.pdf")));
    QVERIFY(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    // Closing writes the content to disk, so it is there when printing finds the file.
    alt.close();
    int gesehen = 0;
    // The first call takes the picture; the third presses the cancel button, after the job has
    // already passed through the hook twice.
    p.zwischendurch = [&](Abbruchdialog& d) {
        if (++gesehen == 1) LegeBildAb(d, QStringLiteral("abbruchdialog"));
        if (gesehen == 3) static_cast<QAbstractButton*>(d.Element(2))->click();
    };
    // Answers the question about replacing the file. It has to be queued before printing, and that
    // question is then entry 0 of the messages, with the error box as entry 1.
    p.meldung.Antworte(MeldungAntwort::Ja);
    p.Drucke(QStringLiteral("tabelle.pdf"));
    QCOMPARE(p.meldung.Eintraege.size(), std::size_t{2});
    QCOMPARE(p.meldung.Eintraege[0].Symbol, MeldungSymbol::Frage);
    const auto& box = p.meldung.Eintraege[1];
    QCOMPARE(box.Text, std::string("'Wertetabelle' wurde nicht gedruckt. Srucken abgebrochen.."));
    QCOMPARE(box.Titel, std::string("Drucker Fehler"));
    QCOMPARE(box.Symbol, MeldungSymbol::Stopp);
    QVERIFY(alt.open(QIODevice::ReadOnly));
    QCOMPARE(alt.readAll(), QByteArray("alt"));
    alt.close();
    // The pattern ends in a star so that it also catches leftovers with an added suffix.
    // Seitenbild must not be called before this check, as its image name would match too.
    QCOMPARE(QDir(p.verzeichnis.path()).entryList({QStringLiteral("*.pdf*")}),
             QStringList{"tabelle.pdf"});

    // Nein zum Ersetzen: kein Auftrag, keine Fehlerbox.
    gesehen = 0;
    p.meldung.Eintraege.clear();
    p.meldung.Antworte(MeldungAntwort::Nein);
    p.Drucke(QStringLiteral("tabelle.pdf"));
    QCOMPARE(p.meldung.Eintraege.size(), std::size_t{1});
    // The cancel dialog's hook never ran, so refusing the replacement ends the command before any
    // job starts.
    QCOMPARE(gesehen, 0);
    // Taken away so that the click on the third call cannot turn the next error into a
    // cancellation.
    p.zwischendurch = nullptr;

    // Eine Datei, die sich nicht anlegen lässt: "Fehler während des Druckens.".
    p.meldung.Eintraege.clear();
    // The folder "fehlt" does not exist, so the file cannot be created. No replacement question
    // comes up either, which leaves the error box as the only message.
    p.dateien.Antworte({true, p.verzeichnis.path().toStdString(), "fehlt/tabelle.pdf"});
    p.rahmen->FuehreAus(befehl::Drucken);
    QCOMPARE(p.meldung.Eintraege.size(), std::size_t{1});
    QCOMPARE(p.meldung.Eintraege[0].Text,
             std::string("'Wertetabelle' wurde nicht gedruckt. Fehler während des Druckens.."));
}

void DruckTest::Einrichtung() {
    Druckprobe p;
    QStringList angeboten;
    p.drucker().VorDerEinrichtung = [&](Druckereinrichtung& d) {
        QTimer::singleShot(0, &d, [&] {
            const auto ende = qScopeGuard([&d] { d.accept(); });
            QCOMPARE(d.windowTitle(), QStringLiteral("Druckereinrichtung"));
            auto* liste = static_cast<QListWidget*>(d.Element(1136));
            for (int i = 0; i < liste->count(); ++i) angeboten << liste->item(i)->text();
            // The last entry is still selected because Druckprobe chose it in its constructor.
            QCOMPARE(d.Gewaehlt(), liste->count() - 1);
            QCOMPARE(static_cast<QAbstractButton*>(d.Element(1024))->text(),
                     QStringLiteral("&Einrichten..."));
            LegeBildAb(d, QStringLiteral("druckereinrichtung"));
            // "&Einrichten..." öffnet die Seiteneinrichtung; Querformat gewählt.
            static_cast<QAbstractButton*>(d.Element(1024))->click();
        });
    };
    // Has to be in place before the command runs, since the page setup opens from within the
    // printer setup.
    p.drucker().VorDerSeiteneinrichtung = [](Seiteneinrichtung& s) {
        QTimer::singleShot(0, &s, [&s] {
            const auto ende = qScopeGuard([&s] { s.accept(); });
            QCOMPARE(s.windowTitle(), QStringLiteral("Einrichten: PDF-Datei auf DATEI:"));
            QVERIFY(static_cast<QRadioButton*>(s.Element(1056))->isChecked());
            // Moves the choice from the preset upright format to landscape; accepting the dialog
            // then makes it the printer's setting.
            static_cast<QRadioButton*>(s.Element(1057))->click();
            LegeBildAb(s, QStringLiteral("seiteneinrichtung"));
        });
    };
    p.rahmen->FuehreAus(befehl::Druckerinstallation);
    QVERIFY(!angeboten.isEmpty());
    QCOMPARE(angeboten.back(), QStringLiteral("PDF-Datei auf DATEI:"));
    QCOMPARE(p.drucker().Beschreibung(), QStringLiteral("PDF-Datei auf DATEI:"));

    // Die Einrichtung gilt für die folgenden Ausdrucke.
    p.rahmen->Arbeitsbereich()->setActiveSubWindow(p.rahmen->Editor());
    const PdfAngaben pdf = Pdf(p.Drucke(QStringLiteral("quer.pdf")));
    // The same A4 sheet with its sides exchanged: 297 wide and 210 high instead of 210 by 297.
    QCOMPARE(qRound(pdf.FormatMm.width()), 297);
    QCOMPARE(qRound(pdf.FormatMm.height()), 210);
}

// Creates the application object and runs the test slots. The moc file is included after it
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(DruckTest)
#include "DruckTest.moc"
