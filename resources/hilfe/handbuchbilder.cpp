// Erzeugt die Bilder des Handbuchs aus dem echten Programm: Rahmenfenster,
// Schnellleiste, das Kaffeemodell in vier Schritten im Modell-Editor, seine Dialoge
// "Zustand" und "Objektdialog", den Numerikdialog, den Dialog "Zeitdiagramm", Zeitdiagramm
// und Wertetabelle nach dem Lauf, den Tabelleneditor und ein Beispielmodell.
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
#include "editor/ui/Tabelleneditor.h"
#include "editor/ui/WertDialog.h"
#include "editor/ui/ZustandDialog.h"
#include "model/Objekte.h"
#include "output/ui/TabelleWindow.h"
#include "output/ui/XTWindow.h"
#include "platform/Befehlsnummern.h"
#include "platform/Dateiauswahl.h"
#include "platform/Meldung.h"
#include "platform/Zeichensatz.h"
#include "platform/ui/Elementnummer.h"
#include "platform/ui/QtDeutsch.h"
#include "resources/hilfe/Kaffeemodell.h"
#include "simulation/ui/NumerikDialog.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <utility>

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

// Sobald der Befehl einen modalen Dialog geöffnet hat: tu(dialog), dann OK. Bleibt der
// Dialog dabei offen (oder kommt keiner), zählt das als Fehler statt zu hängen.
void MitDialog(KelvoraWindow& rahmen, int befehl, std::function<void(QWidget&)> tu) {
    QTimer uhr;
    uhr.setInterval(20);
    QObject::connect(&uhr, &QTimer::timeout, [&uhr, tu] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) return;
        uhr.stop();
        tu(*dialog);
        qobject_cast<QPushButton*>(ElementMitNummer(*dialog, 1))->click();
        if (auto* offen = qobject_cast<QDialog*>(dialog); offen && offen->isVisible()) {
            std::fprintf(stderr, "handbuchbilder: Dialog %s nimmt OK nicht an\n",
                         qPrintable(offen->windowTitle()));
            ++fehler;
            offen->reject();
        }
    });
    uhr.start();
    rahmen.FuehreAus(befehl);
    if (uhr.isActive()) {
        std::fprintf(stderr, "handbuchbilder: Befehl %d öffnet keinen Dialog\n", befehl);
        ++fehler;
    }
}

// Die Namen in der Variablenliste (Nummer 105) anklicken.
void WaehleVariablen(QWidget& dialog, const QStringList& namen) {
    auto* liste = qobject_cast<QListWidget*>(ElementMitNummer(dialog, 105));
    for (const QString& name : namen)
        for (QListWidgetItem* eintrag : liste->findItems(name, Qt::MatchExactly))
            emit liste->itemClicked(eintrag);
}

template <class T> T* Juengstes(KelvoraWindow& rahmen) {
    T* gefunden = nullptr;
    for (QMdiSubWindow* w : rahmen.Arbeitsbereich()->subWindowList())
        if (auto* t = qobject_cast<T*>(w)) gefunden = t;
    return gefunden;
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

    Modell& kaffee = sitzung.Aktuell();
    const auto objekt = [&kaffee](const char* utf8) {
        return kaffee.Objekte.FindeName(Utf8NachWindows1252(utf8));
    };
    {
        ZustandDialog dialog(*static_cast<ZustandObjekt*>(objekt("Temperatur")),
                             sitzung.Bearbeitung(), sitzung.Sprache(), meldung, &rahmen);
        dialog.show();
        Warte();
        Speichere(dialog.grab(), "zustanddialog.png");
        dialog.reject();
    }
    {
        WertDialog dialog(*objekt("Abkühlung"), sitzung.Bearbeitung(), sitzung.Sprache(), meldung,
                          &rahmen);
        dialog.show();
        Warte();
        Speichere(dialog.grab(), "wertdialog.png");
        dialog.reject();
    }

    NumerikParameter numerik(0.0, 60.0, 0.5, 1.0, false);
    {
        NumerikDialog dialog(numerik, meldung, &rahmen);
        dialog.show();
        Warte();
        Speichere(dialog.grab(), "numerikdialog.png");
        dialog.reject();
    }

    // Zeitdiagramm und Wertetabelle des Kaffeemodells, wie im ersten Modell beschrieben.
    kaffee.Numerik = numerik;
    sitzung.Datei().Dateiname = "kaffee.dyn";
    MitDialog(rahmen, befehl::Zeitdiagramm, [](QWidget& dialog) {
        WaehleVariablen(dialog, {QStringLiteral("Temperatur")});
        Warte();
        Speichere(dialog.grab(), "ausgabedialog.png");
    });
    MitDialog(rahmen, befehl::Tabelle, [](QWidget& dialog) {
        WaehleVariablen(dialog, {QStringLiteral("Temperatur"), QStringLiteral("Abkühlung")});
    });
    rahmen.FuehreAus(befehl::Starten);
    Warte(300);
    const std::pair<QMdiSubWindow*, const char*> ausgaben[] = {
        {Juengstes<XTWindow>(rahmen), "zeitdiagramm.png"},
        {Juengstes<TabelleWindow>(rahmen), "wertetabelle.png"}};
    for (const auto& [fenster, name] : ausgaben) {
        if (fenster == nullptr) {
            std::fprintf(stderr, "handbuchbilder: kein Fenster für %s\n", name);
            ++fehler;
            continue;
        }
        rahmen.Arbeitsbereich()->setActiveSubWindow(fenster);
        Warte();
        Speichere(fenster->grab(), name);
    }

    {
        // Die Nachfrage fällt mit dem Preis: eine gezeichnete Kurve.
        ObjektListe objekte;
        auto* preis = objekte.Einfuegen(std::make_unique<WertObjekt>(50, 50, "Preis"));
        auto* nachfrage = objekte.Einfuegen(std::make_unique<WertObjekt>(150, 50, "Nachfrage"));
        objekte.Einfuegen(std::make_unique<WirkPfeilObjekt>(preis, nachfrage));
        nachfrage->XMax = 20.0;
        nachfrage->YMax = 100.0;
        nachfrage->Tabellenart = 1;
        nachfrage->Tabelle = std::make_unique<PunktListe>();
        const double y[] = {100, 96, 88, 75, 58, 42, 30, 22, 17, 14, 12};
        for (int i = 0; i < 11; ++i) nachfrage->Tabelle->Anhaengen({2.0 * i, y[i]});
        Tabelleneditor dialog(*nachfrage, objekte, sitzung.Sprache(), meldung, &rahmen);
        dialog.show();
        Warte();
        Speichere(dialog.grab(), "tabelleneditor.png");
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

    return fehler == 0 ? 0 : 1;
}
