// Erzeugt die Bilder des Handbuchs aus dem echten Programm: Rahmenfenster,
// Schnellleiste, das Kaffeemodell in vier Schritten im Modell-Editor, den
// Numerikdialog und ein Beispielmodell. Fenster, die es noch nicht gibt, bekommen
// ein deutlich beschriftetes Platzhalterbild (platzhalter_*.png).
//
//   handbuchbilder ZIELORDNER [QUELLORDNER]
//
// resources/hilfe/erzeuge_bilder.sh ruft es (unter Xvfb, wenn vorhanden) mit
// resources/hilfe/bilder auf.

#include "app/Einstellungen.h"
#include "app/Sitzung.h"
#include "app/ui/KelvoraWindow.h"
#include "app/ui/Ressourcen.h"
#include "app/ui/XSpeedBar.h"
#include "editor/ui/ModellEditor.h"
#include "platform/Dateiauswahl.h"
#include "platform/Meldung.h"
#include "platform/ui/QtDeutsch.h"
#include "resources/hilfe/Kaffeemodell.h"
#include "simulation/ui/NumerikDialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

namespace {

QString ziel;
int fehler = 0;

void Speichere(const QPixmap& bild, const char* name) {
    const QString datei = ziel + QLatin1Char('/') + QLatin1String(name);
    if (bild.isNull() || !bild.save(datei)) {
        std::fprintf(stderr, "handbuchbilder: %s nicht geschrieben\n", qPrintable(datei));
        ++fehler;
    }
}

// Ereignisse abarbeiten lassen, bis alles gezeichnet ist.
void Warte(int ms = 100) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

// Ein Platzhalter für ein Fenster, das das Programm noch nicht hat.
void Platzhalter(const char* name, const QString& fenster, QSize groesse) {
    QPixmap bild(groesse);
    bild.fill(QColor(236, 236, 236));
    QPainter p(&bild);
    p.setPen(QPen(QColor(150, 150, 150), 2, Qt::DashLine));
    p.drawRect(QRect(QPoint(1, 1), groesse - QSize(3, 3)));
    QFont schrift(QStringLiteral("Liberation Sans"), 13);
    p.setFont(schrift);
    p.setPen(QColor(90, 90, 90));
    p.drawText(bild.rect(), Qt::AlignCenter, QStringLiteral("Bild folgt:\n") + fenster);
    p.end();
    Speichere(bild, name);
}

} // namespace

int main(int argc, char** argv) {
    QApplication programm(argc, argv);
    SetzeDeutsch(programm);
    LadeKelvoraRessourcen();
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: handbuchbilder ZIELORDNER [QUELLORDNER]\n");
        return 2;
    }
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    ziel = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString quellen =
        QDir(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(".")).absolutePath();

    QTemporaryDir verzeichnis;
    Einstellungen einst;
    einst.Statuszeile = true;
    einst.ZeigeDatum = false;
    AufzeichnendeMeldung meldung;
    AufzeichnendeDateiauswahl auswahl;
    Sitzung sitzung(einst, meldung, auswahl);
    KelvoraWindow rahmen(einst, sitzung, meldung,
                         verzeichnis.filePath(QStringLiteral("KELVORA.INI")).toStdString());
    rahmen.show();
    Warte(500);
    Speichere(rahmen.grab(), "rahmen.png");
    Speichere(rahmen.Schnellleiste()->grab(), "schnellleiste.png");

    ModellEditor* editor = rahmen.Editor();
    const char* schritte[] = {"kaffee_1_zustand.png", "kaffee_2_fluss.png", "kaffee_3_pfeile.png",
                              "kaffee_4_fertig.png"};
    for (int s = 1; s <= 4; ++s) {
        BaueKaffeemodell(sitzung.Aktuell(), s);
        editor->ZeichneNeu();
        Warte();
        Speichere(editor->grab(), schritte[s - 1]);
    }

    NumerikParameter numerik(0.0, 60.0, 0.5, 1.0, false);
    {
        NumerikDialog dialog(numerik, meldung, &rahmen);
        dialog.show();
        Warte();
        Speichere(dialog.grab(), "numerikdialog.png");
        dialog.reject();
    }

    // Aus dem Ordner der Beispiele geladen, damit der Titel nur den Dateinamen zeigt.
    const QString beispiel = QStringLiteral("raeuber_beute.dyn");
    QDir::setCurrent(quellen + QStringLiteral("/examples"));
    if (sitzung.LadeModell(beispiel.toStdString())) {
        rahmen.resize(820, 660);
        editor->setGeometry(5, 5, 660, 560);
        editor->ZeichneNeu();
        Warte();
        Speichere(editor->grab(), "beispiel_raeuber_beute.png");
    } else {
        std::fprintf(stderr, "handbuchbilder: %s nicht geladen\n", qPrintable(beispiel));
        ++fehler;
    }

    Platzhalter("platzhalter_zustanddialog.png", QStringLiteral("der Dialog „Zustand“"),
                {380, 230});
    Platzhalter("platzhalter_wertdialog.png", QStringLiteral("der Objektdialog"), {380, 300});
    Platzhalter("platzhalter_tabelleneditor.png", QStringLiteral("der Tabelleneditor"), {480, 300});
    Platzhalter("platzhalter_ausgabedialog.png", QStringLiteral("der Dialog „Zeitdiagramm“"),
                {400, 280});
    Platzhalter("platzhalter_zeitdiagramm.png", QStringLiteral("ein Zeitdiagramm nach dem Lauf"),
                {480, 320});
    Platzhalter("platzhalter_wertetabelle.png", QStringLiteral("eine Wertetabelle nach dem Lauf"),
                {480, 260});
    return fehler == 0 ? 0 : 1;
}
