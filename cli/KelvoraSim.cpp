/*
 * Carries one command-line call from the arguments to the exit code. KelvoraSim reads the options,
 * loads the model from XMILE or the native format and then either converts it or hands it to
 * Rechne. Rechne applies the numeric options, fixes the columns, opens the output and prints the
 * equation list or calls Laufe, which runs the simulation into a CSV or table writer. Results go
 * to aus or the -o file and messages to fehler, so the two do not mix. Modellbesitz holds the
 * model and its run data until the call ends.
 */
#include "cli/KelvoraSim.h"

#include "cli/CsvAusgabe.h"
#include "cli/Dateiausgabe.h"
#include "cli/Dateigrund.h"
#include "cli/KonsolenMeldung.h"
#include "cli/Optionen.h"
#include "cli/Wertetabellenausgabe.h"
#include "equations/Uebersetzer.h"
#include "exchange/Xmile.h"
#include "model/Modelldatei.h"
#include "output/Gleichungsliste.h"
#include "output/Tabellenwahl.h"
#include "platform/Version.h"
#include "platform/Wartecursor.h"
#include "platform/Zeichensatz.h"
#include "simulation/Laufdaten.h"
#include "simulation/Numerikpruefung.h"
#include "simulation/Simulation.h"

#include <memory>
#include <ostream>

