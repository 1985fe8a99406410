#pragma once
// Was die drei Objektdialoge (Name, Zustand, Wert) prüfen und übernehmen, ohne
// Fenster: die Oberfläche liest ihre Felder, ruft diese Schritte und zeigt das
// Ergebnis. Texte sind Windows-1252-Bytes.

#include "editor/Modellbearbeitung.h"
#include "equations/Uebersetzer.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// So viele Zeichen lesen die Dialoge aus ihren Feldern; mehr nehmen die Felder
// auch nicht an (Name fasst 32, Gleichung 255).
inline constexpr std::size_t NamenZeichen = 29;
inline constexpr std::size_t StartwertZeichen = 255;
inline constexpr std::size_t GleichungZeichen = 239;

inline constexpr const char* FehlerhafterName =
    "Fehlerhafter Name! Namen dürfen nur Buchstaben und Ziffern enthalten,\n\rkeine "
    "Sonderzeichen und Leerzeichen.";
inline constexpr const char* NameVergebenText = "Der Name ist bereits vergeben!";
inline constexpr const char* EingaengeFehlen = "Es müssen alle Eingänge verwendet werden!";
inline constexpr const char* EingabeTitel = "Eingabe";
inline constexpr const char* ScannerTitel = "Scanner-Fehler";

// Die eingebauten Funktionen der Liste 402, in der Reihenfolge des Eintragens.
extern const std::array<const char*, 22> Funktionsliste;

// Schritte 2 und 3 jedes Dialogs: Namensregel, dann (nur bei geändertem Namen)
// ob er vergeben ist. false: Meldung gezeigt, der Dialog bleibt offen.
bool NameAnnehmbar(const SimuObjekt& objekt, std::string_view name, const ObjektListe& objekte,
                   Meldung& meldung);

// OK des Namensdialogs. true: der Dialog schließt. Definiert bleibt unberührt.
bool NamensdialogOk(SimuObjekt& objekt, std::string_view name, Modellbearbeitung& bearbeitung,
                    Meldung& meldung);

// OK des Zustandsdialogs (Name und Startwert). true: angenommen, der Dialog schließt.
// Schon ein missglücktes OK lässt den Zustand undefiniert.
bool ZustandsdialogOk(ZustandObjekt& zustand, std::string_view name, std::string_view startwert,
                      Modellbearbeitung& bearbeitung, Uebersetzer& sprache, Meldung& meldung);

// Markierung im Gleichungsfeld: Anker und Schreibmarke (Zeichen ab 0).
struct Markierung {
    int Anker = 0;
    int Marke = 0;
    bool operator==(const Markierung&) const = default;
};

struct Wertdialogergebnis {
    bool Schliessen = false;
    // Nach einem Übersetzungsfehler: ab dem fehlerhaften Symbol bis Zeichen 99.
    std::optional<Markierung> Auswahl;
};

// OK des Wertdialogs (Hilfsgröße oder Fluss).
Wertdialogergebnis WertdialogOk(SimuObjekt& objekt, std::string_view name,
                                std::string_view gleichung, Modellbearbeitung& bearbeitung,
                                Uebersetzer& sprache, Meldung& meldung);

// Aufbau des Wertdialogs: bindet die Namen der Eingänge (erst Zustände, dann die
// übrigen, je in Listenreihenfolge) und liefert sie für Liste 401. Vorher
// gebundene Namen fallen weg, damit nur die Eingänge übersetzbar sind.
std::vector<std::string> BindeEingaenge(SimuObjekt& objekt, Uebersetzer& sprache);

// Knöpfe 102 und 103: nur bei einer Hilfsgröße mit höchstens einem Eingang.
bool ZeigtTabellenknoepfe(const SimuObjekt& objekt, std::size_t eingaenge);
