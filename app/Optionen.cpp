#include "app/Optionen.h"

#include "app/Einstellungen.h"

Optionenwahl OptionenZeigen(const Einstellungen& e) {
    Optionenwahl w;
    w.Vollbild = e.Vollbild;
    w.Statuszeile = e.Statuszeile;
    w.SchwarzWeiss = e.SchwarzWeiss;
    w.ZeigeDatum = e.ZeigeDatum;
    w.RungeKutta = e.RungeKutta;
    w.Dezimalstellen = std::to_string(e.Dezimalstellen);
    return w;
}

void UebernimmOptionen(const Optionenwahl& w, Einstellungen& e) {
    e.Vollbild = w.Vollbild;
    e.Statuszeile = w.Statuszeile;
    e.SchwarzWeiss = w.SchwarzWeiss;
    e.ZeigeDatum = w.ZeigeDatum;
    e.RungeKutta = w.RungeKutta;
    e.Dezimalstellen = DezimalstellenAus(w.Dezimalstellen);
}

std::int16_t DezimalstellenAus(const std::string& eingabe) {
    if (eingabe.empty() || eingabe[0] < '0' || eingabe[0] > '9') return 0;
    return static_cast<std::int16_t>(eingabe[0] - '0');
}
