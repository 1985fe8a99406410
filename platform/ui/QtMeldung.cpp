/*
 * Shows a modal message box and reports the answer. BaueBox creates the buttons and stores on each
 * the answer it stands for; after exec() AntwortVon reads that value back from the clicked button.
 * The mapping therefore depends neither on button texts nor on their order on screen.
 */
#include "platform/ui/QtMeldung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Key shared by Knopf, which writes the answer, and AntwortVon, which reads it.
const char* AntwortEigenschaft = "kelvoraAntwort";

QPushButton* Knopf(QMessageBox& box, const char* text, QMessageBox::ButtonRole rolle,
                   MeldungAntwort antwort) {
    QPushButton* k = box.addButton(QString::fromUtf8(text), rolle);
    k->setProperty(AntwortEigenschaft, static_cast<int>(antwort));
    return k;
}

QMessageBox::Icon NachIcon(MeldungSymbol symbol) {
    switch (symbol) {
    case MeldungSymbol::Information:
        return QMessageBox::Information;
    case MeldungSymbol::Ausruf:
        return QMessageBox::Warning;
    case MeldungSymbol::Frage:
        return QMessageBox::Question;
    case MeldungSymbol::Stopp:
        return QMessageBox::Critical;
    case MeldungSymbol::Keins:
        break;
    }
    // Reached for Keins and for values outside the enumeration.
    return QMessageBox::NoIcon;
}

} // namespace

QtMeldung::QtMeldung(QWidget* eltern) : eltern_(eltern) {}

std::unique_ptr<QMessageBox> QtMeldung::BaueBox(const std::string& text, const std::string& titel,
                                                MeldungSymbol symbol, MeldungKnoepfe knoepfe,
                                                QWidget* eltern) {
    auto box = std::make_unique<QMessageBox>(eltern);
    box->setWindowTitle(QString::fromStdString(titel));
    box->setText(QString::fromStdString(MitZeilenumbruechen(text)));
    // Without this Qt may detect markup in the text and render it instead of showing the
    // characters.
    box->setTextFormat(Qt::PlainText);
    box->setIcon(NachIcon(symbol));
    switch (knoepfe) {
    case MeldungKnoepfe::Ok: {
        QPushButton* ok = Knopf(*box, "OK", QMessageBox::AcceptRole, MeldungAntwort::Ok);
        box->setDefaultButton(ok);
        // The only button is also the escape button, so closing the box counts as Ok.
        box->setEscapeButton(ok);
        break;
    }
    case MeldungKnoepfe::JaNein: {
        QPushButton* ja = Knopf(*box, "Ja", QMessageBox::YesRole, MeldungAntwort::Ja);
        Knopf(*box, "Nein", QMessageBox::NoRole, MeldungAntwort::Nein);
        // No escape button is set here; if no button was clicked, AntwortVon ends at its last line
        // with Nein.
        box->setDefaultButton(ja);
        break;
    }
    case MeldungKnoepfe::JaNeinAbbrechen: {
        QPushButton* ja = Knopf(*box, "Ja", QMessageBox::YesRole, MeldungAntwort::Ja);
        Knopf(*box, "Nein", QMessageBox::NoRole, MeldungAntwort::Nein);
        QPushButton* ab =
            Knopf(*box, "Abbrechen", QMessageBox::RejectRole, MeldungAntwort::Abbrechen);
        box->setDefaultButton(ja);
        // Escape or closing the window means Abbrechen, not Nein, so the caller can tell the two
        // apart.
        box->setEscapeButton(ab);
        break;
    }
    }
    return box;
}

MeldungAntwort QtMeldung::AntwortVon(const QMessageBox& box) {
    const QAbstractButton* k = box.clickedButton();
    if (k != nullptr) {
        bool ok = false;
        int wert = k->property(AntwortEigenschaft).toInt(&ok);
        // ok stays false for a button without the property; such a button falls through to the
        // escape rule below.
        if (ok) return static_cast<MeldungAntwort>(wert);
    }
    // Geschlossen ohne Knopf: wie die Escape-Taste der Box.
    const QAbstractButton* esc = box.escapeButton();
    if (esc != nullptr)
        return static_cast<MeldungAntwort>(esc->property(AntwortEigenschaft).toInt());
    return MeldungAntwort::Nein;
}

MeldungAntwort QtMeldung::Zeige(const std::string& text, const std::string& titel,
                                MeldungSymbol symbol, MeldungKnoepfe knoepfe) {
    // The parent is looked up at each call, since eltern_ may have been destroyed since
    // construction.
    QWidget* eltern = eltern_ ? eltern_.data() : QApplication::activeWindow();
    auto box = BaueBox(text, titel, symbol, knoepfe, eltern);
    box->exec();
    // The clicked button belongs to the box, so the answer is read while the box still exists.
    return AntwortVon(*box);
}
