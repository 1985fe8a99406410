/*
 * Tests the message box adapter at two levels: the box that BaueBox builds, and the answer that
 * Zeige returns after a button was pressed. The construction tests read buttons, icon, title and
 * text directly from the box without showing it. The answer tests must register their action with
 * WennModal before calling Zeige, because Zeige comes back only once the box has been answered.
 */
#include "Rahmenhilfe.h"

#include "platform/ui/QtMeldung.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

class MeldungTest : public QObject {
    Q_OBJECT
private slots:
    void Knoepfe_data();
    void Knoepfe();
    void TextTitelSymbol();
    void AntwortDesGeklicktenKnopfs();
};

void MeldungTest::Knoepfe_data() {
    QTest::addColumn<int>("knoepfe");
    QTest::addColumn<QStringList>("texte");
    QTest::addRow("OK") << int(MeldungKnoepfe::Ok) << QStringList{"OK"};
    QTest::addRow("JaNein") << int(MeldungKnoepfe::JaNein) << QStringList{"Ja", "Nein"};
    QTest::addRow("JaNeinAbbrechen")
        << int(MeldungKnoepfe::JaNeinAbbrechen) << QStringList{"Ja", "Nein", "Abbrechen"};
}

void MeldungTest::Knoepfe() {
    QFETCH(int, knoepfe);
    QFETCH(QStringList, texte);
    auto box = QtMeldung::BaueBox("T", "Titel", MeldungSymbol::Keins,
                                  static_cast<MeldungKnoepfe>(knoepfe), nullptr);
    QStringList gefunden;
    // The order of buttons() follows the button layout of the platform style, so both lists are
    // sorted and only the set of labels counts.
    for (QAbstractButton* k : box->buttons()) gefunden << k->text();
    gefunden.sort();
    texte.sort();
    QCOMPARE(gefunden, texte);
    QCOMPARE(box->defaultButton()->text(), knoepfe == int(MeldungKnoepfe::Ok) ? "OK" : "Ja");
}

void MeldungTest::TextTitelSymbol() {
    const std::pair<MeldungSymbol, QMessageBox::Icon> symbole[] = {
        {MeldungSymbol::Keins, QMessageBox::NoIcon},
        {MeldungSymbol::Information, QMessageBox::Information},
        {MeldungSymbol::Ausruf, QMessageBox::Warning},
        {MeldungSymbol::Frage, QMessageBox::Question},
        {MeldungSymbol::Stopp, QMessageBox::Critical}};
    for (const auto& [symbol, icon] : symbole) {
        // Each two-character break must become exactly one \n: \n\r, \r\n and \f\r all count as a
        // single line end.
        auto box = QtMeldung::BaueBox("Eins\n\rZwei\r\nDrei\f\rVier", "Kelvora beenden", symbol,
                                      MeldungKnoepfe::Ok, nullptr);
        QCOMPARE(box->icon(), icon);
        QCOMPARE(box->windowTitle(), QStringLiteral("Kelvora beenden"));
        QCOMPARE(box->text(), QStringLiteral("Eins\nZwei\nDrei\nVier"));
    }
}

void MeldungTest::AntwortDesGeklicktenKnopfs() {
    QtMeldung meldung;
    // One QtMeldung serves all rounds, so an answer from an earlier box must not leak into the
    // next.
    for (const QString& knopf :
         {QStringLiteral("Nein"), QStringLiteral("Abbrechen"), QStringLiteral("Ja")}) {
        // The lambda copies the label and runs while Zeige is still waiting; the click ends that
        // wait.
        WennModal([knopf](QWidget* w) {
            for (QAbstractButton* k : static_cast<QMessageBox*>(w)->buttons())
                if (k->text() == knopf) k->click();
        });
        const MeldungAntwort a =
            meldung.Zeige("Modell wurde verändert! Speichern?", "Kelvora beenden",
                          MeldungSymbol::Frage, MeldungKnoepfe::JaNeinAbbrechen);
        const MeldungAntwort erwartet = knopf == "Ja"     ? MeldungAntwort::Ja
                                        : knopf == "Nein" ? MeldungAntwort::Nein
                                                          : MeldungAntwort::Abbrechen;
        QCOMPARE(a, erwartet);
    }
    // Escape in der Box mit Abbrechen heißt Abbrechen.
    WennModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    QCOMPARE(meldung.Zeige("?", "T", MeldungSymbol::Frage, MeldungKnoepfe::JaNeinAbbrechen),
             MeldungAntwort::Abbrechen);
}

QTEST_MAIN(MeldungTest)
#include "MeldungTest.moc"
