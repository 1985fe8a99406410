#include "installer/ui/Installerstart.h"

#include "installer/Optionen.h"
#include "installer/ui/Fortschrittsfenster.h"
#include "installer/ui/Hintergrund.h"
#include "installer/ui/QtInstalleranzeige.h"
#include "platform/ui/QtDeutsch.h"
#include "platform/ui/QtMeldung.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>

void RichteInstallerEin(QApplication& programm) {
    QApplication::setApplicationName(QStringLiteral("INSTALL"));
    SetzeDeutsch(programm);
    programm.setQuitOnLastWindowClosed(false);
}

int SystemZeilenabstand() {
    return QFontMetrics(QApplication::font()).lineSpacing();
}

int StarteInstaller(int argc, char** argv) {
    QApplication programm(argc, argv);
    RichteInstallerEin(programm);

    QRect schirm(0, 0, 640, 480);
    if (QScreen* s = QGuiApplication::primaryScreen()) schirm = s->geometry();

    Installationszustand zustand;
    Installationsskript skript;
    const XdgOrte orte = XdgOrte::AusUmgebung();
    {
        QtMeldung ohneFenster;
        QtInstalleranzeige toene;
        if (!BereiteInstallationVor(zustand, skript,
                                    QCoreApplication::applicationFilePath().toStdString(), orte,
                                    ohneFenster, toene))
            return 0;
    }

    Dateisysteme platten;
    Installerkontext kontext{zustand, skript, platten, orte, SystemZeilenabstand()};
    Hintergrund hintergrund(kontext, schirm.width(), schirm.height());
    hintergrund.setGeometry(schirm);
    hintergrund.showFullScreen();
    hintergrund.repaint();
    hintergrund.Fortschritt()->show();
    return QApplication::exec();
}
