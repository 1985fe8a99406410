#include "output/Tabellenzeilen.h"

#include "model/Reell.h"

namespace {

constexpr std::size_t Breite = static_cast<std::size_t>(Feldbreite);

bool HatSpalte(const SimuObjekt& o) {
    return o.Spalte >= 1 && o.Spalte <= Tabellenspalten;
}

// Anfang des Feldes der Spalte in einer Zeile, deren Zeitfeld zeitbreite hat.
std::size_t Feldanfang(const SimuObjekt& o, std::size_t zeitbreite) {
    return zeitbreite + static_cast<std::size_t>(o.Spalte - 1) * Breite;
}

} // namespace

std::string Zahlfeld(double x, int breite, int stellen) {
    std::string text = ZahlText(x, breite, stellen);
    const std::size_t b = static_cast<std::size_t>(breite);
    if (stellen >= 0) {
        const std::size_t ziffern = text.find_first_not_of(' ');
        const std::size_t punkt = text.find('.');
        const std::size_t ganz = (punkt == std::string::npos ? text.size() : punkt) - ziffern;
        if (ganz > b) text = ZahlText(x, breite, -1);
    }
    if (text.size() > b) text.resize(b);
    return text;
}

std::string Kopfzeile(const ObjektListe& objekte) {
    std::string zeile = "         Zeit  ";
    zeile.append(Tabellenspalten * Breite, ' ');
    for (const auto& o : objekte) {
        if (!HatSpalte(*o)) continue;
        const std::string name = o->Name.substr(0, Breite);
        zeile.replace(Feldanfang(*o, Breite), Breite,
                      std::string(Breite - name.size(), ' ') + name);
    }
    return zeile;
}

std::string Trennzeile(const ObjektListe& objekte) {
    std::size_t felder = 1;
    for (const auto& o : objekte)
        if (HatSpalte(*o)) ++felder;
    return std::string(felder * Breite, '-');
}

std::string Datenzeile(const ObjektListe& objekte, double zeit, double dt, int nachkommastellen) {
    std::string zeile;
    if (dt >= 1 && dt == Runde(dt))
        zeile = Zahlfeld(zeit, Feldbreite, 0);
    else if (dt < 0.1)
        zeile = Zahlfeld(zeit, Feldbreite - 1, 2);
    else
        zeile = Zahlfeld(zeit, Feldbreite, 1);
    const std::size_t zeitbreite = zeile.size();
    zeile.append(Tabellenspalten * Breite, ' ');
    for (const auto& o : objekte) {
        if (!HatSpalte(*o)) continue;
        const std::string feld = o->Wert < 1e10 ? Zahlfeld(o->Wert, Feldbreite, nachkommastellen)
                                                : Zahlfeld(o->Wert, Feldbreite, -1);
        zeile.replace(Feldanfang(*o, zeitbreite), Breite, feld);
    }
    return zeile;
}
