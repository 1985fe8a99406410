#include "output/ui/Zeilenansicht.h"

#include "output/Zeilenspeicher.h"
#include "platform/Zeichensatz.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cmath>

QFont Zeilenansicht::FesteSchrift() {
    QFont schrift(QStringLiteral("Liberation Mono"));
    schrift.setStyleHint(QFont::TypeWriter);
    schrift.setFixedPitch(true);
    schrift.setPixelSize(13);
    return schrift;
}

Zeilenansicht::Zeilenansicht(const Zeilenspeicher& zeilen, int breite, QWidget* eltern)
    : QAbstractScrollArea(eltern), zeilen_(zeilen), breite_(breite), schrift_(FesteSchrift()) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    const QFontMetricsF masse(schrift_, viewport());
    zeilenhoehe_ = static_cast<int>(std::ceil(masse.lineSpacing()));
    oberlaenge_ = static_cast<int>(std::ceil(masse.ascent()));
    zeichenbreite_ = masse.horizontalAdvance(QLatin1Char('0'));
    Aktualisiere();
}

void Zeilenansicht::Aktualisiere() {
    // Nur neue Zeilen werden gemessen (ein Lauf hängt nur an).
    if (gemesseneZeilen_ > zeilen_.Anzahl()) gemesseneZeilen_ = 0;
    for (; gemesseneZeilen_ < zeilen_.Anzahl(); ++gemesseneZeilen_)
        breite_ = std::max(breite_, static_cast<int>(zeilen_.Text(gemesseneZeilen_).size()));
    SetzeBereiche();
    viewport()->update();
}

void Zeilenansicht::RolleZu(int zeile, int zeichen) {
    verticalScrollBar()->setValue(zeile);
    horizontalScrollBar()->setValue(zeichen);
}

void Zeilenansicht::SetzeBereiche() {
    const QSize sicht = viewport()->size();
    const int zeilenImBild = std::max(1, sicht.height() / zeilenhoehe_);
    const int zeilen = static_cast<int>(std::min<std::size_t>(zeilen_.Anzahl(), INT_MAX));
    QScrollBar* senkrecht = verticalScrollBar();
    senkrecht->setRange(0, std::max(0, zeilen - zeilenImBild));
    senkrecht->setSingleStep(1);
    senkrecht->setPageStep(zeilenImBild);
    const int zeichenImBild =
        std::max(1, static_cast<int>((sicht.width() - Rand) / zeichenbreite_));
    QScrollBar* waagrecht = horizontalScrollBar();
    waagrecht->setRange(0, std::max(0, breite_ - zeichenImBild));
    waagrecht->setSingleStep(1);
    waagrecht->setPageStep(zeichenImBild);
}

void Zeilenansicht::resizeEvent(QResizeEvent* ereignis) {
    QAbstractScrollArea::resizeEvent(ereignis);
    SetzeBereiche();
}

void Zeilenansicht::paintEvent(QPaintEvent* ereignis) {
    QPainter maler(viewport());
    maler.setFont(schrift_);
    maler.setPen(palette().color(QPalette::Text));
    const QRect bereich = ereignis->rect();
    const std::size_t oben = static_cast<std::size_t>(verticalScrollBar()->value());
    const qreal links = horizontalScrollBar()->value() * zeichenbreite_;
    // Sichtbare Zeilen: die im neu zu zeichnenden Streifen.
    const std::size_t erste = oben + static_cast<std::size_t>(bereich.top() / zeilenhoehe_);
    const std::size_t ende = std::min(
        zeilen_.Anzahl(), oben + static_cast<std::size_t>(bereich.bottom() / zeilenhoehe_) + 1);
    // Sichtbare Zeichen: Spalte c steht bei x = Rand + c · Zeichenbreite − links.
    const qreal x0 = bereich.left() + links - Rand;
    const qreal x1 = bereich.right() + 1 + links - Rand;
    const std::size_t vonZeichen = x0 <= 0 ? 0 : static_cast<std::size_t>(x0 / zeichenbreite_);
    const std::size_t bisZeichen =
        x1 <= 0 ? 0 : static_cast<std::size_t>(std::ceil(x1 / zeichenbreite_)) + 1;
    for (std::size_t i = erste; i < ende; ++i) {
        const std::string_view text = zeilen_.Text(i);
        if (vonZeichen >= text.size()) continue;
        const std::string_view stueck = text.substr(vonZeichen, bisZeichen - vonZeichen);
        const std::string utf8 = Windows1252NachUtf8(stueck);
        const qreal x = Rand + static_cast<qreal>(vonZeichen) * zeichenbreite_ - links;
        const int y = static_cast<int>(i - oben) * zeilenhoehe_ + oberlaenge_;
        maler.drawText(QPointF(x, y),
                       QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    }
}
