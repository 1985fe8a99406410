#pragma once
// Geordnete Liste der Modellobjekte; besitzt sie. Positionen zählen ab 0.

#include "model/SimuObjekt.h"

#include <cstddef>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class ObjektListe {
public:
    // Ein Objekt aus den Blöcken der Liste (LegeAn) endet nur mit seinem
    // Destruktor, den Platz gibt die Liste mit ihren Blöcken frei; eines von
    // außen (Einfuegen) ganz.
    struct Loescher {
        bool ImBlock = false;
        void operator()(SimuObjekt* objekt) const;
    };
    using Besitz = std::unique_ptr<SimuObjekt, Loescher>;

    ObjektListe() = default;
    ~ObjektListe();
    ObjektListe(ObjektListe&& andere) noexcept;
    ObjektListe& operator=(ObjektListe&& andere) noexcept;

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
        EinfuegenBasis(Besitz(objekt.release()));
        return roh;
    }
    // Legt ein T in den Blöcken der Liste an und hängt es an: für die vielen
    // Objekte einer Datei eine Anforderung an die Halde je Block statt je
    // Objekt, und die Objekte liegen beieinander. Den Platz eines gelöschten
    // gibt erst Leere oder das Ende der Liste frei.
    template <class T, class... A> T* LegeAn(A&&... argumente) {
        static_assert(std::is_base_of_v<SimuObjekt, T> && alignof(T) <= Ausrichtung);
        T* roh = new (Platz(sizeof(T))) T(std::forward<A>(argumente)...);
        EinfuegenBasis(Besitz(roh, Loescher{true}));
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
    static constexpr std::size_t Ausrichtung = alignof(std::max_align_t);
    static constexpr std::size_t Blockgroesse = std::size_t{64} << 10;

    void EinfuegenBasis(Besitz objekt);
    // n Bytes in einem Block, ausgerichtet wie von der Halde.
    void* Platz(std::size_t n);

    // Die Blöcke tragen die Objekte aus LegeAn: Objekte leert sich daher stets
    // vor ihnen (im Destruktor, beim Zuweisen, in Leere).
    std::vector<Besitz> Objekte;
    std::vector<std::unique_ptr<std::byte[]>> bloecke_;
    std::byte* frei_ = nullptr; // der Rest des letzten Blocks
    std::size_t rest_ = 0;
};
