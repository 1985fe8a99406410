#include "installer/ui/Hintergrund.h"

#include "installer/Installation.h"
#include "installer/Menueeintraege.h"
#include "installer/ui/Ausgangsfenster.h"
#include "installer/ui/Fortschrittsfenster.h"
#include "installer/ui/Optionsdialog.h"
#include "platform/ui/QtMeldung.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>

Hintergrund::Hintergrund(Installerkontext& kontext, int breite, int hoehe)
    : kontext_(kontext), meldung_(kontext.Meldung_) {
    setObjectName(QStringLiteral("ZRInstallMain"));
    setWindowTitle(QString::fromStdString(kontext.Zustand.Fenstertitel));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setCursor(Qt::ArrowCursor);
    resize(breite, hoehe);
    if (meldung_ == nullptr) {
        eigeneMeldung_ = std::make_unique<QtMeldung>(this);
        meldung_ = eigeneMeldung_.get();
    }
    schriftname_ = QString::fromStdString(kontext.Skript.Lies("Anwendung", "Font", "Arial", 39));
    schrifthoehe_ = FuehrendeZiffern(kontext.Skript.Lies("Anwendung", "Größe", "60", 19));

    ausgang_ = new Ausgangsfenster(breite, hoehe, this);
    connect(ausgang_, &Ausgangsfenster::Geklickt, this, &Hintergrund::Beende);
    fortschritt_ = new Fortschrittsfenster(kontext.Zeilenabstand, this);
    fortschritt_->move(breite / 2 - 180, hoehe / 2 - 50);
    anzeige_.SetzeFenster(fortschritt_);
    connect(fortschritt_, &Fortschrittsfenster::ErsteAnzeige, this, &Hintergrund::Installiere,
            Qt::QueuedConnection);
}

Hintergrund::~Hintergrund() = default;

QFont Hintergrund::Titelschrift() const {
    QFont schrift(schriftname_);
    schrift.setStyleHint(QFont::Serif);
    if (schrifthoehe_ > 0) schrift.setPixelSize(schrifthoehe_);
    schrift.setBold(true);
    schrift.setItalic(true);
    return schrift;
}

void Hintergrund::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int h = height();
    const int b = h / 64 + 1;
    // 64 Bänder von Schwarz unten bis (0, 0, 252) oben.
    for (int i = 0; i < 64; ++i)
        p.fillRect(QRect(0, h - (i + 1) * b, width(), b), QColor(0, 0, 4 * i));
    p.setFont(Titelschrift());
    const QString name = QString::fromStdString(kontext_.Zustand.Anwendungsname);
    const int oben = QFontMetrics(p.font()).ascent();
    p.setPen(Qt::black);
    p.drawText(QPoint(15, 15 + oben), name);
    p.setPen(Qt::white);
    p.drawText(QPoint(10, 10 + oben), name);
}

void Hintergrund::Installiere() {
    if (laeuft_ || fertig_) return;
    laeuft_ = true;
    Installationszustand& z = kontext_.Zustand;
    fortschritt_->hide();
    {
        Optionspruefung pruefung{z,         kontext_.Skript, kontext_.Platten,
                                 *meldung_, anzeige_,        kontext_.Orte.Heim};
        Optionsdialog dialog(pruefung, kontext_.Orte, this);
        if (VorDemDialog) VorDemDialog(dialog);
        dialog.exec();
    }
    Menueverwaltung verwaltung(kontext_.Orte, LiesDateitypen(kontext_.Skript, z));
    verwaltung.Aktualisiere = kontext_.AktualisiereDesktop;
    Installationsumgebung u{z, kontext_.Skript, anzeige_, *meldung_};
    schlussmeldung_ = ::Installiere(u, verwaltung);
    activateWindow();
    laeuft_ = false;
    fertig_ = true;
    ausgang_->Freigeben(true);
}

void Hintergrund::Beende() {
    fortschritt_->close();
    ausgang_->close();
    close();
}

void Hintergrund::closeEvent(QCloseEvent* ereignis) {
    // Während der Installation bleibt der Hintergrund stehen.
    if (laeuft_) {
        ereignis->ignore();
        return;
    }
    ereignis->accept();
    QCoreApplication::exit(0);
}
