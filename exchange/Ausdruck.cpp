#include "exchange/Ausdruck.h"

#include <charconv>

Ausdruck Ausdruck::Zahl(double wert) {
    return Zahl(ZahlOhneExponent(wert), wert);
}

Ausdruck Ausdruck::Zahl(std::string text, double wert) {
    Ausdruck a;
    a.Typ = Art::Zahl;
    a.Text = std::move(text);
    a.Wert = wert;
    return a;
}

Ausdruck Ausdruck::Name(std::string name) {
    Ausdruck a;
    a.Typ = Art::Name;
    a.Text = std::move(name);
    return a;
}

Ausdruck Ausdruck::Funktion(std::string name, std::vector<Ausdruck> argumente) {
    Ausdruck a;
    a.Typ = Art::Funktion;
    a.Text = std::move(name);
    a.Kinder = std::move(argumente);
    return a;
}

Ausdruck Ausdruck::Unaer(std::string op, Ausdruck kind) {
    Ausdruck a;
    a.Typ = Art::Unaer;
    a.Text = std::move(op);
    a.Kinder.push_back(std::move(kind));
    return a;
}

Ausdruck Ausdruck::Binaer(std::string op, Ausdruck links, Ausdruck rechts) {
    Ausdruck a;
    a.Typ = Art::Binaer;
    a.Text = std::move(op);
    a.Kinder.push_back(std::move(links));
    a.Kinder.push_back(std::move(rechts));
    return a;
}

std::string ZahlOhneExponent(double wert) {
    char puffer[400];
    const auto e = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed);
    if (e.ec != std::errc{}) return "0";
    return std::string(puffer, e.ptr);
}
