#include "cli/KelvoraSim.h"

#include "cli/CsvAusgabe.h"
#include "cli/KonsolenMeldung.h"
#include "cli/Optionen.h"
#include "equations/Uebersetzer.h"
#include "exchange/Xmile.h"
#include "model/Modelldatei.h"
#include "platform/Wartecursor.h"
#include "simulation/Numerikpruefung.h"
#include "simulation/Simulation.h"

#include <fstream>

const char* const KelvoraSimHilfe =
    "Aufruf: kelvora-sim [Optionen] MODELL.dyn\n"
    "\n"
    "Ein Modell mit der Endung .xmile, .stmx oder .xml wird aus XMILE übernommen;\n"
    "der Bericht der Übernahme steht auf der Standardfehlerausgabe.\n"
    "\n"
    "Rechnet ein Kelvora-Modell ohne Fenster und schreibt die gespeicherten Schritte\n"
    "als CSV auf die Standardausgabe: eine Kopfzeile \"Zeit;\" mit den Namen der\n"
    "Zustände, dann der Hilfsgrößen und Flüsse, danach eine Zeile je gespeichertem\n"
    "Schritt. Trennzeichen \";\", Dezimalpunkt \".\", Zahlen so kurz wie möglich und\n"
    "doch genau.\n"
    "\n"
    "Optionen:\n"
    "  --methode euler|runge-kutta  Rechenverfahren statt des gespeicherten\n"
    "  --startzeit ZAHL             Startzeit\n"
    "  --endzeit ZAHL               Endzeit\n"
    "  --dt ZAHL                    Zeitintervall dt\n"
    "  --speicherintervall ZAHL     Speicherintervall\n"
    "                               (geprüft wie im Numerikdialog; was fehlt,\n"
    "                               kommt aus der Modelldatei)\n"
    "  --spalten NAME,NAME          nur diese Größen, in dieser Reihenfolge\n"
    "  -o DATEI                     in DATEI statt auf die Standardausgabe schreiben\n"
    "  --saat N                     Zufallszahlen (NOISE, ZUFALL) ab N, für\n"
    "                               wiederholbare Läufe; sonst aus der Uhrzeit\n"
    "  --konvertiere ZIEL.dyn       Modell lesen und im aktuellen Format nach\n"
    "                               ZIEL.dyn schreiben, ohne Lauf; endet ZIEL auf\n"
    "                               .xmile, .stmx oder .xml, als XMILE\n"
    "  --hilfe                      diese Hilfe\n"
    "\n"
    "Meldungen erscheinen als \"Titel: Text\" auf der Standardfehlerausgabe.\n"
    "Rückgabewert: 0 Lauf vollständig, 1 Modell oder Lauf fehlerhaft (die Zeilen\n"
    "vor dem fehlerhaften Schritt sind geschrieben), 2 Datei nicht les- oder\n"
    "schreibbar oder falscher Aufruf.\n";

