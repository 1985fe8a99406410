// Feindliche und kaputte Dateien: ein klarer Fehler oder ein brauchbares Modell,
// nie ein Absturz; Entitäten werden nicht aufgelöst, nichts wird nachgeladen.
#include "Xmilehilfe.h"

#include <fstream>
#include <sstream>

using namespace xmiletest;

namespace {

bool Lies(const std::string& text, Modell& m, Bericht& b, std::string& fehler) {
    return Importiere(text, m, b, fehler);
}

std::string Datei(const std::string& name) {
    std::ifstream ein(Testdatei(name), std::ios::binary);
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
}

} // namespace

TEST(XmileFeindlich, EntitaetenBleibenUnaufgeloest) {
    std::string lol = "<!DOCTYPE xmile [<!ENTITY lol \"lol\">";
    for (int i = 1; i <= 9; ++i)
        lol += "<!ENTITY lol" + std::to_string(i) + " \"" +
               [&] {
                   std::string s;
                   for (int k = 0; k < 10; ++k) s += "&lol" + (i > 1 ? std::to_string(i - 1) : "") + ";";
                   return s;
               }() +
               "\">";
    lol += "<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>";
    const std::string text = "<?xml version=\"1.0\"?>" + lol +
                             MitGleichung("&lol9; + 1", "<aux name=\"y\"><eqn>&xxe;</eqn></aux>")
                                 .substr(std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n").size());
    Modell m;
    Bericht b;
    std::string fehler;
    ASSERT_TRUE(Lies(text, m, b, fehler)) << fehler;
    EXPECT_LT(b.Text().size(), 5000u);
    EXPECT_EQ(b.Text().find("root:"), std::string::npos);
    EXPECT_FALSE(Objekt(m, "x")->Definiert);
    EXPECT_FALSE(Objekt(m, "y")->Definiert);
    EXPECT_TRUE(b.Enthaelt("»x« → Hilfsgröße x: ABGELEHNT, die Gleichung ist nicht lesbar"));
}

TEST(XmileFeindlich, UnbrauchbaresIstEinFehlerMitGrund) {
    const std::pair<std::string, const char*> faelle[] = {
        {"", "Kein gültiges XML"},
        {"kein xml", "Kein gültiges XML"},
        {"<xmile><model>", "Kein gültiges XML"},
        {"<?xml version=\"1.0\"?><modell/>", "Das ist keine XMILE-Datei"},
        {Kopf() + "</xmile>", "Die Datei enthält kein <model>."},
        {Kopf() + "<model resource=\"http://beispiel.invalid/m.xmile\"/></xmile>",
         "liegt in einer anderen Datei"},
        {std::string(17u * 1024u * 1024u, ' '), "größer als 16 MiB"},
    };
    for (const auto& [text, grund] : faelle) {
        Modell m;
        Bericht b;
        std::string fehler;
        EXPECT_FALSE(Lies(text, m, b, fehler)) << text.substr(0, 60);
        EXPECT_NE(fehler.find(grund), std::string::npos) << fehler;
    }
    Modell m;
    Bericht b;
    std::string fehler;
    std::string viele = Kopf() + "<model><variables>";
    for (int i = 0; i < 4001; ++i) viele += "<aux name=\"v" + std::to_string(i) + "\"><eqn>1</eqn></aux>";
    viele += "</variables></model></xmile>";
    EXPECT_FALSE(Lies(viele, m, b, fehler));
    EXPECT_EQ(fehler, "Die Datei hat mehr als 4000 Variablen.");
    EXPECT_FALSE(LiesXmile(Testdatei("gibt_es_nicht.xmile"), m, b, fehler));
    EXPECT_EQ(fehler, "Die Datei lässt sich nicht öffnen.");
}

TEST(XmileFeindlich, AbgeschnitteneDateienLassenNieEinHalbesModell) {
    for (const char* name : {"wild.xmile", "verzoegerungen.xmile", "fremd.xmile"}) {
        const std::string ganz = Datei(name);
        for (std::size_t n = 0; n < ganz.size(); n += 53) {
            Modell m;
            Bericht b;
            std::string fehler;
            if (Lies(ganz.substr(0, n), m, b, fehler)) {
                EXPECT_TRUE(m.Objekte.VerweiseStimmig()) << name << " bei " << n;
            } else {
                EXPECT_TRUE(m.Objekte.Leer());
                EXPECT_FALSE(fehler.empty());
            }
        }
    }
}

TEST(XmileFeindlich, SchraegeStrukturen) {
    const std::string tief = std::string(50000, '(') + "1" + std::string(50000, ')');
    const std::string text =
        Kopf() + "<model><variables>"
                 "<aux name=\"" + std::string(5000, 'n') + "\"><eqn>1</eqn></aux>"
                 "<aux name=\"tief\"><eqn>" + tief + "</eqn></aux>"
                 "<aux name=\"kreis1\"><eqn>kreis2</eqn></aux><aux name=\"kreis2\"><eqn>kreis1</eqn></aux>"
                 "<stock name=\"A\"><eqn>B</eqn><outflow>f</outflow><outflow>f</outflow></stock>"
                 "<stock name=\"B\"><eqn>A</eqn><outflow>f</outflow><inflow>g</inflow><inflow>nichts</inflow></stock>"
                 "<flow name=\"f\"><eqn>1</eqn></flow><flow name=\"g\"><eqn>f + kreis1</eqn></flow>"
                 "<aux name=\"x\"><eqn>1</eqn></aux><aux name=\"X\"><eqn>2</eqn></aux>"
                 "<gf name=\"leer\"><ypts></ypts></gf><gf name=\"fallend\"><xpts>2,1</xpts><ypts>1,2</ypts></gf>"
                 "</variables>" +
        std::string(2000, ' ') + "<views>" + std::string(300, ' ') + "</views></model></xmile>";
    Modell m;
    Bericht b;
    std::string fehler;
    ASSERT_TRUE(Lies(text, m, b, fehler)) << fehler;
    EXPECT_TRUE(m.Objekte.VerweiseStimmig());
    EXPECT_NE(Objekt(m, std::string(29, 'n')), nullptr);
    EXPECT_FALSE(Objekt(m, "tief")->Definiert);
    EXPECT_TRUE(b.Enthaelt("zu tief geschachtelt"));
    EXPECT_TRUE(b.Enthaelt("»A«: der Startwert »B« nennt andere Größen") == false);
    EXPECT_TRUE(b.Enthaelt("der Startwert lässt sich nicht berechnen (er hängt im Kreis von sich selbst ab)"));
    EXPECT_TRUE(b.Enthaelt("»f« ist Abfluss zweier Bestände"));
    EXPECT_TRUE(b.Enthaelt("der Zufluss »nichts« ist kein Fluss des Modells"));
    EXPECT_TRUE(b.Enthaelt("»X« kommt doppelt vor"));
    EXPECT_TRUE(b.Enthaelt("die grafische Funktion hat keine lesbaren <ypts>"));
    EXPECT_TRUE(b.Enthaelt("die x-Werte der grafischen Funktion steigen nicht"));
}
