#include "Rahmenhilfe.h"

#include "app/ui/Ressourcen.h"
#include "editor/ui/ModellEditor.h"
#include "platform/ui/QtDateiauswahl.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

// Stellt das Arbeitsverzeichnis am Ende wieder her.
struct Arbeitsverzeichnis {
    Arbeitsverzeichnis() : vorher(QDir::currentPath()) {}
    ~Arbeitsverzeichnis() { QDir::setCurrent(vorher); }
    QString vorher;
};

QStringList Filtertexte(QFileDialog& d) {
    QStringList texte;
    if (auto* kombi = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < kombi->count(); ++i) texte << kombi->itemText(i);
    return texte;
}

// Tippt name in das Namensfeld und bestätigt (leer: Abbrechen).
void Bediene(QtDateiauswahl& auswahl, const QString& name, QStringList* filter = nullptr,
             QString* titel = nullptr, QString* feld = nullptr) {
    auswahl.VorDemZeigen = [=](QFileDialog& d) {
        if (filter) *filter = Filtertexte(d);
        if (titel) *titel = d.windowTitle();
        QTimer::singleShot(0, &d, [&d, name, feld] {
            auto* zeile = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (feld) *feld = zeile->text();
            if (name.isEmpty()) {
                d.reject();
                return;
            }
            zeile->setText(name);
            QMetaObject::invokeMethod(&d, "accept");
        });
    };
}

} // namespace

class DateiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { LadeKelvoraRessourcen(); }
    void Filter();
    void OeffnenNurVorhandeneDateienUndWechseltVerzeichnis();
    void SpeichernHaengtEndungAnUndAbbrechenLeertDenNamen();
    void SpeichernUnterImRahmen();
    void ZuLangerNameBleibtImDialog();
    void NeuImRahmenFragtBeiAenderung();
    void XmileImRahmenMitBericht();
};

void DateiTest::Filter() {
    QCOMPARE(QtDateiauswahl::Filter({{"Modelle (*.dyn)", "*.dyn"}, {"Alle Dateien (*.*)", "*.*"}}),
             (QStringList{"Modelle (*.dyn) (*.dyn)", "Alle Dateien (*.*) (*)"}));
}

void DateiTest::OeffnenNurVorhandeneDateienUndWechseltVerzeichnis() {
    Arbeitsverzeichnis zurueck;
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("modelle"));
    QFile(dir.filePath(QStringLiteral("modelle/Räuber.DYN"))).open(QIODevice::WriteOnly);
    QDir::setCurrent(dir.path());
    QtDateiauswahl auswahl;
    QStringList filter;
    QString titel;
    Bediene(auswahl, dir.filePath(QStringLiteral("modelle/Räuber.DYN")), &filter, &titel);
    std::string name = "vorher";
    QVERIFY(auswahl.Waehle(Dateirichtung::Oeffnen, "Modell laden", {"Modelle (*.dyn)", "*.dyn"},
                           {{"Alle Dateien (*.*)", "*.*"}}, name));
    QCOMPARE(titel, QStringLiteral("Modell laden"));
    QCOMPARE(filter, (QStringList{"Modelle (*.dyn)", "Alle Dateien (*.*)"}));
    QCOMPARE(QString::fromStdString(name), QStringLiteral("Räuber.DYN"));
    QCOMPARE(QDir::currentPath(), QDir(dir.filePath(QStringLiteral("modelle"))).canonicalPath());

    // Abbrechen beim Öffnen lässt den Namen stehen.
    Bediene(auswahl, QString());
    QVERIFY(!auswahl.Waehle(Dateirichtung::Oeffnen, "Modell laden", {"Modelle (*.dyn)", "*.dyn"},
                            {}, name));
    QCOMPARE(QString::fromStdString(name), QStringLiteral("Räuber.DYN"));
}

void DateiTest::SpeichernHaengtEndungAnUndAbbrechenLeertDenNamen() {
    Arbeitsverzeichnis zurueck;
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QtDateiauswahl auswahl;
    QString feld;
    Bediene(auswahl, QStringLiteral("MeinModell"), nullptr, nullptr, &feld);
    std::string name = "alt.dyn";
    QVERIFY(auswahl.Waehle(Dateirichtung::Speichern, "Modell speichern",
                           {"Modelle (*.dyn)", "*.dyn"}, {{"Alle Dateien (*.*)", "*.*"}}, name));
    QCOMPARE(feld, QStringLiteral("alt.dyn")); // das Feld beginnt mit dem Namen
    QCOMPARE(name, std::string("MeinModell.dyn"));

    Bediene(auswahl, QString());
    QVERIFY(!auswahl.Waehle(Dateirichtung::Speichern, "Modell speichern",
                            {"Modelle (*.dyn)", "*.dyn"}, {}, name));
    QCOMPARE(name, std::string());
}

void DateiTest::SpeichernUnterImRahmen() {
    Arbeitsverzeichnis zurueck;
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QtDateiauswahl auswahl;
    Rahmenprobe p(true, &auswahl);
    p.sitzung->Datei().Geaendert = true;
    QString titel;
    Bediene(auswahl, QStringLiteral("Neues Modell"), nullptr, &titel);
    p.rahmen->FuehreAus(befehl::SpeichernUnter);
    QCOMPARE(titel, QStringLiteral("Modell speichern"));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Neues Modell.dyn"))));
    QCOMPARE(p.rahmen->Editor()->windowTitle(), QStringLiteral("Modell-Editor - neues modell.dyn"));
    QVERIFY(!p.sitzung->Datei().Geaendert);
    QVERIFY(p.meldung.Eintraege.empty());

    // Öffnen lädt es wieder, unter seinem wirklichen Namen.
    p.sitzung->Aktuell().Numerik.Endzeit = 5.0;
    Bediene(auswahl, dir.filePath(QStringLiteral("Neues Modell.dyn")), nullptr, &titel);
    p.rahmen->FuehreAus(befehl::Oeffnen);
    QCOMPARE(titel, QStringLiteral("Modell laden"));
    QVERIFY(p.meldung.Eintraege.empty());
    QCOMPARE(p.sitzung->Aktuell().Numerik.Endzeit, 100.0);
    QCOMPARE(p.rahmen->Editor()->windowTitle(), QStringLiteral("Modell-Editor - neues modell.dyn"));
}

