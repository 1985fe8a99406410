// Qts eigene Texte sind deutsch: der Speichern-Dialog der Dateibefehle und das
// Kontextmenü eines Eingabefelds. Läuft auch unter Xvfb (Bild des Dialogs).
#include "Rahmenhilfe.h"

#include "app/ui/Ressourcen.h"
#include "platform/ui/QtDateiauswahl.h"
#include "platform/ui/QtDeutsch.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

namespace {

QStringList Texte(QWidget& w) {
    QStringList t;
    for (auto* l : w.findChildren<QLabel*>())
        if (l->isVisibleTo(&w)) t << l->text();
    for (auto* k : w.findChildren<QAbstractButton*>())
        if (k->isVisibleTo(&w) && !k->text().isEmpty()) t << k->text();
    return t;
}

// Ohne Kürzelzeichen, zum Vergleichen.
QStringList OhneKuerzel(QStringList t) {
    for (QString& s : t) s.remove(QLatin1Char('&'));
    return t;
}

} // namespace

class DeutschTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        LadeKelvoraRessourcen();
        QVERIFY2(SetzeDeutsch(*qApp), "qtbase_de.qm fehlt (Paket qt6-translations-l10n)");
    }
    void GebietsschemaIstDeutsch();
    void OhneUebersetzungGehtEsWeiter();
    void SpeichernDialogDerDateibefehle();
    void KontextmenueEinesEingabefelds();
};

void DeutschTest::GebietsschemaIstDeutsch() {
    QCOMPARE(QLocale().language(), QLocale::German);
    QCOMPARE(QLocale().toString(1.5, 'f', 1), QStringLiteral("1,5"));
}

void DeutschTest::OhneUebersetzungGehtEsWeiter() {
    QTemporaryDir leer;
    QLocale::setDefault(QLocale(QLocale::English));
    QVERIFY(!SetzeDeutsch(*qApp, leer.path()));
    QCOMPARE(QLocale().language(), QLocale::German);
    // Die schon geladene Übersetzung bleibt.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));
}

void DeutschTest::SpeichernDialogDerDateibefehle() {
    QTemporaryDir dir;
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QtDateiauswahl auswahl;
    Rahmenprobe p(true, &auswahl);
    QStringList texte;
    auswahl.VorDemZeigen = [&texte](QFileDialog& d) {
        QTimer::singleShot(0, &d, [&d, &texte] {
            texte = OhneKuerzel(Texte(d));
            LegeBildAb(d, QStringLiteral("speichern_dialog"));
            d.reject();
        });
    };
    p.rahmen->FuehreAus(befehl::SpeichernUnter);
    QDir::setCurrent(vorher);
    for (const char* englisch : {"Look in:", "File name:", "Files of type:", "Save", "Cancel"})
        QVERIFY2(!texte.contains(QString::fromLatin1(englisch)), englisch);
    for (const char* deutsch : {"Suchen in:", "Dateiname:", "Dateien des Typs:", "Speichern",
                                "Abbrechen"})
        QVERIFY2(texte.contains(QString::fromUtf8(deutsch)),
                 qPrintable(texte.join(QStringLiteral(" | "))));
}

void DeutschTest::KontextmenueEinesEingabefelds() {
    QLineEdit feld(QStringLiteral("Text"));
    std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
    QStringList eintraege;
    for (QAction* a : menue->actions())
        if (!a->isSeparator()) eintraege << a->text().section(QLatin1Char('\t'), 0, 0);
    eintraege = OhneKuerzel(eintraege);
    for (const char* deutsch : {"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren",
                                "Einfügen", "Löschen", "Alles auswählen"})
        QVERIFY2(eintraege.contains(QString::fromUtf8(deutsch)),
                 qPrintable(eintraege.join(QStringLiteral(" | "))));
}

QTEST_MAIN(DeutschTest)
#include "DeutschTest.moc"
