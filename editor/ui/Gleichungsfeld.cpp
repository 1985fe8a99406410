/*
 * Keeps a text edit within what the model can store and exchanges its content and selection with
 * Eingabefeld. Every change of text, typed, pasted or set by code, emits textChanged and so passes
 * through Begrenze.
 */
#include "editor/ui/Gleichungsfeld.h"

#include "platform/ui/Modelltext.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>

Gleichungsfeld::Gleichungsfeld(std::size_t grenze, QWidget* eltern)
    : QPlainTextEdit(eltern), grenze_(grenze) {
    // Otherwise Tab would insert a tab character into the equation.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &Gleichungsfeld::Begrenze);
}

std::string Gleichungsfeld::Modelltext() const {
    return AlsModelltext(toPlainText());
}

void Gleichungsfeld::SetzeModelltext(const std::string& text) {
    setPlainText(AlsQString(text)); // Begrenze kürzt, was zu lang ist
}

Eingabefeld Gleichungsfeld::Feld() const {
    const QTextCursor c = textCursor();
    // Anchor and position go over separately, so the direction of the selection is kept.
    return {Modelltext(), static_cast<std::size_t>(c.anchor()),
            static_cast<std::size_t>(c.position()), grenze_};
}

void Gleichungsfeld::Setze(const Eingabefeld& feld) {
    // The text must come first: Markiere clamps against the length of the text now in the field.
    SetzeModelltext(feld.Text);
    Markiere(static_cast<int>(feld.Anker), static_cast<int>(feld.Marke));
}

void Gleichungsfeld::Markiere(int anker, int marke) {
    const int ende = static_cast<int>(toPlainText().size());
    QTextCursor c = textCursor();
    c.setPosition(std::clamp(anker, 0, ende));
    // KeepAnchor spans the selection from the anchor set before. With 5 characters, anchor 2 and
    // mark 9 select from 2 to 5.
    c.setPosition(std::clamp(marke, 0, ende), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void Gleichungsfeld::keyPressEvent(QKeyEvent* ereignis) {
    const bool eingabe = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
    // Only the bare key is passed on; Shift+Return still reaches the text edit.
    if (eingabe && ereignis->modifiers() == Qt::NoModifier) {
        ereignis->ignore(); // der Dialog drückt seinen OK-Knopf
        return;
    }
    QPlainTextEdit::keyPressEvent(ereignis);
}

// Alle Zeichen von Windows-1252 liegen in der Grundebene: ein Zeichen des Modells
// ist ein QChar, Positionen stimmen überein.
void Gleichungsfeld::Begrenze() {
    const QString text = toPlainText();
    // Converted first, then cut, so grenze counts model characters: with grenze 3, "abcd" becomes
    // "abc".
    const std::string modell = AlsModelltext(text).substr(0, grenze_);
    const QString erlaubt = AlsQString(modell);
    // Leaving here when nothing has to change spares the undo history, which setPlainText clears.
    if (erlaubt == text) return;
    const QTextCursor alt = textCursor();
    const int ende = static_cast<int>(erlaubt.size());
    // setPlainText emits textChanged, which would call Begrenze again from within itself.
    const QSignalBlocker sperre(this);
    setPlainText(erlaubt);
    QTextCursor c = textCursor();
    c.setPosition(std::min(alt.anchor(), ende));
    c.setPosition(std::min(alt.position(), ende), QTextCursor::KeepAnchor);
    setTextCursor(c);
}