namespace {

constexpr const char* Programm = "kelvora-sim";

const char* const Beschreibung =
    "Aufruf: kelvora-sim [Optionen] MODELL.dyn\n"
    "\n"
    "Ein Modell mit der Endung .xmile, .stmx oder .xml wird aus XMILE übernommen;\n"
    "der Bericht der Übernahme steht auf der Standardfehlerausgabe.\n"
    "\n"
    "Rechnet ein Kelvora-Modell ohne Fenster und schreibt die gespeicherten Schritte\n"
    "als CSV auf die Standardausgabe: eine Kopfzeile \"Zeit;\" mit den Namen der\n"
    "Zustände, dann der Hilfsgrößen und Flüsse, danach eine Zeile je gespeichertem\n"
    "Schritt. Trennzeichen \";\", Dezimalpunkt \".\". Mit --tabelle stattdessen die\n"
    "Zeilen der Wertetabelle, mit --gleichungen die Gleichungsliste des Modells.\n"
    "\n"
    "Zahlen: auf 12 gültige Stellen gerundet, so genau, wie das Modell rechnet, und\n"
    "ohne Nullen am Ende (0.025, 0.5, 147.595554121); unter 0.0001 und ab 1e+12 mit\n"
    "Exponent (2.5e-05, 1.7e+38). Mit --exakt die kürzeste Form, die beim Lesen genau\n"
    "dasselbe double ergibt, für Vergleiche Bit für Bit (0.025000000000000005).\n"
    "\n";

const char* const Schluss =
    "\n"
    "Meldungen erscheinen als \"Titel: Text\" auf der Standardfehlerausgabe; lässt\n"
    "sich eine Datei nicht lesen oder schreiben, nennt die Zeile danach den Grund.\n"
    "Rückgabewert: 0 Lauf vollständig, 1 Modell oder Lauf fehlerhaft (die Zeilen\n"
    "vor dem fehlerhaften Schritt sind geschrieben), 2 Datei nicht les- oder\n"
    "schreibbar oder falscher Aufruf.\n";

int Aufruffehler(std::ostream& fehler, const std::string& grund) {
    fehler << Programm << ": " << grund << '\n'
           << "Aufruf: kelvora-sim [Optionen] MODELL.dyn (--hilfe zeigt alle Optionen)\n";
    return SimAufruffehler;
}

// Die Zeile mit dem Grund eines Dateifehlers, nach der Meldung des Programms.
void MeldeGrund(std::ostream& fehler, const std::string& datei, const std::string& grund) {
    fehler << Programm << ": " << datei << ": " << grund << '\n';
}

// Die gegebenen Numerik-Optionen, mit den gespeicherten Werten ergänzt, nach den
// Regeln des Numerikdialogs.
NumerikFehler UebernimmOptionen(const SimOptionen& optionen, NumerikParameter& numerik) {
    // The pointers lead into optionen itself and stay valid as long as it does; an option that was
    // not given becomes nullptr.
    const auto text = [](const std::optional<std::string>& o) { return o ? &*o : nullptr; };
    // The four texts are told apart by position alone: start, end, dt, storage interval. Swapping
    // two would still compile and give a value to the wrong parameter.
    const std::string* const texte[4] = {text(optionen.Startzeit), text(optionen.Endzeit),
                                         text(optionen.Dt), text(optionen.Speicherintervall)};
    return UebernimmNumerikTexte(texte, numerik);
}

// Der Lauf in die gewählte Ausgabe: CSV oder die Zeilen der Wertetabelle, deren
// Spalten wie im Tabellendialog aus den gewählten Namen werden.
Laufergebnis Laufe(const SimOptionen& optionen, Modell& modell, Meldung& meldung, std::ostream& aus,
                   std::vector<const SimuObjekt*> spalten, std::unique_ptr<Laufdaten>& rest) {
    Uebersetzer uebersetzer(meldung);
    uebersetzer.LerneFunktionen();
    if (optionen.Saat) uebersetzer.SetzeZufallssaat(*optionen.Saat);
    uebersetzer.MitMaschinencode = !optionen.OhneMaschinencode;
    OhneWartecursor cursor;
    if (optionen.Tabelle) {
        // These names come from the objects and so are already in the model's encoding, unlike the
        // ones typed after --spalten, which WaehleSpalten converts first.
        std::vector<std::string> namen;
        for (const SimuObjekt* o : spalten) namen.push_back(o->Name);
        SetzeSpalten(modell.Objekte, namen, meldung);
        Wertetabellenausgabe tabelle(aus, optionen.Nachkommastellen.value_or(2));
        return Simuliere(modell, uebersetzer, meldung, tabelle, cursor, rest);
    }
    CsvAusgabe csv(aus, std::move(spalten), optionen.Exakt ? Zahlform::Exakt : Zahlform::Gerundet);
    return Simuliere(modell, uebersetzer, meldung, csv, cursor, rest);
}

int Rechne(const SimOptionen& optionen, Modell& modell, Meldung& meldung, std::ostream& standardAus,
           std::ostream& fehler, std::unique_ptr<Laufdaten>& rest) {
    // Euler is an optional bool: runge-kutta stores false, which is not the same as not given,
    // where the stored method stays.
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
    std::vector<const SimuObjekt*> spalten;
    if (optionen.Spalten) {
        std::string unbekannt;
        if (!WaehleSpalten(modell.Objekte, *optionen.Spalten, spalten, unbekannt))
            return Aufruffehler(fehler, "Unbekannter Name in --spalten: " + unbekannt);
    } else {
        spalten = AlleSpalten(modell.Objekte);
    }
    // Numeric options and column names are checked before this point because Oeffne empties an
    // existing file: after a mistyped name in --spalten the old output is still there. Without -o,
    // datei stays unopened and Schliesse below returns true.
    Dateiausgabe datei;
    // The stream borrows the buffer, so datei must be declared first to outlive it.
    std::ostream dateistrom(&datei);
    std::ostream* aus = &standardAus;
    if (optionen.Ausgabedatei) {
        if (!datei.Oeffne(*optionen.Ausgabedatei)) {
            fehler << Programm
                   << ": Ausgabedatei lässt sich nicht anlegen: " << *optionen.Ausgabedatei << '\n';
            MeldeGrund(fehler, *optionen.Ausgabedatei,
                       Systemgrund(datei.Systemfehler(), Dateizugriff::Schreiben));
            return SimAufruffehler;
        }
        aus = &dateistrom;
    }

    Laufergebnis ergebnis = Laufergebnis::Abgeschlossen;
    if (optionen.Gleichungen) {
        for (const std::string& zeile : Gleichungsliste(modell.Objekte))
            *aus << Windows1252NachUtf8(zeile) << '\n';
    } else {
        ergebnis = Laufe(optionen, modell, meldung, *aus, std::move(spalten), rest);
    }

    // The flush must come before Schliesse: on a closed descriptor sync returns -1, which would
    // put the stream into its error state and turn a good run into exit code 2. Both steps are
    // also reached after a failed run, so the lines before the faulty step still get written.
    aus->flush();
    const bool geschlossen = datei.Schliesse();
    // A write error outranks the result of the run: if both failed, the exit code is 2, not 1.
    if (!*aus || !geschlossen) {
        fehler << Programm << ": Fehler beim Schreiben der Ausgabe.\n";
        if (optionen.Ausgabedatei)
            MeldeGrund(fehler, *optionen.Ausgabedatei,
                       Systemgrund(datei.Systemfehler(), Dateizugriff::Schreiben));
        return SimAufruffehler;
    }
    return ergebnis == Laufergebnis::Abgeschlossen ? SimErfolg : SimLauffehler;
}

// Ein dem Betriebssystem überlassenes Modell mit den Daten seines Laufs; die
// Zeiger halten beides für Speicherprüfer erreichbar (volatile: sonst entfällt
// das Speichern, da sie niemand liest).
Modell* volatile ueberlassen = nullptr;
Laufdaten* volatile ueberlassenerLauf = nullptr;

// Owns the model and its run data for one call. The destructor body runs before the members are
// destroyed: with DemSystemUeberlassen, release empties both pointers and nothing is freed.
// Otherwise the members go in reverse order, the run data before the model.
struct Modellbesitz {
    std::unique_ptr<Modell> Modell_ = std::make_unique<Modell>();
    std::unique_ptr<Laufdaten> Lauf;
    Modellende Ende;
    ~Modellbesitz() {
        if (Ende != Modellende::DemSystemUeberlassen) return;
        ueberlassen = Modell_.release();
        ueberlassenerLauf = Lauf.release();
    }
};

} // namespace

