/*
 * Builds the controls shared by the derived dialogs and feeds key pad clicks and inserted text
 * into the equation field. Both kinds of edit take a copy of text and selection from text_, change
 * the copy and write it back whole. The Lege methods must run first, because name_ and text_ are
 * used later without a null check.
 */
#include "editor/ui/Gleichungsdialog.h"

#include "editor/Objektdialoglogik.h"
#include "editor/Tastenfeld.h"
#include "editor/ui/Gleichungsfeld.h"
#include "platform/ui/Modelltext.h"

#include <QLineEdit>
#include <QPushButton>

void Gleichungsdialog::LegeNamensfeldAn(const std::string& name, int x, int y, int breite,
                                        int hoehe) {
    name_ = Zeile(100, x, y, breite, hoehe);
    name_->setMaxLength(static_cast<int>(NamenZeichen));
    name_->setText(AlsQString(name));
}

void Gleichungsdialog::LegeTextfeldAn(std::size_t grenze, const std::string& text, int x, int y,
                                      int breite, int hoehe) {
    text_ = Platziere(new Gleichungsfeld(grenze), 101, x, y, breite, hoehe);
    text_->SetzeModelltext(text);
}

void Gleichungsdialog::LegeTastenfeldAn(int versatz) {
    // Frame and keys move by the same versatz: 20 puts the frame at x 121.
    Rahmen(101 + versatz, 4, 69, 88);
    for (const Taste& t : Tastenfeld) {
        QPushButton* knopf =
            Knopf(t.Id, QString::fromLatin1(t.Beschriftung), t.X + versatz, t.Y, t.Breite, t.Hoehe);
        // Der Fokus bleibt im Gleichungsfeld, samt seiner Markierung.
        knopf->setFocusPolicy(Qt::NoFocus);
        // The number is copied into the lambda, so the click does not depend on the loop variable.
        connect(knopf, &QPushButton::clicked, this, [this, id = t.Id] { TasteGedrueckt(id); });
    }
}

void Gleichungsdialog::TasteGedrueckt(int id) {
    const Taste* taste = TasteMitId(id);
    // A number without a key changes nothing.
    if (taste == nullptr) return;
    Eingabefeld feld = text_->Feld();
    feld.Druecke(*taste);
    text_->Setze(feld);
    text_->setFocus();
}

void Gleichungsdialog::Einfuegen(const std::string& modelltext) {
    Eingabefeld feld = text_->Feld();
    feld.Ersetze(modelltext);
    text_->Setze(feld);
    text_->setFocus();
}

std::string Gleichungsdialog::GelesenerName() const {
    return AlsModelltext(name_->text());
}
