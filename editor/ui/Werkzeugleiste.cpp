#include "editor/ui/Werkzeugleiste.h"

#include "app/Einstellungen.h"
#include "editor/ui/Werkzeugbilder.h"

#include <QMouseEvent>
#include <QPainter>

Werkzeugleiste::Werkzeugleiste(Einstellungen& einstellungen, QWidget* eltern)
    : QWidget(eltern), einst_(einstellungen) {
    setObjectName(QStringLiteral("ToolBar"));
    setWindowTitle(QStringLiteral("ToolBar"));
    setGeometry(2, 2, Werkzeugzelle, Werkzeugzelle * AnzahlWerkzeuge);
    for (int i = 0; i < AnzahlWerkzeuge; ++i) {
        QImage bild = Werkzeugbild(i).toImage().convertToFormat(QImage::Format_RGB32);
        bilder_.push_back(bild);
        bild.invertPixels();
        invertiert_.push_back(bild);
    }
}

int Werkzeugleiste::ZelleBei(int y) {
    return y / Werkzeugzelle;
}

void Werkzeugleiste::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), QColor(192, 192, 192));
    for (int i = 0; i < AnzahlWerkzeuge; ++i) {
        const auto& bild = i == einst_.Werkzeug ? invertiert_ : bilder_;
        maler.drawImage(0, i * Werkzeugzelle, bild[static_cast<std::size_t>(i)]);
    }
}

void Werkzeugleiste::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton) return;
    const int n = ZelleBei(ereignis->position().toPoint().y());
    if (n < 0 || n >= AnzahlWerkzeuge) return;
    einst_.Werkzeug = static_cast<std::int16_t>(n);
    einst_.Mauszeiger = static_cast<Zeigerform>(n);
    update();
    emit WerkzeugGewaehlt(n);
}
