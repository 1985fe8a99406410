#pragma once
// Der Werkzeugkasten links im Editor: sieben Zellen 32 x 32 untereinander,
// die Zelle des aktuellen Werkzeugs invertiert.

#include <QImage>
#include <QWidget>
#include <vector>

struct Editorzustand;

class Werkzeugleiste : public QWidget {
    Q_OBJECT
public:
    Werkzeugleiste(Editorzustand& zustand, QWidget* eltern);

    // Werkzeug der Zelle unter y (ganzzahlig y / 32).
    static int ZelleBei(int y);

signals:
    void WerkzeugGewaehlt(int werkzeug);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    Editorzustand& zustand_;
    std::vector<QImage> bilder_;
    std::vector<QImage> invertiert_;
};
