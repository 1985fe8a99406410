#pragma once
// Dialogeinheiten in Pixel über die Maße der Dialogschrift, wie die Vorlagen der
// Dialoge sie angeben: waagrecht ein Viertel der mittleren Zeichenbreite,
// senkrecht ein Achtel der Zeichenhöhe. Die Dialogschrift "Helv" 8 ist hier die
// serifenlose Schrift des Programms, Liberation Sans, in 8 Punkt (11 Pixel).

#include <QFont>
#include <QRect>
#include <QSize>

class QDialog;
class QWidget;

class Dialogmass {
public:
    explicit Dialogmass(const QFont& schrift = Dialogschrift());

    static QFont Dialogschrift();

    int X(int einheiten) const;
    int Y(int einheiten) const;
    QRect Rechteck(int x, int y, int breite, int hoehe) const;
    QSize Groesse(int breite, int hoehe) const;
    // Lage und Größe eines Elements in seinem Dialog.
    void Lege(QWidget& element, int x, int y, int breite, int hoehe) const;
    // Feste Größe des Dialogs (Client-Bereich) und seine Schrift.
    void RichteEin(QDialog& dialog, int breite, int hoehe) const;

    // Mittlere Zeichenbreite und Zeichenhöhe in Pixeln.
    int BasisX() const { return basisX_; }
    int BasisY() const { return basisY_; }

private:
    QFont schrift_;
    int basisX_ = 0;
    int basisY_ = 0;
};
