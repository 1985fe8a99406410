#include "output/Zeilenspeicher.h"

#include <algorithm>
#include <limits>

void Zeilenspeicher::Leeren() {
    text_.clear();
    ende_.clear();
    laenge_.clear();
}

void Zeilenspeicher::Anhaengen(std::string_view zeile) {
    std::string_view kern = zeile;
    while (!kern.empty() && kern.back() == ' ') kern.remove_suffix(1);
    const std::size_t laenge =
        std::min<std::size_t>(zeile.size(), std::numeric_limits<std::uint32_t>::max());
    const std::size_t alt = text_.size();
    text_.append(kern.substr(0, laenge));
    // Ein bad_alloc lässt keine halbe Zeile zurück.
    try {
        ende_.push_back(text_.size());
        laenge_.push_back(static_cast<std::uint32_t>(laenge));
    } catch (...) {
        if (ende_.size() > laenge_.size()) ende_.pop_back();
        text_.resize(alt);
        throw;
    }
}

void Zeilenspeicher::Reserviere(std::size_t zeilen, std::size_t zeichen) {
    ende_.reserve(ende_.size() + zeilen);
    laenge_.reserve(laenge_.size() + zeilen);
    text_.reserve(text_.size() + zeichen);
}

std::string_view Zeilenspeicher::Text(std::size_t i) const {
    const std::size_t anfang = i == 0 ? 0 : ende_[i - 1];
    return std::string_view(text_).substr(anfang, ende_[i] - anfang);
}

std::string Zeilenspeicher::Zeile(std::size_t i) const {
    std::string zeile(Text(i));
    zeile.resize(laenge_[i], ' ');
    return zeile;
}

std::size_t Zeilenspeicher::Bytes() const {
    return text_.capacity() + ende_.capacity() * sizeof(std::size_t) +
           laenge_.capacity() * sizeof(std::uint32_t);
}

std::string Textkopie(const Zeilenspeicher& zeilen) {
    std::size_t groesse = 0;
    for (std::size_t i = 0; i < zeilen.Anzahl(); ++i) groesse += zeilen.Laenge(i) + 2;
    std::string text;
    text.reserve(groesse);
    for (std::size_t i = 0; i < zeilen.Anzahl(); ++i) {
        const std::string_view kern = zeilen.Text(i);
        text += kern;
        text.append(zeilen.Laenge(i) - kern.size(), ' ');
        text += "\r\n";
    }
    return text;
}
