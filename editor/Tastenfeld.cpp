/*
 * Holds the keys of the keypad, finds one by its number, and lets Druecke either clear an equation
 * field or insert the key's text through Ersetze, within the limit of the field.
 */
#include "editor/Tastenfeld.h"

#include <algorithm>

const std::array<Taste, 22> Tastenfeld{{
    {510, "E", "E", 104, 7, 12, 11},  {511, "(", "(", 121, 7, 12, 11},
    {512, ")", ")", 137, 7, 12, 11},  {518, "^", "^", 155, 7, 12, 11},
    {507, "7", "7", 104, 20, 12, 11}, {508, "8", "8", 120, 20, 12, 11},
    {509, "9", "9", 137, 20, 12, 11}, {514, "*", "*", 155, 20, 12, 11},
    {504, "4", "4", 104, 33, 12, 11}, {505, "5", "5", 120, 33, 12, 11},
    {506, "6", "6", 137, 33, 12, 11}, {513, "/", "/", 155, 33, 12, 11},
    {501, "1", "1", 104, 46, 12, 11}, {502, "2", "2", 120, 46, 12, 11},
    {503, "3", "3", 137, 46, 12, 11}, {515, "-", "-", 155, 46, 12, 11},
    {500, "0", "0", 104, 60, 26, 11}, {517, ",", ",", 137, 60, 12, 11},
    {516, "+", "+", 155, 60, 12, 11}, {521, "CE", nullptr, 105, 77, 12, 11},
    {520, ";", ";", 120, 77, 12, 11}, {519, "", " ", 138, 77, 28, 11},
}};

const Taste* TasteMitId(int id) {
    const auto t = std::find_if(Tastenfeld.begin(), Tastenfeld.end(),
                                [id](const Taste& k) { return k.Id == id; });
    return t == Tastenfeld.end() ? nullptr : &*t;
}

void Eingabefeld::Ersetze(std::string_view einfuegung) {
    // Cutting to Grenze first keeps Grenze - Text.size() below from wrapping around when the text
    // is already too long.
    Text.resize(std::min(Text.size(), Grenze));
    // Anker may lie behind Marke, and both may lie past the end. With "12345", Anker 4 and Marke
    // 1, inserting "9" removes "234" and leaves "195" with the mark at 2.
    const std::size_t von = std::min({Anker, Marke, Text.size()});
    const std::size_t bis = std::min(std::max(Anker, Marke), Text.size());
    Text.erase(von, bis - von);
    const std::string_view passt = einfuegung.substr(0, Grenze - Text.size());
    Text.insert(von, passt);
    Anker = Marke = von + passt.size();
}

void Eingabefeld::Leere() {
    Text.clear();
    Anker = Marke = 0;
}

void Eingabefeld::Druecke(const Taste& taste) {
    // Tested first because a std::string_view must not be built from nullptr.
    if (taste.Einfuegung == nullptr)
        Leere();
    else
        Ersetze(taste.Einfuegung);
}