std::string KelvoraSimHilfe() {
    return Beschreibung + OptionenHilfe() + Schluss;
}

int KelvoraSim(std::span<const std::string> argumente, std::ostream& aus, std::ostream& fehler,
               Modellende ende) {
    SimOptionen optionen;
    std::string grund;
    if (!LiesOptionen(argumente, optionen, grund)) return Aufruffehler(fehler, grund);
    // Answered before a model file is touched; if both options are given, the help wins.
    if (optionen.Hilfe || optionen.Version) {
        if (optionen.Hilfe)
            aus << KelvoraSimHilfe();
        else
            aus << Programm << " (Kelvora) " << KelvoraVersion << '\n';
        aus.flush();
        return SimErfolg;
    }
    KonsolenMeldung konsole(fehler);
    Meldung& meldung = konsole;
    // Created before reading, so each return below leaves the fate of the model to this
    // destructor. Modell_ is not named here and gets its new model from the default initializer.
    Modellbesitz besitz{.Lauf = nullptr, .Ende = ende};
    Modell& modell = *besitz.Modell_;
    Dateibericht bericht;
    if (IstXmileDatei(optionen.Modelldatei)) {
        Bericht uebernahme;
        std::string warum;
        if (!LiesXmile(optionen.Modelldatei, modell, uebernahme, warum)) {
            MeldeGrund(fehler, optionen.Modelldatei, warum);
            return SimAufruffehler;
        }
        fehler << uebernahme.Text();
    } else if (const int status = LiesModell(optionen.Modelldatei, modell, bericht);
               status != StromOk) {
        MeldeLesestatus(meldung, status);
        MeldeGrund(fehler, optionen.Modelldatei, Lesegrund(status, bericht));
        return SimAufruffehler;
    }
    // The target's name picks the format, whatever the source was: a .dyn model can become XMILE
    // here, and an imported XMILE model can become .dyn below.
    if (optionen.KonvertiereNach && IstXmileDatei(*optionen.KonvertiereNach)) {
        Bericht ausgabe;
        std::string warum;
        const bool gut = SchreibeXmile(*optionen.KonvertiereNach, modell, ausgabe, warum);
        // Printed before gut is checked, so the report also appears when writing failed.
        fehler << ausgabe.Text();
        if (!gut) {
            MeldeGrund(fehler, *optionen.KonvertiereNach, warum);
            return SimAufruffehler;
        }
        return SimErfolg;
    }
    if (optionen.KonvertiereNach) {
        // The numerics go out as they were read, since LiesOptionen refuses run options together
        // with --konvertiere.
        const int geschrieben =
            SchreibeModell(*optionen.KonvertiereNach, modell.Objekte, modell.Numerik, bericht);
        if (geschrieben != StromOk) {
            MeldeSchreibstatus(meldung, geschrieben);
            MeldeGrund(fehler, *optionen.KonvertiereNach, Schreibgrund(geschrieben, bericht));
            return SimAufruffehler;
        }
        return SimErfolg;
    }
    // besitz.Lauf is passed by reference, so run data placed in it outlives Rechne and is freed or
    // left behind together with the model.
    return Rechne(optionen, modell, meldung, aus, fehler, besitz.Lauf);
}
