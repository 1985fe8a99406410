/*
 * Builds model files byte by byte from a field-by-field description, so that a test can also
 * produce files that contradict themselves. DateiBytes writes the list header, hands the records
 * to Satz one after another, then adds the numerics block and the info lines. Everything is
 * appended to a single Bauer, so the order of the calls is the file layout. Satz chooses by type
 * number what follows the common part from Basis, and BeispielDatei supplies a consistent model
 * for tests to alter.
 */
#include "Dateibau.h"

#include "model/Reell.h"

namespace {

struct Bauer {
    std::vector<std::uint8_t> b;
    std::uint8_t muell;

    // Low byte first, in two's complement: 154 becomes 9A 00 and -1 becomes FF FF. Bits above the
    // sixteenth are dropped.
    void I16(int v) {
        b.push_back(static_cast<std::uint8_t>(v & 0xFF));
        b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
    void Byte(std::uint8_t v) { b.push_back(v); }
    void Real(double v) {
        const Real48 r = NachReal48(v);
        b.insert(b.end(), r.begin(), r.end());
    }
    // Ein Text, der das Feld füllt, bekommt keine NUL.
    void Text(const std::string& t, std::size_t feld) {
        // Longer text is cut at the field width, so the fields behind it keep their offsets.
        const std::size_t n = t.size() < feld ? t.size() : feld;
        b.insert(b.end(), t.begin(), t.begin() + static_cast<std::ptrdiff_t>(n));
        if (n < feld) {
            b.push_back(0);
            // The NUL already takes one byte: "Bestand" in 33 bytes is 7 characters, the NUL and
            // 25 filler bytes.
            b.insert(b.end(), feld - n - 1, muell);
        }
    }
    // Writes exactly platz entries of six bytes: four filler bytes, then a position. Unused places
    // are pure filler, and positions beyond platz are not written.
    void Verweise(const std::vector<std::int16_t>& positionen, std::size_t platz) {
        for (std::size_t i = 0; i < platz; ++i) {
            b.insert(b.end(), 4, muell);
            if (i < positionen.size())
                I16(positionen[i]);
            else
                b.insert(b.end(), 2, muell);
        }
    }
};

// A preset count wins over the real size, which lets a test write a count that disagrees with the
// entries.
int Anzahl(const std::optional<std::int16_t>& vorgabe, std::size_t n) {
    return vorgabe ? *vorgabe : static_cast<int>(n);
}

// Comes to 426 bytes in every record, since texts and reference lists have fixed widths. Fields
// that follow it therefore start 426 bytes after the type number.
void Basis(Bauer& w, const SatzBeschreibung& s) {
    w.I16(s.Breite);
    w.I16(s.Hoehe);
    w.Text(s.Name, 33);
    w.Text(s.Gleichung, 256);
    w.I16(s.Links);
    w.I16(s.Oben);
    w.I16(s.Rechts);
    w.I16(s.Unten);
    w.Byte(s.Definiert);
    w.I16(Anzahl(s.AnzahlWirkungen, s.Wirkungen.size()));
    w.I16(Anzahl(s.AnzahlEingaenge, s.Eingaenge.size()));
    w.Verweise(s.Wirkungen, 10);
    w.Verweise(s.Eingaenge, 10);
}

void Satz(Bauer& w, const SatzBeschreibung& s) {
    w.I16(s.Typ);
    switch (s.Typ) {
    case 150:
    case 153:
        Basis(w, s);
        break;
    case 151:
        Basis(w, s);
        w.I16(Anzahl(s.AnzahlZufluesse, s.Zufluesse.size()));
        w.I16(Anzahl(s.AnzahlAbfluesse, s.Abfluesse.size()));
        // Outflows come before inflows here, although the two counts above stand the other way
        // round.
        w.Verweise(s.Abfluesse, 5);
        w.Verweise(s.Zufluesse, 5);
        break;
    case 152:
        Basis(w, s);
        w.Byte(s.Tabellenart);
        w.Real(s.XMin);
        w.Real(s.XMax);
        w.Real(s.YMin);
        w.Real(s.YMax);
        // The record ends here without a table; not even a table type number follows.
        if (s.Tabellenart == 0) break;
        w.I16(s.TabellenTyp);
        // A type other than 50 is written as a bare number, without count or points.
        if (s.TabellenTyp != 50) break;
        w.I16(static_cast<int>(s.Punkte.size()));
        w.I16(s.PunktLimit);
        w.I16(s.PunktDelta);
        for (const auto& [x, y] : s.Punkte) {
            w.I16(s.PunktTyp);
            w.Real(x);
            w.Real(y);
        }
        break;
    case 154:
        Basis(w, s);
        w.I16(s.Index1);
        break;
    case 155:
    case 156:
        Basis(w, s);
        w.I16(s.Index1);
        w.I16(s.Index2);
        break;
    default:
        break; // unbekannte Typen: nur die Nummer
    }
}

} // namespace

std::vector<std::uint8_t> DateiBytes(const DateiBeschreibung& d, std::uint8_t muell) {
    Bauer w{{}, muell};
    w.I16(d.ListenTyp);
    w.I16(Anzahl(d.Anzahl, d.Saetze.size()));
    w.I16(d.Limit);
    w.I16(d.Delta);
    for (const SatzBeschreibung& s : d.Saetze) Satz(w, s);
    w.I16(d.NumerikTyp);
    w.Real(d.Startzeit);
    w.Real(d.Endzeit);
    w.Real(d.Dt);
    w.Real(d.Speicherintervall);
    w.Byte(d.Euler);
    w.I16(Anzahl(d.Zeilenzahl, d.Zeilen.size()));
    for (const std::string& z : d.Zeilen) w.Text(z, 256);
    return w.b;
}

DateiBeschreibung BeispielDatei() {
    DateiBeschreibung d;
    SatzBeschreibung z;
    z.Typ = 151;
    z.Name = "Bestand";
    z.Gleichung = "100";
    z.Links = 84, z.Oben = 69, z.Rechts = 116, z.Unten = 91;
    z.Wirkungen = {4};
    z.Zufluesse = {2};

    SatzBeschreibung wolke;
    wolke.Typ = 154;
    wolke.Breite = 18, wolke.Hoehe = 18;
    wolke.Name = "YYY";
    wolke.Links = 291, wolke.Oben = 71, wolke.Rechts = 309, wolke.Unten = 89;
    wolke.Index1 = 2;

    SatzBeschreibung fluss;
    fluss.Typ = 155;
    fluss.Breite = 40, fluss.Hoehe = 30;
    fluss.Name = "Zufluss";
    fluss.Gleichung = "Rate*Bestand";
    fluss.Links = 180, fluss.Oben = 81, fluss.Rechts = 220, fluss.Unten = 111;
    fluss.Eingaenge = {4, 5};
    fluss.Index1 = 1, fluss.Index2 = 0;

    SatzBeschreibung wert;
    wert.Typ = 152;
    wert.Breite = 22, wert.Hoehe = 22;
    wert.Name = "Rate";
    wert.Gleichung = "TABELLE(ZEIT)";
    wert.Links = 189, wert.Oben = 159, wert.Rechts = 211, wert.Unten = 181;
    wert.Wirkungen = {5};
    wert.Tabellenart = 1;
    wert.XMin = -1.5, wert.XMax = 20, wert.YMin = 0.001, wert.YMax = 1e6;
    wert.Punkte = {{0, 0.1}, {10, 0.25}, {20, -3}};

    SatzBeschreibung p1;
    p1.Typ = 156;
    p1.Name = "XXX";
    p1.Links = 134, p1.Oben = 77, p1.Rechts = 166, p1.Unten = 99;
    p1.Index1 = 0, p1.Index2 = 2;

    SatzBeschreibung p2 = p1;
    p2.Links = 184, p2.Oben = 121, p2.Rechts = 216, p2.Unten = 143;
    p2.Index1 = 3, p2.Index2 = 2;

    // References such as Wirkungen and Index1 are positions in this order, starting at 0.
    // Reordering the records means renumbering them.
    d.Saetze = {z, wolke, fluss, wert, p1, p2};
    d.Startzeit = 1.5, d.Endzeit = 40, d.Dt = 0.25, d.Speicherintervall = 0.5;
    d.Euler = 1;
    // The literal is split because a hex escape takes every hex digit that follows: the "e" would
    // otherwise join \xdf.
    d.Zeilen = {"R\xe4uber und Beute", "Gr\xf6\xdf"
                                       "e: 12"};
    return d;
}
