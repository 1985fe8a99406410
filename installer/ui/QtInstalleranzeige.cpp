#include "installer/ui/QtInstalleranzeige.h"

#include "installer/ui/Fortschrittsfenster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

void QtInstalleranzeige::Stoppton() {
    QApplication::beep();
}

void QtInstalleranzeige::Piep() {
    QApplication::beep();
}

void QtInstalleranzeige::ZeigeFortschrittsfenster(bool sichtbar) {
    if (fenster_) fenster_->setVisible(sichtbar);
}

void QtInstalleranzeige::AktiviereFortschrittsfenster() {
    if (!fenster_) return;
    fenster_->raise();
    fenster_->activateWindow();
    fenster_->repaint();
}

void QtInstalleranzeige::SetzeBeschreibung(const std::string& text) {
    if (fenster_) fenster_->SetzeBeschreibung(QString::fromStdString(text));
}

void QtInstalleranzeige::SetzeZeilen(const std::string& kopierzeile, const std::string& zielzeile) {
    if (fenster_)
        fenster_->SetzeZeilen(QString::fromStdString(kopierzeile),
                              QString::fromStdString(zielzeile));
}

void QtInstalleranzeige::Fortschritt(std::uint16_t prozent) {
    if (fenster_) fenster_->Fortschritt(prozent);
}

void QtInstalleranzeige::ZeigeWartezeiger() {
    wartezeiger_.Zeige();
}

void QtInstalleranzeige::StelleZeigerWiederHer() {
    wartezeiger_.Wiederherstellen();
}

void QtInstalleranzeige::VerarbeiteNachrichten() {
    QCoreApplication::processEvents();
}

void QtInstalleranzeige::Warte(int millisekunden) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < millisekunden) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}
