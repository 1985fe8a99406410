#pragma once
// Meldung auf QMessageBox: Titel, Symbol, deutsche Knöpfe, Zeilenumbrüche.

#include "platform/Meldung.h"

#include <QPointer>
#include <memory>

class QMessageBox;
class QWidget;

class QtMeldung : public Meldung {
public:
    // Ohne Eltern gehört die Box zum gerade aktiven Fenster.
    explicit QtMeldung(QWidget* eltern = nullptr);

    MeldungAntwort Zeige(const std::string& text, const std::string& titel, MeldungSymbol symbol,
                         MeldungKnoepfe knoepfe) override;

    // Die fertige Box (für Tests, die sie ansehen, ohne sie zu zeigen).
    static std::unique_ptr<QMessageBox> BaueBox(const std::string& text, const std::string& titel,
                                                MeldungSymbol symbol, MeldungKnoepfe knoepfe,
                                                QWidget* eltern);
    // Die Antwort zu einem Knopf der Box.
    static MeldungAntwort AntwortVon(const QMessageBox& box);

private:
    QPointer<QWidget> eltern_;
};
