#pragma once
// Gemeinsame Handgriffe an den festen Verweislisten (Wirkungen, Eingänge,
// Zuflüsse, Abflüsse): Anhängen, Entfernen, Verknüpfen nach dem Laden.

#include "model/ObjektListe.h"
#include "model/SimuObjekt.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

// Das Objekt als T, wenn es genau von dieser Klasse ist, sonst nullptr. Die
// Art sagt es (jede Modellklasse hat ihre eigene, ihr Konstruktor setzt sie);
// nur bei passender Art bestätigt typeid die Klasse, denn ein bloßes
// SimuObjekt trägt die Art eines Pfeils (ein Vergleich der Zeiger, ohne die
// Namen zu vergleichen, die ein Fehlschlag von typeid kostet).
template <class T, class O> T* Genau(O* o) {
    if constexpr (std::is_same_v<std::remove_const_t<T>, SimuObjekt>) {
        return o;
    } else {
        if (o == nullptr || o->Art != std::remove_const_t<T>::EigeneArt || typeid(*o) != typeid(T))
            return nullptr;
        return static_cast<T*>(o);
    }
}

// Die Zahl gültiger Einträge, auf 0..N begrenzt (Felder sind öffentlich).
inline int GueltigeAnzahl(std::int16_t anzahl, std::size_t n) {
    if (anzahl < 0) return 0;
    return anzahl > static_cast<int>(n) ? static_cast<int>(n) : anzahl;
}

// Volle Liste bleibt stumm unverändert. Die Position kennt das Objekt nicht;
// sie entsteht beim Schreiben aus der Objektliste, bis dahin -1.
template <std::size_t N>
void HaengeVerweisAn(std::array<Verweis, N>& liste, std::int16_t& anzahl, SimuObjekt* objekt) {
    if (anzahl < 0 || anzahl >= static_cast<std::int16_t>(N)) return;
    liste[static_cast<std::size_t>(anzahl)] = Verweis{objekt};
    ++anzahl;
}

// Entfernt das letzte Vorkommen und rückt die späteren Einträge vor. Fehlt es:
// "Interner Fehler" mit dem Titel, Liste unverändert.
template <std::size_t N>
void EntferneVerweis(std::array<Verweis, N>& liste, std::int16_t& anzahl, const SimuObjekt* objekt,
                     Meldung& meldung, const char* titel) {
    const int n = GueltigeAnzahl(anzahl, N);
    int gefunden = -1;
    for (int i = 0; i < n; ++i)
        if (liste[static_cast<std::size_t>(i)].Objekt == objekt) gefunden = i;
    if (gefunden < 0) {
        meldung.Zeige("Interner Fehler", titel, MeldungSymbol::Keins, MeldungKnoepfe::Ok);
        return;
    }
    for (int i = gefunden; i + 1 < n; ++i)
        liste[static_cast<std::size_t>(i)] = liste[static_cast<std::size_t>(i + 1)];
    liste[static_cast<std::size_t>(n - 1)] = Verweis{};
    anzahl = static_cast<std::int16_t>(n - 1);
}

// Das Objekt an einer gespeicherten Position, wenn sie in der Liste liegt und
// das Objekt die verlangte Art T hat; sonst nullptr.
template <class T> T* ObjektAn(const ObjektListe& liste, std::int16_t position) {
    if (position < 0 || position >= liste.Anzahl()) return nullptr;
    return Genau<T>(liste.An(position));
}

// Gelesene Positionen → Verweise (die nächsten anzahl aus positionen). false
// bei einer Anzahl außerhalb 0..N, einer Position außerhalb der Liste oder
// einem Objekt falscher Art.
template <class T, std::size_t N>
bool VerknuepfeListe(std::array<Verweis, N>& liste, std::int16_t anzahl, const ObjektListe& objekte,
                     Verweispositionen& positionen) {
    if (anzahl < 0 || anzahl > static_cast<std::int16_t>(N)) return false;
    for (int i = 0; i < anzahl; ++i) {
        Verweis& v = liste[static_cast<std::size_t>(i)];
        v.Objekt = ObjektAn<T>(objekte, positionen.Naechste());
        if (!v.Objekt) return false;
    }
    return true;
}
