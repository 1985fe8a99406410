// Der Dialog "Tabellen": Angebot, Wählen per Klick, Alle auswählen, Entfernen,
// die drei Meldungen von OK und Abbrechen.

#include "Rahmenhilfe.h"

#include "model/Modell.h"
#include "model/Objekte.h"
#include "output/ui/TabellenDialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

namespace {

struct Dialogprobe {
    Dialogprobe() {
        auto* beute = Neu<ZustandObjekt>(100, 100, "Beute");
        auto* raeuber = Neu<ZustandObjekt>(300, 100, "R\xE4uber"); // Windows-1252
        auto* w1 = Neu<Wolke>(20, 100);
        auto* geburt = Neu<VentilObjekt>(0, 0, "Geburten", w1, beute);
        w1->SetzeFluss(geburt, m.Objekte);
        auto* rate = Neu<WertObjekt>(60, 40, "Rate");
        Neu<WirkPfeilObjekt>(rate, geburt);
        (void)raeuber;
        dialog = std::make_unique<TabellenDialog>(m.Objekte, stellen, std::int16_t{2}, meldung);
        dialog->show();
    }
    template <class T, class... A> T* Neu(A&&... a) {
        return m.Objekte.Einfuegen(std::make_unique<T>(std::forward<A>(a)...));
    }
    QListWidget* Liste(int id) { return qobject_cast<QListWidget*>(dialog->Element(id)); }
    QLineEdit* Stellen() { return qobject_cast<QLineEdit*>(dialog->Element(106)); }
    void Klicke(int id) {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(dialog->Element(id)), Qt::LeftButton);
    }
    void KlickeAngebot(int zeile) {
        QListWidget* l = Liste(105);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->item(zeile)).center());
    }
    QStringList Gewaehlt() {
        QStringList s;
        for (int i = 0; i < Liste(300)->count(); ++i) s << Liste(300)->item(i)->text();
        return s;
    }
    std::vector<int> Spalten() {
        std::vector<int> s;
        for (const auto& o : m.Objekte) s.push_back(o->Spalte);
        return s;
    }

    Modell m;
    std::int16_t stellen = 1;
    AufzeichnendeMeldung meldung;
    std::unique_ptr<TabellenDialog> dialog;
};

} // namespace

class TabellenDialogTest : public QObject {
    Q_OBJECT
private slots:
    void ElementeUndAngebot();
    void WaehlenUndEntfernen();
    void OkMitMeldungen_data();
    void OkMitMeldungen();
    void AbbrechenAendertNichts();
};

void TabellenDialogTest::ElementeUndAngebot() {
    Dialogprobe p;
    QCOMPARE(p.dialog->objectName(), QStringLiteral("TabellenDialog"));
    QCOMPARE(p.dialog->windowTitle(), QStringLiteral("Tabellen"));
    const std::pair<int, const char*> knoepfe[] = {
        {301, "Eintrag entfernen"}, {107, "Alle auswählen"}, {1, "OK"}, {2, "Abbrechen"}};
    for (const auto& [id, text] : knoepfe)
        QCOMPARE(qobject_cast<QAbstractButton*>(p.dialog->Element(id))->text(),
                 QString::fromUtf8(text));
    QStringList beschriftungen;
    for (QLabel* l : p.dialog->findChildren<QLabel*>()) beschriftungen << l->text();
    QCOMPARE(beschriftungen,
             (QStringList{"Variablenliste :", "Tabelleneinträge:", "Nachkommastellen:"}));
    // Erst die Zustände, dann Hilfsgrößen und Flüsse; keine Wolke, kein Pfeil.
    QStringList angebot;
    for (int i = 0; i < p.Liste(105)->count(); ++i) angebot << p.Liste(105)->item(i)->text();
    QCOMPARE(angebot, (QStringList{"Beute", "Räuber", "Geburten", "Rate"}));
    QCOMPARE(p.Liste(300)->count(), 0);
    QCOMPARE(p.Stellen()->text(), QStringLiteral("2")); // die Option Dezimalstellen
    LegeBildAb(*p.dialog, QStringLiteral("tabellendialog"));
}

