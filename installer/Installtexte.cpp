/*
 * Maps message numbers to their German texts and fills values into them. InstallText with one
 * argument is the plain table, and the form with two arguments builds on it. Platzmeldung formats
 * its own copy of the sentence, and MitStoppton decides from the number alone.
 */
#include "installer/Installtexte.h"

#include <cstdio>

std::string InstallText(int nummer) {
    switch (nummer) {
    case SkriptFehlt:
        return "INSTALL.INI nicht vorhanden. Installation wird abgebrochen!";
    case LzexpandFehlt:
        return "LZEXPAND.DLL konnte nicht gefunden werden";
    case KeineGruppeAngegeben:
        return "Keine Programmgruppe in INSTALL.INI angegeben";
    case PfadUngueltig:
        return "Der angegebene Pfad ist ungültig!";
    case PlattenspeicherNull:
        return "Der angegebene Plattenspeicher ist 0.";
    case PlattenspeicherFehlt:
        return "Plattenspeicher nicht verfügbar";
    case ZuwenigHauptspeicher:
        return "Zuwenig Hauptspeicher";
    case EingabedateiOeffnen:
        return "Fehler beim Öffnen der Eingabedatei";
    case AusgabedateiAnlegen:
        return "Fehler beim Anlegen der Ausgabedatei";
    case LzeDateiOeffnen:
        return "Fehler beim Öffnen der LZE-Datei";
    case LzeDateiAnlegen:
        return "Fehler beim Anlegen der LZE-Datei";
    case BwccFehlt:
        return "Borland Custom Controls (BWCC.DLL) konnten nicht geladen werden";
    case Systemfehler:
        return "Systemfehler";
    case InstalliertMitGruppe:
        return "'%s' wurde erfolgreich installiert und eine Programmgruppe angelegt.";
    case Installiert:
        return "'%s' wurde erfolgreich installiert.";
    case NichtInstalliert:
        return "'%s' konnte nicht installiert werden.";
    case HinweisTitel:
        return "Hinweis";
    case ProzentKopiert:
        // The printf placeholders come back unfilled; formatting is left to the caller.
        return "%3.0d %% kopiert ...";
    case NichtDekomprimiert:
        return "%s konnte dekomprimiert werden\r\nNicht vorhanden?";
    case ZuwenigPlatz:
        // Platzmeldung repeats this sentence with %lld for its 64-bit values, so a change of
        // wording belongs in both places.
        return "\"%ld Bytes werden benötigt. Auf Laufwerk %c: sind jedoch nur %ld Bytes "
               "verfügbar.\n\"";
    case Lesefehler:
        return "Fehler beim Lesen der Eingabedatei";
    case Schreibfehler:
        return "Fehler beim Schreiben der Ausgabedatei";
    default:
        return "";
    }
}

std::string InstallText(int nummer, const std::string& wert) {
    std::string text = InstallText(nummer);
    // Only the first "%s" is replaced, and the inserted value is not searched again: a name
    // containing "%s" or "%d" appears literally. A text without the placeholder is returned
    // unchanged.
    const std::size_t stelle = text.find("%s");
    if (stelle != std::string::npos) text.replace(stelle, 2, wert);
    return text;
}

std::string Platzmeldung(std::int64_t bedarf, char laufwerk, std::int64_t frei) {
    // A 64-bit number takes at most 20 characters, so the sentence with two of them stays below
    // 200 bytes.
    char puffer[200];
    std::snprintf(puffer, sizeof puffer,
                  "\"%lld Bytes werden benötigt. Auf Laufwerk %c: sind jedoch nur %lld Bytes "
                  "verfügbar.\n\"",
                  static_cast<long long>(bedarf), laufwerk, static_cast<long long>(frei));
    return puffer;
}

bool MitStoppton(int nummer) {
    // The range test relies on the ascending numbering of the enum: 200 sounds, 210 does not. A
    // new number between 100 and 200 would get the tone as well.
    return (nummer >= SkriptFehlt && nummer <= LzeDateiAnlegen) || nummer == Lesefehler ||
           nummer == Schreibfehler;
}
