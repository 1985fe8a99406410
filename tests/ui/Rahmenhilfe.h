#pragma once
// Gemeinsames der Oberflächentests: ein Rahmenfenster über einer Sitzung mit
// aufzeichnender Meldung und Dateiauswahl, Einstellungsdatei in einem eigenen
// Verzeichnis.

#include "app/Einstellungen.h"
#include "app/Sitzung.h"
#include "app/ui/KelvoraWindow.h"
#include "app/ui/StatusWindow.h"
#include "platform/Befehlsnummern.h"
#include "platform/Dateiauswahl.h"
#include "platform/Meldung.h"
#include "platform/ui/Befehlsziel.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

struct Rahmenprobe {
    explicit Rahmenprobe(bool statuszeile = true, Dateiauswahl* auswahl = nullptr) {
        einst.Statuszeile = statuszeile;
        einst.ZeigeDatum = false;
        datei = verzeichnis.filePath(QStringLiteral("KELVORA.INI")).toStdString();
        sitzung = std::make_unique<Sitzung>(einst, meldung, auswahl ? *auswahl : dateien);
        rahmen = std::make_unique<KelvoraWindow>(einst, *sitzung, meldung, datei);
        rahmen->Startbild = [this](int ms) { startbilder.push_back(ms); };
        rahmen->show();
    }

    QTemporaryDir verzeichnis;
    Einstellungen einst;
    AufzeichnendeMeldung meldung;
    AufzeichnendeDateiauswahl dateien;
    std::string datei;
    std::vector<int> startbilder;
    std::unique_ptr<Sitzung> sitzung;
    std::unique_ptr<KelvoraWindow> rahmen;
};

// Bild eines Fensters in KELVORA_ARTEFAKTE ablegen (für den Blick eines Menschen).
inline void LegeBildAb(QWidget& fenster, const QString& name) {
    const QByteArray ziel = qgetenv("KELVORA_ARTEFAKTE");
    if (ziel.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(ziel));
    fenster.grab().save(QString::fromLocal8Bit(ziel) + QLatin1Char('/') + name +
                        QStringLiteral(".png"));
}

// Linke obere Ecke der blauen Pixel (Zustände zeichnen blau), (-1, -1) ohne.
inline QPoint ErstesBlau(const QImage& bild) {
    QPoint ecke(-1, -1);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) == QColor(0, 0, 255)) {
                if (ecke.x() < 0 || x < ecke.x()) ecke.setX(x);
                if (ecke.y() < 0 || y < ecke.y()) ecke.setY(y);
            }
    return ecke;
}

// Sobald ein modales Fenster (Dialog, Meldung) offen ist: tu(fenster).
inline void WennModal(std::function<void(QWidget*)> tu) {
    auto* uhr = new QTimer;
    uhr->setInterval(10);
    QObject::connect(uhr, &QTimer::timeout, [uhr, tu] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            uhr->stop();
            uhr->deleteLater();
            tu(w);
        }
    });
    uhr->start();
}

// Ein Kindfenster, das jeden Befehl aufzeichnet, der bei ihm ankommt.
class Aufzeichner : public QMdiSubWindow, public Befehlsziel {
public:
    Aufzeichner() {
        setWidget(new QWidget);
        widget()->setFocusPolicy(Qt::StrongFocus);
        setWindowTitle(QStringLiteral("Aufzeichner"));
        setAttribute(Qt::WA_DeleteOnClose);
    }
    // Nimmt Drucken und Kopieren an, wie die Ausgabefenster.
    bool Befehl(int id) override {
        if (id != befehl::Drucken && id != befehl::Kopieren) return false;
        Befehle.push_back(id);
        return true;
    }
    std::vector<int> Befehle;
};

inline Aufzeichner* NeuesKind(Rahmenprobe& p) {
    auto* kind = new Aufzeichner;
    p.rahmen->Arbeitsbereich()->addSubWindow(kind);
    p.rahmen->NeuesKindfenster(kind);
    kind->show();
    p.rahmen->Arbeitsbereich()->setActiveSubWindow(kind);
    return kind;
}

inline QString Sichtbar(Rahmenprobe& p) {
    return p.rahmen->Statuszeile()->SichtbarerText();
}

// Menü als Liste "Id Text" (Trennlinie "-").
inline QStringList Eintraege(QMenu* menue) {
    QStringList liste;
    for (QAction* a : menue->actions())
        liste << (a->isSeparator() ? QStringLiteral("-")
                                   : QStringLiteral("%1 %2")
                                         .arg(a->property("kelvoraBefehl").toInt())
                                         .arg(a->text()));
    return liste;
}
