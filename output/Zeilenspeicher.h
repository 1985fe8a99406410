#pragma once
// Textzeilen eines Ausgabefensters (Windows-1252) in einem zusammenhängenden
// Puffer: je Zeile nur ihr Text ohne die Leerzeichen am Ende, ihr Ende im Puffer
// und ihre volle Länge. Eine Wertetabelle mit 100 000 Zeilen belegt so kaum mehr
// als ihren Text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Zeilenspeicher {
public:
    void Leeren();
    void Anhaengen(std::string_view zeile);
    // Platz für so viele weitere Zeilen und Zeichen (ohne Leerzeichen am Ende).
    void Reserviere(std::size_t zeilen, std::size_t zeichen);

    std::size_t Anzahl() const { return ende_.size(); }
    bool Leer() const { return ende_.empty(); }
    // Die ganze Zeile i, mit den Leerzeichen am Ende.
    std::string Zeile(std::size_t i) const;
    // Zeile i ohne die Leerzeichen am Ende (zum Zeichnen).
    std::string_view Text(std::size_t i) const;
    std::size_t Laenge(std::size_t i) const { return laenge_[i]; }
    // Belegter Speicher in Bytes (Kapazität der Puffer).
    std::size_t Bytes() const;

private:
    std::string text_;
    std::vector<std::size_t> ende_;
    std::vector<std::uint32_t> laenge_;
};

// Alle Zeilen, jede mit "\r\n" abgeschlossen (der Text einer Kopie).
std::string Textkopie(const Zeilenspeicher& zeilen);
