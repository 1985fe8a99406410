// Bilanzgleichungen ohne Text: derselbe Baum wie aus dem Text, sonst keiner.

#include "Umgebung.h"

#include <span>
#include <string_view>

namespace {

// Gleiche Knoten in gleicher Vorordnung: Art, Eintrag, Zahl, Wertverweis, Höhe.
void ErwarteGleich(const Knoten* a, const Knoten* b, const std::string& text) {
    ASSERT_EQ(a == nullptr, b == nullptr) << text;
    if (a == nullptr) return;
    EXPECT_EQ(a->Art, b->Art) << text;
    // Both trees come from the same translator, so a shared entry means the same variable and not
    // just the same name.
    EXPECT_EQ(a->Eintrag, b->Eintrag) << text;
    // Comparing bits separates 0.0 from -0.0, which == would treat as equal.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a->Wert), std::bit_cast<std::uint64_t>(b->Wert)) << text;
    EXPECT_EQ(a->WertVerweis, b->WertVerweis) << text;
    EXPECT_EQ(a->Hoehe, b->Hoehe) << text;
    // The recursion ends at empty argument slots, where both sides must be null.
    for (std::size_t i = 0; i < a->Argument.size(); ++i)
        ErwarteGleich(a->Argument[i], b->Argument[i], text);
}

// Der Text, wie die Vorbereitung ihn für einen Zustand schreibt.
std::string Text(std::string_view z, std::span<const std::string_view> zu,
                 std::span<const std::string_view> ab, bool euler) {
    // With euler, state z, inflow A and outflow X this gives "z + dt * (A + 0 - X )", without
    // euler "A + 0 - X".
    std::string t = euler ? std::string(z) + " + dt * (" : "";
    for (const auto n : zu) t += std::string(n) + " + ";
    // The zero closes the chain of plus signs and gives the first minus a left operand, so empty
    // lists also yield a valid text.
    t += "0";
    for (const auto n : ab) t += " - " + std::string(n);
    if (euler) t += " )";
    return t;
}

} // namespace

TEST(Bilanz, GleicherBaumWieAusDemText) {
    Umgebung umg;
    double zustand = 0, langer = 0, umlaut = 0, strich = 0;
    umg.u.BindeVariable("Bestand_1", &zustand, nullptr, nullptr);
    umg.u.BindeVariable("_R2", &strich, nullptr, nullptr); // "_" zählt als Buchstabe
    // Bound in capitals and looked up in small letters below, so the direct way must ignore case
    // just as the text does, including for the umlaut in Windows-1252.
    umg.u.BindeVariable(std::string(32, 'L'), &langer, nullptr, nullptr);
    umg.u.BindeVariable(Utf8NachWindows1252("GRÖßE"), &umlaut, nullptr, nullptr);
    // The cases hold string_views, so these strings need to be named variables that outlive the
    // table.
    const std::string gross = std::string(32, 'l');
    const std::string klein = Utf8NachWindows1252("größe");
    using Namen = std::vector<std::string_view>;
    const struct {
        Namen Zu, Ab;
    } faelle[] = {
        {{}, {}},
        {{"A"}, {}},
        {{}, {"b"}},
        {{"A", "b", "c"}, {"X", "y"}},
        {{gross, klein}, {"bestand_1", "A", "A"}},
        {{"_r2"}, {"_R2"}},
    };
    for (const auto& f : faelle)
        for (const bool euler : {true, false}) {
            const std::string text = Text("bestand_1", f.Zu, f.Ab, euler);
            const auto direkt = umg.u.BaueBilanz("bestand_1", f.Zu, f.Ab, euler);
            ASSERT_NE(direkt, nullptr) << text;
            const auto gelesen = umg.u.Uebersetze(text, nullptr);
            ASSERT_NE(gelesen, nullptr) << text;
            ErwarteGleich(AlsGleichung(*direkt).Wurzel, AlsGleichung(*gelesen).Wurzel, text);
            EXPECT_FALSE(umg.u.Fehler);
            // Und dieselbe Rechnung.
            umg.A = 1.5, umg.B = -2, umg.C = 1e-3, umg.X = 7, umg.Y = 0.25;
            // Equal trees must give exactly equal results, so no tolerance. For inflows A, b, c
            // and outflows X, y without euler that is about 1.5 - 2 + 0.001 - 7 - 0.25 = -7.749.
            EXPECT_EQ(umg.u.Auswerten(direkt.get()), umg.u.Auswerten(gelesen.get())) << text;
        }
}

TEST(Bilanz, OhneBaumWoDerTextAndersGelesenWuerde) {
    Umgebung umg;
    double w = 0;
    // Modellnamen, die der Scanner anders liest oder die eingebaute Namen verdecken.
    for (const char* name : {"ZEIT", "Sin", "DT", "A B", "2A", "A{x}", "A-B"})
        umg.u.BindeVariable(name, &w, nullptr, nullptr);
    // Beyond the names bound above, this adds an empty name, an unbound one and one with a
    // trailing semicolon. "A-B" is bound as a single name, but a text would read it as a
    // difference.
    const char* const schlecht[] = {"ZEIT", "Sin", "dt", "A B",       "2A",
                                    "A{x}", "A-B", "",   "Unbekannt", "A;"};
    for (const char* name : schlecht) {
        const std::string_view n = name;
        // Each name is tried as inflow, outflow and state. The state A is valid here, so a null
        // result comes from the name under test.
        EXPECT_EQ(umg.u.BaueBilanz("A", std::span(&n, 1), {}, true), nullptr) << name;
        EXPECT_EQ(umg.u.BaueBilanz("A", {}, std::span(&n, 1), false), nullptr) << name;
        EXPECT_EQ(umg.u.BaueBilanz(name, {}, {}, true), nullptr) << name;
    }
    // Ohne euler spielt der Name des Zustands keine Rolle.
    EXPECT_NE(umg.u.BaueBilanz("A B", {}, {}, false), nullptr);
    // Ein Fehler der Übersetzung davor bleibt nicht stehen.
    EXPECT_EQ(umg.u.Uebersetze("A +", nullptr), nullptr);
    // The error has to stand at this point, otherwise the check after BaueBilanz would not show
    // that it was cleared.
    EXPECT_TRUE(umg.u.Fehler);
    const std::string_view a = "a";
    EXPECT_NE(umg.u.BaueBilanz("B", std::span(&a, 1), {}, true), nullptr);
    EXPECT_FALSE(umg.u.Fehler);
}