void DateiTest::ZuLangerNameBleibtImDialog() {
    Arbeitsverzeichnis zurueck;
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    AufzeichnendeMeldung meldung;
    QtDateiauswahl auswahl(nullptr, &meldung);
    // Mit der Endung 256 Byte; 128 "ä" sind ebenfalls 256; dann 255 Byte.
    const QString zuLang(252, QLatin1Char('a'));
    const QString umlaute(128, QChar(0xe4));
    const QString passt(251, QLatin1Char('b'));
    QStringList offenNach;
    auswahl.VorDemZeigen = [&](QFileDialog& d) {
        QTimer::singleShot(0, &d, [&] {
            auto* zeile = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            for (const QString& name : {zuLang, umlaute, passt}) {
                zeile->setText(name);
                QMetaObject::invokeMethod(&d, "accept");
                if (d.isVisible()) offenNach << name.left(1);
            }
        });
    };
    std::string name;
    QVERIFY(auswahl.Waehle(Dateirichtung::Speichern, "Modell speichern",
                           {"Modelle (*.dyn)", "*.dyn"}, {}, name));
    QCOMPARE(offenNach, (QStringList{"a", QString(QChar(0xe4))}));
    QCOMPARE(name, passt.toStdString() + ".dyn");
    QCOMPARE(meldung.Eintraege.size(), std::size_t{2});
    QCOMPARE(meldung.Eintraege[0].Text, std::string(QtDateiauswahl::ZuLang));
    QCOMPARE(meldung.Eintraege[0].Titel, std::string("Modell speichern"));
    QCOMPARE(meldung.Eintraege[0].Symbol, MeldungSymbol::Ausruf);
}

void DateiTest::NeuImRahmenFragtBeiAenderung() {
    Rahmenprobe p;
    p.sitzung->Datei().Geaendert = true;
    p.meldung.Antworte(MeldungAntwort::Ja);
    p.rahmen->Editor()->setWindowTitle(QStringLiteral("Modell-Editor - x.dyn"));
    p.rahmen->FuehreAus(befehl::Neu);
    QCOMPARE(p.meldung.Eintraege.size(), std::size_t{1});
    QCOMPARE(p.meldung.Eintraege[0].Titel, std::string("Datei neu"));
    QCOMPARE(p.rahmen->Editor()->windowTitle(), QStringLiteral("Modell-Editor  -neu-"));
    QVERIFY(p.sitzung->Datei().Geaendert);
}

void DateiTest::XmileImRahmenMitBericht() {
    Arbeitsverzeichnis zurueck;
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QVERIFY(QFile::copy(QStringLiteral(KELVORA_TESTDATEN "/xmile/raeuber_beute.xmile"),
                        dir.filePath(QStringLiteral("Räuber.xmile"))));
    QtDateiauswahl auswahl;
    Rahmenprobe p(true, &auswahl);
    p.rahmen->resize(900, 640);
    QStringList filter;
    Bediene(auswahl, dir.filePath(QStringLiteral("Räuber.xmile")), &filter);
    p.rahmen->FuehreAus(befehl::Oeffnen);
    QCOMPARE(filter, (QStringList{"Modelle (*.dyn)", "XMILE-Modelle (*.xmile;*.stmx;*.xml)",
                                  "Alle Dateien (*.*)"}));
    QVERIFY(p.meldung.Eintraege.empty());
    QCOMPARE(p.rahmen->Editor()->windowTitle(), QStringLiteral("Modell-Editor - unbenannt"));
    QVERIFY(p.sitzung->Datei().Unbenannt);
    QMdiSubWindow* bericht = p.rahmen->Arbeitsbereich()->activeSubWindow();
    QVERIFY(bericht != nullptr);
    QCOMPARE(bericht->windowTitle(), QStringLiteral("Bericht: Räuber.xmile"));
    auto* text = bericht->findChild<QPlainTextEdit*>(QStringLiteral("Bericht"));
    QVERIFY(text != nullptr && text->isReadOnly());
    QVERIFY(text->toPlainText().startsWith(QStringLiteral("Import aus XMILE\n")));
    QVERIFY(text->toPlainText().contains(QStringLiteral("»predation« → Fluss predation")));
    QVERIFY(p.sitzung->Aktuell().Objekte.FindeName("Predators") != nullptr);
    QTest::qWait(50);
    LegeBildAb(*p.rahmen, QStringLiteral("xmile_bericht"));

    // Speichern unter mit der Endung .xmile schreibt XMILE.
    Bediene(auswahl, QStringLiteral("Kopie.xmile"));
    p.rahmen->FuehreAus(befehl::SpeichernUnter);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Kopie.xmile"))));
    QVERIFY(p.sitzung->Datei().Unbenannt);
    QCOMPARE(p.rahmen->Arbeitsbereich()->activeSubWindow()->windowTitle(),
             QStringLiteral("Bericht: Kopie.xmile"));
}

QTEST_MAIN(DateiTest)
#include "DateiTest.moc"
