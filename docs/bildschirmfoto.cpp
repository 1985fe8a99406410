// Nimmt den Bildschirm einer X-Anzeige auf (für docs/screenshot.png):
//   bildschirmfoto ZIEL.png [X Y BREITE HOEHE]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdlib>

int main(int argc, char** argv) {
    QGuiApplication programm(argc, argv);
    if (argc < 2) return 2;
    QScreen* schirm = QGuiApplication::primaryScreen();
    if (schirm == nullptr) return 1;
    const bool ausschnitt = argc > 5;
    const QPixmap bild =
        ausschnitt ? schirm->grabWindow(0, std::atoi(argv[2]), std::atoi(argv[3]),
                                        std::atoi(argv[4]), std::atoi(argv[5]))
                   : schirm->grabWindow(0);
    return bild.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
