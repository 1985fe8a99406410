#pragma once
// Der Bau der Schritte aus dem Knotenbaum (Schrittbau.cpp). Die Schritte der
// Operatoren und Ketten stehen in Rechenschritte.cpp, die der Funktionen in
// Funktionsschritte.h; ihre Wortbelegung in Schrittprogramm.h.

#include "equations/Knoten.h"
#include "equations/Schrittprogramm.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Ort eines Werts oder Schritts beim Bau: eine Adresse außerhalb des Blocks
// (Modellwert, ZEIT) oder eine Stelle im Block (Zahl der Gleichung, Teilschritt).
struct Ort {
    const void* Adresse = nullptr;
    std::size_t Stelle = 0;
    bool ImBlock = false;

    static Ort Aussen(const void* adresse) { return Ort{adresse, 0, false}; }
    static Ort Innen(std::size_t stelle) { return Ort{nullptr, stelle, true}; }
};

// Operand beim Bau: ein Blatt, ein Teilschritt oder das linke Blatt einer
// Verknüpfung (Links) mit ihrem rechten (Rechts).
struct Operand {
    Form Art = Form::Blatt;
    Ort Links;
    Ort Rechts;
};

// Der Block im Entstehen. Verweise in den Block stehen als Stelle darin und
// werden beim Umzug in den fertigen Block zu Zeigern.
class Entwurf {
public:
    // Ein neuer Schritt mit seiner Funktion; liefert seinen Ort.
    Ort Neu(Ausfuehrung f);
    // Ein Operand in der Form "als": seiner eigenen oder Form::ImWort.
    void Schreibe(const Operand& o, Form als);
    // Ein Verweis, mit einer Form in den unteren Bits.
    void Schreibe(const Ort& ort, std::uintptr_t form = 0);
    void Schreibe(Wort w) { woerter_.push_back(w); }
    void SchreibeZeiger(const void* p);
    // Stelle einer Zahl der Gleichung im Block (gleiche Zahlen teilen sie).
    Ort Konstante(double wert);
    std::size_t Groesse() const { return woerter_.size(); }
    // Neue Gleichung: ihre Zahlen teilen keinen Platz mit früheren.
    void NeueGleichung() { konstanten_.clear(); }
    // false, wenn ein Zeiger nach außen keine freien unteren Bits hat.
    bool ZeigerAusgerichtet() const { return ausgerichtet_; }
    // Punkte der Tabellenfunktionen in den Block kopieren (nur für einen Lauf,
    // während dessen sich keine Tabelle ändert) statt auf ihre Liste zu zeigen.
    void BetteTabellenEin() { tabellenEinbetten_ = true; }
    bool TabellenEinbetten() const { return tabellenEinbetten_; }

    // Der fertige Block (ohne Umkopieren: der Entwurf ist danach leer);
    // Verweise darin sind Zeiger.
    std::vector<Wort> Fertig();

private:
    std::vector<Wort> woerter_;
    std::vector<std::size_t> verweise_;   // Wörter mit einer Stelle im Block
    std::vector<std::size_t> konstanten_; // Stellen der Zahlen
    bool ausgerichtet_ = true;
    bool tabellenEinbetten_ = false;
};

// Verdichtet den Knotenbaum in den Entwurf; liefert den Ort des ersten
// Schritts. Blätter der Modellwerte zeigen dorthin, wohin umlenken sagt.
// false bei einer Zahl jenseits des Bereichs (sie scheitert beim Rechnen).
bool Verdichte(Entwurf& e, const Knoten& wurzel, const Schrittprogramm::Umlenkung& umlenken,
               Ort& start);

// --- Operatoren und Ketten (Rechenschritte.cpp) -----------------------------

// Glied einer Kette: x op Blatt, bei den Links-Arten Blatt op x. Plus 0 und
// Minus 1: in Summen ist das Bit 0 das Vorzeichen.
enum class Glied : std::uint8_t { Plus, Minus, Mal, Durch, MinusLinks, DurchLinks };

// Form der Operanden: Blatt, Schritt oder eine Verknüpfung (nicht ImWort).
Ausfuehrung BinaerAusfuehrung(SymbolArt op, Form links, Form rechts);
Ausfuehrung NegationAusfuehrung(Form operand);
// Die Wurzel, wenn sie kein Schritt ist: ein Blatt oder eine Verknüpfung.
Ausfuehrung LadeAusfuehrung(Form operand);
// Eine Gleichung, die nur Knoten für Knoten rechnet: sie meldet sofort einen Fehler.
double Scheitert(const Wort* s, Uebersetzer& u);

// Kette aus mindestens zwei Gliedern in Rechenfolge; blaetter[i] gehört zu glieder[i].
Ort BaueKette(Entwurf& e, const Operand& anfang, const std::vector<Glied>& glieder,
              const std::vector<Operand>& blaetter);

// --- Funktionen (Funktionsschritte.h) ----------------------------------------

// Schritt eines Funktionsknotens ohne eigenen Bau: Aufruf über den Eintrag.
Ort BaueUeberEintrag(Entwurf& e, const Knoten& knoten, const Operand* arg);
