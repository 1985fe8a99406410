#include "platform/ui/QtZeichenflaeche.h"

#include <QFontMetrics>
#include <QPolygon>

namespace {

QColor NachQColor(Farbe f) { return QColor(f.R, f.G, f.B); }

QPen NachQPen(const Stift& s) {
    if (s.Art == Linienart::Keine) return QPen(Qt::NoPen);
    QPen p(NachQColor(s.Farbe_));
    p.setWidth(s.Breite < 1 ? 1 : s.Breite);
    switch (s.Art) {
    case Linienart::Gepunktet: p.setStyle(Qt::DotLine); break;
    case Linienart::Gestrichelt: p.setStyle(Qt::DashLine); break;
    case Linienart::StrichPunkt: p.setStyle(Qt::DashDotLine); break;
    default: p.setStyle(Qt::SolidLine); break;
    }
    return p;
}

QPolygon NachQPolygon(const std::vector<Punkt>& punkte) {
    QPolygon poly;
    poly.reserve(static_cast<int>(punkte.size()));
    for (const auto& p : punkte) poly << QPoint(p.X, p.Y);
    return poly;
}

// Kasten mit ausschließlichem rechten/unteren Rand → QRect.
QRect NachQRect(const Kasten& k) {
    return QRect(QPoint(k.Links, k.Oben), QPoint(k.Rechts - 1, k.Unten - 1));
}

} // namespace

QtZeichenflaeche::QtZeichenflaeche(QPainter& maler) : maler_(maler) {
    maler_.setPen(NachQPen(stift_));
    maler_.setBrush(NachQColor(pinsel_.Farbe_));
    maler_.setFont(NachQFont(Schrift{}));
    maler_.setBackgroundMode(Qt::OpaqueMode);
    maler_.setBackground(Qt::white);
}

QFont QtZeichenflaeche::NachQFont(const Schrift& s) {
    QFont f(QString::fromStdString(s.Name));
    f.setPixelSize(s.Hoehe > 0 ? s.Hoehe : 1);
    f.setWeight(s.Gewicht >= 700 ? QFont::Bold : QFont::Normal);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

void QtZeichenflaeche::SetzeStift(const Stift& stift) {
    stift_ = stift;
    maler_.setPen(NachQPen(stift));
}

void QtZeichenflaeche::SetzePinsel(const Pinsel& pinsel) {
    pinsel_ = pinsel;
    maler_.setBrush(pinsel.Hohl ? QBrush(Qt::NoBrush) : QBrush(NachQColor(pinsel.Farbe_)));
}

void QtZeichenflaeche::SetzeSchrift(const Schrift& schrift) { maler_.setFont(NachQFont(schrift)); }

void QtZeichenflaeche::SetzeTextfarbe(Farbe farbe) { textfarbe_ = farbe; }

void QtZeichenflaeche::SetzeHintergrundTransparent(bool transparent) {
    maler_.setBackgroundMode(transparent ? Qt::TransparentMode : Qt::OpaqueMode);
}

void QtZeichenflaeche::Linie(Punkt von, Punkt bis) {
    maler_.drawLine(von.X, von.Y, bis.X, bis.Y);
}

void QtZeichenflaeche::Polylinie(const std::vector<Punkt>& punkte) {
    maler_.drawPolyline(NachQPolygon(punkte));
}

void QtZeichenflaeche::Rechteck(const Kasten& k) { maler_.drawRect(NachQRect(k)); }

void QtZeichenflaeche::Ellipse(const Kasten& k) { maler_.drawEllipse(NachQRect(k)); }

void QtZeichenflaeche::Polygon(const std::vector<Punkt>& punkte) {
    maler_.drawPolygon(NachQPolygon(punkte));
}

void QtZeichenflaeche::Text(const Kasten& k, const std::string& text, TextAusrichtung ausrichtung,
                            bool senkrechtMittig) {
    int flags = Qt::TextSingleLine | Qt::TextDontClip;
    flags |= ausrichtung == TextAusrichtung::Links    ? Qt::AlignLeft
             : ausrichtung == TextAusrichtung::Mitte ? Qt::AlignHCenter
                                                      : Qt::AlignRight;
    flags |= senkrechtMittig ? Qt::AlignVCenter : Qt::AlignTop;
    const QPen alt = maler_.pen();
    maler_.setPen(NachQColor(textfarbe_));
    maler_.drawText(QRect(k.Links, k.Oben, k.Rechts - k.Links, k.Unten - k.Oben), flags,
                    QString::fromStdString(text));
    maler_.setPen(alt);
}

int QtZeichenflaeche::TextBreite(const std::string& text) {
    return QFontMetrics(maler_.font()).horizontalAdvance(QString::fromStdString(text));
}

int QtZeichenflaeche::Zeilenhoehe() {
    const QFontMetrics m(maler_.font());
    return m.height() + m.leading();
}

void QtZeichenflaeche::Beschneide(const Kasten& k) { maler_.setClipRect(NachQRect(k)); }

void QtZeichenflaeche::SetzeUrsprung(Punkt ursprung) {
    maler_.translate(ursprung_.X - ursprung.X, ursprung_.Y - ursprung.Y);
    ursprung_ = ursprung;
}

void QtZeichenflaeche::Invertiere(const Kasten& k) {
    const auto alt = maler_.compositionMode();
    maler_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    maler_.fillRect(NachQRect(k), Qt::white);
    maler_.setCompositionMode(alt);
}
