#include "platform/ui/QtZeichenflaeche.h"

#include <QFontMetrics>
#include <QPolygon>

#include <algorithm>
#include <utility>

namespace {

QColor NachQColor(Farbe f) {
    return QColor(f.R, f.G, f.B);
}

QPen NachQPen(const Stift& s, QColor farbe) {
    if (s.Art == Linienart::Keine) return QPen(Qt::NoPen);
    QPen p(farbe);
    p.setWidth(std::max(s.Breite, 1));
    switch (s.Art) {
    case Linienart::Gepunktet:
        p.setStyle(Qt::DotLine);
        break;
    case Linienart::Gestrichelt:
        p.setStyle(Qt::DashLine);
        break;
    case Linienart::StrichPunkt:
        p.setStyle(Qt::DashDotLine);
        break;
    default:
        p.setStyle(Qt::SolidLine);
        break;
    }
    if (s.Breite <= 1) {
        // Flache Enden lassen bei dünnen Linien den letzten Punkt aus, wie LineTo.
        p.setCapStyle(Qt::FlatCap);
        p.setJoinStyle(Qt::MiterJoin);
    } else {
        p.setCapStyle(Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
    }
    return p;
}

QPolygon NachQPolygon(const std::vector<Punkt>& punkte) {
    QPolygon poly;
    poly.reserve(static_cast<int>(punkte.size()));
    for (const auto& p : punkte) poly << QPoint(p.X, p.Y);
    return poly;
}

Kasten Normiert(Kasten k) {
    if (k.Rechts < k.Links) std::swap(k.Links, k.Rechts);
    if (k.Unten < k.Oben) std::swap(k.Oben, k.Unten);
    return k;
}

// Flächen (Füllen, Beschneiden, Text): genau die Pixel Links..Rechts-1, Oben..Unten-1.
QRect FlaechenRect(const Kasten& k) {
    return QRect(k.Links, k.Oben, k.Rechts - k.Links, k.Unten - k.Oben);
}

// Umrissene Figuren: Qt zeichnet den Umriss von QRect(x, y, b, h) über b + 1 Pixel,
// deshalb eins weniger, damit die Figur in Links..Rechts-1 liegt.
QRect FigurRect(const Kasten& k) {
    return QRect(k.Links, k.Oben, k.Rechts - k.Links - 1, k.Unten - k.Oben - 1);
}

} // namespace

QtZeichenflaeche::QtZeichenflaeche(QPainter& maler) : maler_(maler) {
    maler_.setBackground(Qt::white);
    StiftUndPinselAnwenden();
    SetzeSchrift(schrift_);
}

QFont QtZeichenflaeche::NachQFont(const Schrift& s) {
    QFont f(QString::fromStdString(s.Name));
    f.setPixelSize(std::max(s.Hoehe, 1));
    f.setWeight(static_cast<QFont::Weight>(std::clamp(s.Gewicht, 100, 900)));
    f.setStyleHint(QFont::SansSerif);
    return f;
}

void QtZeichenflaeche::StiftUndPinselAnwenden() {
    // Der deckende Modus des Malers verschiebt Ellipsen um ein Pixel; er gilt hier
    // nur für die Lücken unterbrochener Linien, Text füllt seinen Hintergrund selbst.
    const bool unterbrochen =
        stift_.Art != Linienart::Durchgezogen && stift_.Art != Linienart::Keine;
    maler_.setBackgroundMode(deckend_ && unterbrochen ? Qt::OpaqueMode : Qt::TransparentMode);
    if (invertierend_) {
        // Differenz mit Weiß kehrt jede Farbe um; zweimal gezeichnet ist alles wie vorher.
        maler_.setCompositionMode(QPainter::CompositionMode_Difference);
        maler_.setPen(NachQPen(stift_, Qt::white));
        maler_.setBrush(Qt::NoBrush);
        return;
    }
    maler_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    maler_.setPen(NachQPen(stift_, NachQColor(stift_.Farbe_)));
    maler_.setBrush(pinsel_.Hohl ? QBrush(Qt::NoBrush) : QBrush(NachQColor(pinsel_.Farbe_)));
}

void QtZeichenflaeche::SetzeStift(const Stift& stift) {
    stift_ = stift;
    StiftUndPinselAnwenden();
}

void QtZeichenflaeche::SetzePinsel(const Pinsel& pinsel) {
    pinsel_ = pinsel;
    StiftUndPinselAnwenden();
}

void QtZeichenflaeche::SetzeSchrift(const Schrift& schrift) {
    schrift_ = schrift;
    // Symbole wechseln ständig zwischen denselben zwei, drei Schriften.
    for (const auto& [s, f] : schriften_) {
        if (s == schrift) {
            maler_.setFont(f);
            return;
        }
    }
    QFont f = NachQFont(schrift);
    // Ohne Kantenglättung des Malers auch ohne geglättete Schrift (etwa, damit
    // weißes Übermalen keine Spur lässt).
    if (!maler_.testRenderHint(QPainter::TextAntialiasing)) f.setStyleStrategy(QFont::NoAntialias);
    if (schriften_.size() >= 8) schriften_.erase(schriften_.begin());
    schriften_.emplace_back(schrift, f);
    maler_.setFont(f);
}

void QtZeichenflaeche::SetzeHintergrundTransparent(bool transparent) {
    deckend_ = !transparent;
    StiftUndPinselAnwenden();
}

void QtZeichenflaeche::SetzeInvertierend(bool invertierend) {
    invertierend_ = invertierend;
    StiftUndPinselAnwenden();
}

void QtZeichenflaeche::Linie(Punkt von, Punkt bis) {
    maler_.drawLine(von.X, von.Y, bis.X, bis.Y);
}

void QtZeichenflaeche::Polylinie(const std::vector<Punkt>& punkte) {
    if (punkte.size() < 2) return;
    maler_.drawPolyline(NachQPolygon(punkte));
}

void QtZeichenflaeche::Rechteck(const Kasten& kasten) {
    const Kasten k = Normiert(kasten);
    if (k.Rechts == k.Links || k.Unten == k.Oben) return;
    maler_.drawRect(FigurRect(k));
}

void QtZeichenflaeche::Ellipse(const Kasten& kasten) {
    const Kasten k = Normiert(kasten);
    if (k.Rechts == k.Links || k.Unten == k.Oben) return;
    maler_.drawEllipse(FigurRect(k));
}

void QtZeichenflaeche::Polygon(const std::vector<Punkt>& punkte) {
    if (punkte.size() < 2) return;
    maler_.drawPolygon(NachQPolygon(punkte));
}

// Wie DrawText mit einer Zeile: x = (links + rechts - breite) / 2 bei Mitte,
// y = (oben + unten - zeichenhöhe) / 2 bei senkrecht mittig; der Kasten schneidet nicht.
void QtZeichenflaeche::Text(const Kasten& kasten, const std::string& text,
                            TextAusrichtung ausrichtung, bool senkrechtMittig) {
    const Kasten k = Normiert(kasten);
    const QString qtext = QString::fromStdString(text);
    const QFontMetrics m = maler_.fontMetrics();
    const int breite = m.horizontalAdvance(qtext);
    const int x = ausrichtung == TextAusrichtung::Links   ? k.Links
                  : ausrichtung == TextAusrichtung::Mitte ? (k.Links + k.Rechts - breite) / 2
                                                          : k.Rechts - breite;
    const int y = senkrechtMittig ? (k.Oben + k.Unten - m.height()) / 2 : k.Oben;

    // Text folgt der Textfarbe, nicht dem Stift, und wird nie invertierend gezeichnet.
    const QPen stift = maler_.pen();
    const auto modus = maler_.compositionMode();
    const auto hintergrund = maler_.backgroundMode();
    maler_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    maler_.setBackgroundMode(Qt::TransparentMode);
    if (deckend_) maler_.fillRect(QRect(x, y, breite, m.height()), Qt::white);
    maler_.setPen(NachQColor(textfarbe_));
    maler_.drawText(QPoint(x, y + m.ascent()), qtext);
    maler_.setPen(stift);
    maler_.setCompositionMode(modus);
    maler_.setBackgroundMode(hintergrund);
}

int QtZeichenflaeche::TextBreite(const std::string& text) {
    return maler_.fontMetrics().horizontalAdvance(QString::fromStdString(text));
}

int QtZeichenflaeche::Zeilenhoehe() {
    const QFontMetrics m = maler_.fontMetrics();
    return m.height() + std::max(m.leading(), 0);
}

void QtZeichenflaeche::Beschneide(const Kasten& k) {
    maler_.setClipRect(FlaechenRect(Normiert(k)), Qt::ReplaceClip);
}

void QtZeichenflaeche::HebeBeschneidungAuf() {
    maler_.setClipping(false);
}

void QtZeichenflaeche::SetzeUrsprung(Punkt ursprung) {
    maler_.translate(ursprung_.X - ursprung.X, ursprung_.Y - ursprung.Y);
    ursprung_ = ursprung;
}

void QtZeichenflaeche::Invertiere(const Kasten& k) {
    maler_.save();
    maler_.setCompositionMode(QPainter::CompositionMode_Difference);
    maler_.fillRect(FlaechenRect(Normiert(k)), Qt::white);
    maler_.restore();
}
