#pragma once
// Die Stringtabelle des Installers und das Einsetzen von Werten. Werte aus dem
// Skript werden nur eingesetzt, nie als Format gelesen.

#include <cstdint>
#include <string>

enum Installtext : int {
    SkriptFehlt = 100,
    LzexpandFehlt = 110,
    KeineGruppeAngegeben = 120,
    PfadUngueltig = 130,
    PlattenspeicherNull = 140,
    PlattenspeicherFehlt = 150,
    ZuwenigHauptspeicher = 160,
    EingabedateiOeffnen = 170,
    AusgabedateiAnlegen = 180,
    LzeDateiOeffnen = 190,
    LzeDateiAnlegen = 200,
    BwccFehlt = 210,
    Systemfehler = 220,
    InstalliertMitGruppe = 230,
    Installiert = 240,
    NichtInstalliert = 250,
    HinweisTitel = 260,
    ProzentKopiert = 270,
    NichtDekomprimiert = 280,
    ZuwenigPlatz = 290,
    // Eigene Texte: Lese- und Schreibfehler beim Kopieren.
    Lesefehler = 300,
    Schreibfehler = 310,
};

// Der Text zur Nummer; leer für unbekannte Nummern.
std::string InstallText(int nummer);

// Der Text zur Nummer mit wert an der Stelle seines "%s".
std::string InstallText(int nummer, const std::string& wert);

// Meldung 290: Bedarf, Laufwerksbuchstabe, freie Bytes.
std::string Platzmeldung(std::int64_t bedarf, char laufwerk, std::int64_t frei);

// Vor den Meldungen 100 bis 200 (und den eigenen Kopierfehlern) erklingt der Stoppton.
bool MitStoppton(int nummer);
