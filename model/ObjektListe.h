#pragma once
// Geordnete Liste der Modellobjekte; besitzt sie. Positionen zählen ab 0.

#include "model/SimuObjekt.h"

#include <memory>
#include <string_view>
#include <vector>

class ObjektListe {
public:
    ObjektListe() = default;
    ObjektListe(ObjektListe&&) noexcept = default;
    ObjektListe& operator=(ObjektListe&&) noexcept = default;

    int Anzahl() const { return static_cast<int>(Objekte.size()); }
    bool Leer() const { return Objekte.empty(); }
    SimuObjekt* An(int position) const { return Objekte[static_cast<std::size_t>(position)].get(); }
    // Position des Objekts, -1 wenn es nicht in der Liste steht.
    int IndexVon(const SimuObjekt* objekt) const;

    // Platz für n Objekte, ohne dass die Liste dafür wachsen muss.
    void Reserviere(int n) { Objekte.reserve(static_cast<std::size_t>(n > 0 ? n : 0)); }
    // Hängt an und liefert das Objekt (zum Weiterverknüpfen).
    template <class T> T* Einfuegen(std::unique_ptr<T> objekt) {
        T* roh = objekt.get();
        EinfuegenBasis(std::unique_ptr<SimuObjekt>(std::move(objekt)));
        return roh;
    }

    SimuObjekt* FindeAnPunkt(int x, int y) const;
    SimuObjekt* FindeName(std::string_view name) const;
    // Gleicher Name in den ersten 32 Zeichen, Groß/klein unterschieden.
    bool NameVergeben(std::string_view name) const;
    bool AlleDefiniert() const;
    // Entfernt alle als Geloescht markierten Objekte; die Reihenfolge bleibt.
    void Packe();
    void Vertausche(int a, int b);
    // Auswertungsreihenfolge; false nach mehr als 500 Vertauschungen (Zirkelbezug).
    bool Sortiere();
    // Ersetzt jedes KonstObjekt (Art 3) durch ein WertObjekt an gleicher Stelle.
    void WandleKonstanten();
    void Leere();

    // Prüft die Verweise aller Objekte gegeneinander: jeder Verweis zeigt in die
    // Liste und auf die richtige Art, jeder Pfeil und Fluss steht genau einmal in
    // den Listen seiner Enden, jede Wolke gehört zu dem Fluss, der sie als Ende hat.
    bool VerweiseStimmig() const;
    // Dasselbe, wenn eben jeder Verweis durch Verknuepfe aus einer Position der
    // Liste entstand: dass er in die Liste zeigt, steht dann schon fest.
    bool VerweiseStimmigNachVerknuepfen() const;

    auto begin() const { return Objekte.begin(); }
    auto end() const { return Objekte.end(); }

    // Kapazität und Schrittweite, wie die Datei sie führt; Limit wächst um Delta.
    std::int16_t Limit = 50;
    std::int16_t Delta = 10;

private:
    void EinfuegenBasis(std::unique_ptr<SimuObjekt> objekt);
    std::vector<std::unique_ptr<SimuObjekt>> Objekte;
};
