#include "platform/ui/Dialogeinheiten.h"

#include <QDialog>
#include <QFontMetrics>
#include <QWidget>

namespace {

// a · b / c, auf die nächste ganze Zahl gerundet, Hälften von der Null weg.
int MalDurch(int a, int b, int c) {
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>((p >= 0 ? p + c / 2 : p - c / 2) / c);
}

} // namespace

Dialogmass::Dialogmass(const QFont& schrift) : schrift_(schrift) {
    const QFontMetrics m(schrift_);
    // Mittlere Breite der 52 Buchstaben, gerundet wie beim alten System.
    const int breite =
        m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    basisX_ = (breite / 26 + 1) / 2;
    basisY_ = m.height();
}

QFont Dialogmass::Dialogschrift() {
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setStyleHint(QFont::SansSerif);
    // 8 Punkt bei 96 Punkten je Zoll, unabhängig vom Bildschirm.
    schrift.setPixelSize(11);
    return schrift;
}

int Dialogmass::X(int einheiten) const {
    return MalDurch(einheiten, basisX_, 4);
}

int Dialogmass::Y(int einheiten) const {
    return MalDurch(einheiten, basisY_, 8);
}

QRect Dialogmass::Rechteck(int x, int y, int breite, int hoehe) const {
    return {X(x), Y(y), X(breite), Y(hoehe)};
}

QSize Dialogmass::Groesse(int breite, int hoehe) const {
    return {X(breite), Y(hoehe)};
}

void Dialogmass::Lege(QWidget& element, int x, int y, int breite, int hoehe) const {
    element.setGeometry(Rechteck(x, y, breite, hoehe));
}

void Dialogmass::RichteEin(QDialog& dialog, int breite, int hoehe) const {
    dialog.setFont(schrift_);
    dialog.setFixedSize(Groesse(breite, hoehe));
}