namespace {

constexpr const char* Programm = "kelvora-sim";

int Aufruffehler(std::ostream& fehler, const std::string& grund) {
    fehler << Programm << ": " << grund << '\n'
           << "Aufruf: kelvora-sim [Optionen] MODELL.dyn (--hilfe zeigt alle Optionen)\n";
    return SimAufruffehler;
}

// Die gegebenen Numerik-Optionen, mit den gespeicherten Werten ergänzt, nach den
// Regeln des Numerikdialogs.
NumerikFehler UebernimmOptionen(const SimOptionen& optionen, NumerikParameter& numerik) {
    const auto text = [](const std::optional<std::string>& o) { return o ? &*o : nullptr; };
    const std::string* const texte[4] = {text(optionen.Startzeit), text(optionen.Endzeit),
                                         text(optionen.Dt), text(optionen.Speicherintervall)};
    return UebernimmNumerikTexte(texte, numerik);
}

int Rechne(const SimOptionen& optionen, Modell& modell, Meldung& meldung, std::ostream& standardAus,
           std::ostream& fehler) {
    if (optionen.Euler) modell.Numerik.Euler = *optionen.Euler;
    if (optionen.MitNumerik()) {
        const NumerikFehler f = UebernimmOptionen(optionen, modell.Numerik);
        if (f != NumerikFehler::Keiner) {
            meldung.Zeige(NumerikMeldung(f), NumerikTitel, MeldungSymbol::Ausruf);
            return SimAufruffehler;
        }
    }
    // Spalten in der Reihenfolge der gelesenen Datei; der Lauf sortiert die Liste
    // danach um, die Objekte selbst bleiben dieselben.
    std::vector<const SimuObjekt*> spalten = AlleSpalten(modell.Objekte);
    if (optionen.Spalten) {
        std::string unbekannt;
        if (!WaehleSpalten(modell.Objekte, *optionen.Spalten, spalten, unbekannt))
            return Aufruffehler(fehler, "Unbekannter Name in --spalten: " + unbekannt);
    }
    std::ofstream datei;
    std::ostream* aus = &standardAus;
    if (optionen.Ausgabedatei) {
        datei.open(*optionen.Ausgabedatei, std::ios::binary | std::ios::trunc);
        if (!datei) {
            fehler << Programm
                   << ": Ausgabedatei lässt sich nicht anlegen: " << *optionen.Ausgabedatei << '\n';
            return SimAufruffehler;
        }
        aus = &datei;
    }

    Uebersetzer uebersetzer(meldung);
    uebersetzer.LerneFunktionen();
    if (optionen.Saat) uebersetzer.SetzeZufallssaat(*optionen.Saat);
    CsvAusgabe csv(*aus, std::move(spalten));
    OhneWartecursor cursor;
    const Laufergebnis ergebnis = Simuliere(modell, uebersetzer, meldung, csv, cursor);

    aus->flush();
    if (datei.is_open()) datei.close();
    if (!*aus || (optionen.Ausgabedatei && datei.fail())) {
        fehler << Programm << ": Fehler beim Schreiben der Ausgabe.\n";
        return SimAufruffehler;
    }
    return ergebnis == Laufergebnis::Abgeschlossen ? SimErfolg : SimLauffehler;
}

} // namespace

int KelvoraSim(std::span<const std::string> argumente, std::ostream& aus, std::ostream& fehler) {
    SimOptionen optionen;
    std::string grund;
    if (!LiesOptionen(argumente, optionen, grund)) return Aufruffehler(fehler, grund);
    if (optionen.Hilfe) {
        aus << KelvoraSimHilfe;
        aus.flush();
        return SimErfolg;
    }
    KonsolenMeldung konsole(fehler);
    Meldung& meldung = konsole;
    Modell modell;
    if (IstXmileDatei(optionen.Modelldatei)) {
        Bericht bericht;
        std::string warum;
        if (!LiesXmile(optionen.Modelldatei, modell, bericht, warum)) {
            fehler << Programm << ": " << optionen.Modelldatei << ": " << warum << '\n';
            return SimAufruffehler;
        }
        fehler << bericht.Text();
    } else {
        const int status = LiesModell(optionen.Modelldatei, modell);
        if (status != StromOk) {
            MeldeLesestatus(meldung, status);
            return SimAufruffehler;
        }
    }
    if (optionen.KonvertiereNach && IstXmileDatei(*optionen.KonvertiereNach)) {
        Bericht bericht;
        std::string warum;
        const bool gut = SchreibeXmile(*optionen.KonvertiereNach, modell, bericht, warum);
        fehler << bericht.Text();
        if (!gut) {
            fehler << Programm << ": " << *optionen.KonvertiereNach << ": " << warum << '\n';
            return SimAufruffehler;
        }
        return SimErfolg;
    }
    if (optionen.KonvertiereNach) {
        const int geschrieben =
            SchreibeModell(*optionen.KonvertiereNach, modell.Objekte, modell.Numerik);
        if (geschrieben != StromOk) {
            MeldeSchreibstatus(meldung, geschrieben);
            return SimAufruffehler;
        }
        return SimErfolg;
    }
    return Rechne(optionen, modell, meldung, aus, fehler);
}
