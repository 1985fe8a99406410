/*
 * Edits the table of an object through a draft, entwurf_, which is handed to UebernimmTabelle on
 * OK. The range fields write to the draft at each keystroke, and the graph works on the draft's
 * scale values directly. After either change the affected list is rebuilt from the draft. The
 * object's name is not part of this path; it is read from its field only on accept.
 */
#include "editor/ui/Tabelleneditor.h"

#include "editor/Tabellengleichung.h"
#include "editor/ui/TabellenGrafik.h"
#include "platform/Zeichensatz.h"
#include "platform/ui/Dialogeinheiten.h"
#include "platform/ui/Elementnummer.h"
#include "platform/ui/Modelltext.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

template <class T> T* Lege(T* element, int id, const Dialogmass& e, int x, int y, int b, int h) {
    // Number 0 stands for an element without a number, such as the two list headings.
    if (id != 0) MitNummer(element, id);
    element->setGeometry(e.Rechteck(x, y, b, h));
    return element;
}

// Breite der Grafik: der letzte Punkt (10 · Runde(Breite / 10)) bleibt in der Fläche.
int Grafikbreite(int platz) {
    // A remainder above 4 would round the last point up, past the edge. A width of 326 becomes
    // 324, whose last point is 10 · 32 = 320; at 326 it would be 330. A width of 323 stays as it
    // is.
    return platz / 10 * 10 + std::min(platz % 10, 4);
}

} // namespace

Tabelleneditor::Tabelleneditor(WertObjekt& wert, const ObjektListe& objekte, Uebersetzer& sprache,
                               Meldung& meldung, QWidget* eltern)
    : QDialog(eltern), wert_(wert), objekte_(objekte), meldung_(meldung), entwurf_(wert, sprache) {
    setObjectName(QStringLiteral("Tabelleneditor"));
    setWindowTitle(QStringLiteral("Tabelleneditor"));
    const Dialogmass e;
    e.RichteEin(*this, 323, 187);

    auto* ok = Lege(new QPushButton(QStringLiteral("OK"), this), 1, e, 272, 170, 48, 14);
    auto* abbrechen =
        Lege(new QPushButton(QStringLiteral("Abbrechen"), this), 2, e, 220, 170, 49, 14);
    ok->setDefault(true);
    // Keeps the button from becoming the default when it gets the focus, so Return there does not
    // cancel.
    abbrechen->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &Tabelleneditor::accept);
    connect(abbrechen, &QPushButton::clicked, this, &Tabelleneditor::reject);

    // Positions are in dialog units. The enum value of each field serves as its element number
    // too, so Element can find it.
    const struct {
        Bereichsfeld Feld;
        int X, Y, B, H;
    } felder[] = {{Bereichsfeld::YMax, 6, 10, 40, 12},
                  {Bereichsfeld::YMin, 5, 151, 41, 12},
                  {Bereichsfeld::XMin, 51, 169, 43, 12},
                  {Bereichsfeld::XMax, 170, 169, 41, 12}};
    for (const auto& f : felder) {
        auto* feld = Lege(new QLineEdit(this), static_cast<int>(f.Feld), e, f.X, f.Y, f.B, f.H);
        feld->setMaxLength(29);
        feld->setText(AlsQString(Tabellenentwurf::Feldtext(entwurf_.Bereich(f.Feld))));
        // textEdited fires on user input only, so filling a field from code does not write back to
        // the draft. The lambda copies the field's kind, because f and felder are gone once the
        // constructor ends.
        connect(feld, &QLineEdit::textEdited, this,
                [this, b = f.Feld](const QString& text) { Bereich(b, text); });
    }
    auto* eingang = Lege(new QLabel(QStringLiteral("Eingang"), this), 107, e, 101, 170, 65, 11);
    eingang->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    name_ = Lege(new QLineEdit(this), 108, e, 1, 47, 48, 15);
    name_->setAlignment(Qt::AlignHCenter);
    name_->setMaxLength(29);
    name_->setText(AlsQString(wert.Name));

    auto* rahmen = Lege(new QFrame(this), 110, e, 50, 9, 163, 157);
    rahmen->setFrameStyle(QFrame::NoFrame);
    // The invisible frame only lends its place, already converted to pixels, to the graph, which
    // may be a little narrower.
    const QRect platz = rahmen->geometry();
    // The graph gets a reference to the draft's values, so a finished drag needs no copying back,
    // only a refill of the output list.
    grafik_ = new TabellenGrafik(entwurf_.C, this);
    grafik_->setGeometry(platz.x(), platz.y(), Grafikbreite(platz.width()), platz.height());
    connect(grafik_, &TabellenGrafik::PunktGesetzt, this, [this] { FuelleY(); });

    Lege(new QLabel(QStringLiteral("Eingang"), this), 0, e, 217, 11, 49, 9);
    Lege(new QLabel(QStringLiteral("Ausgang"), this), 0, e, 269, 11, 49, 9);
    xListe_ = Lege(new QListWidget(this), 105, e, 217, 21, 49, 148);
    yListe_ = Lege(new QListWidget(this), 106, e, 269, 21, 49, 151);
    // Clicking a list leaves the keyboard focus where it was.
    for (QListWidget* l : {xListe_, yListe_}) l->setFocusPolicy(Qt::NoFocus);
    FuelleX();
    FuelleY();

    // With two or more inputs the message appears while the dialog is still being built.
    // Construction completes all the same, and the label keeps the text "Eingang" instead of an
    // input's name.
    if (wert.AnzahlEingaenge >= 2)
        meldung_.Zeige("Fataler Fehler!", "Tabelleneditor", MeldungSymbol::Keins);
    else
        eingang->setText(AlsQString(Eingangsname(wert)));
}

QWidget* Tabelleneditor::Element(int id) const {
    return ElementMitNummer(*this, id);
}

void Tabelleneditor::Bereich(Bereichsfeld feld, const QString& text) {
    entwurf_.SetzeBereich(feld, Utf8NachWindows1252(text.toStdString()));
    // The X limits affect only the input list and the Y limits only the output list, so just one
    // of them is rebuilt.
    if (feld == Bereichsfeld::XMin || feld == Bereichsfeld::XMax)
        FuelleX();
    else
        FuelleY();
}

void Tabelleneditor::FuelleX() {
    // Emptied first, since addItem appends and old rows would remain.
    xListe_->clear();
    for (const std::string& t : entwurf_.XListe()) xListe_->addItem(AlsQString(t));
}

void Tabelleneditor::FuelleY() {
    yListe_->clear();
    for (const std::string& t : entwurf_.YListe()) yListe_->addItem(AlsQString(t));
}

void Tabelleneditor::accept() {
    // When UebernimmTabelle returns false, the dialog stays open and the draft is kept for further
    // editing.
    if (UebernimmTabelle(wert_, entwurf_, Utf8NachWindows1252(name_->text().toStdString()),
                         objekte_, meldung_))
        QDialog::accept();
}
