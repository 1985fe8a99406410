#include "editor/ui/Werkzeugleiste.h"

#include "editor/Editorzustand.h"
#include "editor/ui/Werkzeugbilder.h"

#include <QMouseEvent>
#include <QPainter>

Werkzeugleiste::Werkzeugleiste(Editorzustand& zustand, QWidget* eltern)
    : QWidget(eltern), zustand_(zustand) {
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
        const auto& bild = i == zustand_.Werkzeug ? invertiert_ : bilder_;
        maler.drawImage(0, i * Werkzeugzelle, bild[static_cast<std::size_t>(i)]);
    }
}

void Werkzeugleiste::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton) return;
    const int n = ZelleBei(ereignis->position().toPoint().y());
    if (n < 0 || n >= AnzahlWerkzeuge) return;
    zustand_.Werkzeug = static_cast<std::int16_t>(n);
    zustand_.Mauszeiger = static_cast<Zeigerform>(n);
    update();
    emit WerkzeugGewaehlt(n);
}
