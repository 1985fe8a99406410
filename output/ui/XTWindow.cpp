#include "output/ui/XTWindow.h"

#include "platform/Ausdruck.h"
#include "platform/Befehlsnummern.h"
#include "platform/ui/Bildkopie.h"
#include "platform/ui/QtZeichenflaeche.h"

#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace {

// Die Klientfläche: zeichnet das Diagramm und meldet ihm ihre Größe.
class Diagrammflaeche : public QWidget {
public:
    Diagrammflaeche(Diagrammfenster& bild, QWidget* eltern) : QWidget(eltern), bild_(bild) {
        setObjectName(QStringLiteral("Diagrammflaeche"));
        setCursor(Qt::ArrowCursor);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        // Unter 200 × 100 bleibt rechts und unten Fläche frei.
        maler.fillRect(rect(), palette().color(QPalette::Base));
        QtZeichenflaeche flaeche(maler);
        bild_.Zeichne(flaeche);
    }
    void resizeEvent(QResizeEvent* ereignis) override {
        bild_.SetzeGroesse(ereignis->size().width(), ereignis->size().height());
        QWidget::resizeEvent(ereignis);
    }

private:
    Diagrammfenster& bild_;
};

} // namespace

XTWindow::XTWindow(const QString& titel, bool autoSkala, bool gleicheSkala, bool farbe,
                   bool linienbreite, QWidget* eltern)
    : QMdiSubWindow(eltern), bild_(autoSkala, gleicheSkala, farbe, linienbreite) {
    setObjectName(QStringLiteral("XTWindow"));
    setWindowTitle(titel);
    setWindowIcon(QIcon(QStringLiteral(":/bilder/PlotIcon.xpm")));
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(new Diagrammflaeche(bild_, this));
}

void XTWindow::NeuZeichnen() {
    widget()->update();
}

void XTWindow::ZeichneDruckseite(Zeichenflaeche& f, int breite, int hoehe) {
    bild_.ZeichneDruckseite(f, breite, hoehe);
}

bool XTWindow::Befehl(int id) {
    if (id == befehl::Kopieren) {
        KopiereBild(*Flaeche());
        return true;
    }
    if (id != befehl::Drucken) return false;
    if (Druckausgabe != nullptr) {
        // Das Druckbild rechnet in 0,1 mm.
        Fensterausdruck ausdruck("Zeitkurve", 100, [this](Zeichenflaeche& f, Druckseite seite) {
            ZeichneDruckseite(f, seite.Breite, seite.Hoehe);
        });
        Druckausgabe->Drucke(ausdruck);
    }
    return true;
}

XPhasWindow::XPhasWindow(const QString& titel, QWidget* eltern)
    : XTWindow(titel, true, true, true, false, eltern) {
    setObjectName(QStringLiteral("XPhasWindow"));
    setWindowIcon(QIcon(QStringLiteral(":/bilder/PhasIcon.xpm")));
    Diagrammbild().AnfangMarkieren = true;
}