void TabellenDialogTest::WaehlenUndEntfernen() {
    Dialogprobe p;
    p.KlickeAngebot(1);
    p.KlickeAngebot(1); // derselbe Name noch einmal
    p.KlickeAngebot(3);
    QCOMPARE(p.Gewaehlt(), (QStringList{"Räuber", "Räuber", "Rate"}));
    // Mit der Tastatur: Leertaste auf dem markierten Namen.
    p.Liste(105)->setCurrentRow(0);
    QTest::keyClick(p.Liste(105), Qt::Key_Space);
    p.Klicke(107); // hängt alle an, was schon da ist, bleibt
    QCOMPARE(p.Gewaehlt(), (QStringList{"Räuber", "Räuber", "Rate", "Beute", "Beute", "Räuber",
                                        "Geburten", "Rate"}));
    QCOMPARE(p.dialog->Anzahl(), 8);
    p.Liste(300)->setCurrentRow(1);
    p.Klicke(301);
    p.Liste(300)->setCurrentRow(-1);
    p.Klicke(301); // ohne Auswahl: nichts
    QCOMPARE(p.Gewaehlt(),
             (QStringList{"Räuber", "Rate", "Beute", "Beute", "Räuber", "Geburten", "Rate"}));
    LegeBildAb(*p.dialog, QStringLiteral("tabellendialog_gewaehlt"));
}

void TabellenDialogTest::OkMitMeldungen_data() {
    QTest::addColumn<bool>("waehlen");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<int>("stellen");
    QTest::addRow("nichts gewählt") << false << "3"
                                    << "Keine Ausgabevariable ausgewählt !" << 1;
    QTest::addRow("Komma") << true << "2,0"
                           << "Fehlerhafte Eingabe der Nachkommastellen !" << 1;
    QTest::addRow("Punkt") << true << "2.0"
                           << "Fehlerhafte Eingabe der Nachkommastellen !" << 1;
    QTest::addRow("drei") << true << "3"
                          << "" << 3;
    QTest::addRow("negativ") << true << "-1"
                             << "" << -1;
}

void TabellenDialogTest::OkMitMeldungen() {
    QFETCH(bool, waehlen);
    QFETCH(QString, eingabe);
    QFETCH(QString, meldung);
    QFETCH(int, stellen);
    Dialogprobe p;
    p.m.Objekte.An(3)->Spalte = 9; // von früher
    if (waehlen) {
        p.KlickeAngebot(3);
        p.KlickeAngebot(0);
        p.KlickeAngebot(3);
    }
    p.Stellen()->setText(eingabe);
    p.Klicke(1);
    QCOMPARE(int(p.stellen), stellen);
    if (meldung.isEmpty()) {
        QVERIFY(p.meldung.Eintraege.empty());
        QCOMPARE(p.dialog->result(), int(QDialog::Accepted));
    } else {
        QCOMPARE(p.meldung.Eintraege.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(p.meldung.Eintraege[0].Text), meldung);
        QCOMPARE(p.meldung.Eintraege[0].Titel, std::string("Tabellen"));
        QCOMPARE(p.meldung.Eintraege[0].Symbol, MeldungSymbol::Stopp);
        QVERIFY(p.dialog->isVisible());
    }
    // Reihenfolge der Liste: Beute, Räuber, Wolke, Geburten, Rate, Pfeil. Rate
    // doppelt: Spalte 1, die dritte bleibt frei. Auch bei falschen Stellen vergeben.
    if (waehlen)
        QCOMPARE(p.Spalten(), (std::vector<int>{2, -1, -1, -1, 1, -1}));
    else
        QCOMPARE(p.Spalten(), (std::vector<int>{-1, -1, -1, 9, -1, -1}));
}

void TabellenDialogTest::AbbrechenAendertNichts() {
    Dialogprobe p;
    p.KlickeAngebot(0);
    p.Stellen()->setText(QStringLiteral("5"));
    p.Klicke(2);
    QCOMPARE(p.dialog->result(), int(QDialog::Rejected));
    QCOMPARE(int(p.stellen), 1);
    QCOMPARE(p.Spalten(), (std::vector<int>{-1, -1, -1, -1, -1, -1}));
    QVERIFY(p.meldung.Eintraege.empty());
}

QTEST_MAIN(TabellenDialogTest)
#include "TabellenDialogTest.moc"
