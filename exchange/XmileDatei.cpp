#include "exchange/XmileDatei.h"

#include "exchange/XmileSyntax.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <set>

namespace {

std::string_view Praefix(std::string_view name) {
    const std::size_t p = name.find(':');
    return p == std::string_view::npos ? std::string_view{} : name.substr(0, p);
}

std::string_view Lokal(std::string_view name) {
    const std::size_t p = name.find(':');
    return p == std::string_view::npos ? name : name.substr(p + 1);
}

std::string Getrimmt(std::string_view s) {
    const std::size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string_view::npos) return {};
    const std::size_t b = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(a, b - a + 1));
}

// Ein Name in einem Element (<inflow>, <from>): Werkzeuge setzen ihn manchmal in
// Anführungszeichen, wie in Gleichungen.
std::string NamensText(std::string_view text) {
    std::string t = Getrimmt(text);
    if (t.size() < 2 || t.front() != '"' || t.back() != '"') return t;
    std::string r;
    for (std::size_t i = 1; i + 1 < t.size(); ++i) {
        if (t[i] == '\\' && i + 2 < t.size()) {
            ++i;
            r += t[i] == 'n' ? ' ' : t[i];
            continue;
        }
        r += t[i];
    }
    return r;
}

bool LiesZahl(std::string_view text, double& wert) {
    std::string t = Getrimmt(text);
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    if (t.empty()) return false;
    const auto e = std::from_chars(t.data(), t.data() + t.size(), wert);
    return e.ec == std::errc{} && e.ptr == t.data() + t.size() && std::isfinite(wert);
}

// Welche Präfixe in welche Namensräume führen; ein Element gehört zu XMILE, wenn
// sein Präfix (oder der Vorgabe-Namensraum) auf einen der beiden XMILE-Räume zeigt.
class Namensraeume {
public:
    void Sammle(pugi::xml_node wurzel, Bericht& bericht) {
        struct Wanderer : pugi::xml_tree_walker {
            Namensraeume* N;
            bool for_each(pugi::xml_node& n) override {
                if (n.type() != pugi::node_element) return true;
                for (pugi::xml_attribute a : n.attributes()) {
                    const std::string_view name = a.name();
                    if (name.starts_with("xmlns:")) N->Raum[std::string(name.substr(6))] = a.value();
                    else if (name == "xmlns" && n.parent().type() == pugi::node_document)
                        N->Vorgabe = a.value();
                    N->Benutzt(Praefix(name));
                }
                N->Benutzt(Praefix(n.name()));
                if (!Praefix(n.name()).empty()) ++N->Fremde[std::string(Praefix(n.name()))];
                return true;
            }
        } w;
        w.N = this;
        Benutzt(Praefix(wurzel.name()));
        for (pugi::xml_attribute a : wurzel.attributes()) {
            const std::string_view name = a.name();
            if (name.starts_with("xmlns:")) Raum[std::string(name.substr(6))] = a.value();
            else if (name == "xmlns") Vorgabe = a.value();
        }
        wurzel.traverse(w);
        for (const std::string& p : Praefixe) {
            if (p == "xmlns" || p == "xml") continue;
            if (!Raum.count(p))
                bericht.Neu("Namensraum: das Präfix »" + p +
                            "« ist nirgends deklariert; seine Elemente und Attribute werden "
                            "übergangen.");
        }
        for (const auto& [p, n] : Fremde) {
            if (Xmile(p) || Raum[p] == KelvoraNamensraum) continue;
            bericht.Neu("Erweiterungen im Namensraum »" + p + "« (" + std::to_string(n) +
                        " Elemente) werden übergangen.");
        }
    }

    bool Xmile(std::string_view praefix) const {
        if (praefix.empty()) return true;
        const auto i = Raum.find(std::string(praefix));
        return i != Raum.end() && (i->second == XmileNamensraum || i->second == XmileNamensraumAlt);
    }
    bool Kelvora(std::string_view praefix) const {
        const auto i = Raum.find(std::string(praefix));
        return i != Raum.end() && i->second == KelvoraNamensraum;
    }

    std::string Vorgabe;

private:
    void Benutzt(std::string_view p) {
        if (!p.empty()) Praefixe.insert(std::string(p));
    }
    std::map<std::string, std::string> Raum;
    std::set<std::string> Praefixe;
    std::map<std::string, int> Fremde;
};

class Leser {
public:
    Leser(XModell& m, Bericht& b) : M(m), B(b) {}

    bool Lies(pugi::xml_node wurzel, std::string& fehler) {
        N.Sammle(wurzel, B);
        if (N.Vorgabe == XmileNamensraumAlt) {
            B.Neu("Namensraum: die ältere XMILE-Adresse " + std::string(XmileNamensraumAlt) +
                  " wird wie die des Standards gelesen.");
        } else if (N.Vorgabe.empty()) {
            B.Neu("Namensraum: <xmile> nennt keinen Namensraum; gelesen wird es wie XMILE 1.0.");
        } else if (N.Vorgabe != XmileNamensraum && Praefix(wurzel.name()).empty()) {
            B.Neu("Namensraum: unbekannte Adresse »" + N.Vorgabe + "«; gelesen wird es wie XMILE 1.0.");
        }
        for (pugi::xml_node k : Kinder(wurzel, "macro")) {
            const std::string name = k.attribute("name").value();
            M.Makros.push_back(XmileSchluessel(name));
            B.Neu("Makro »" + name + "« wird nicht übernommen (Makros gibt es in Kelvora nicht).");
        }
        for (pugi::xml_node d : Kinder(wurzel, "dimensions"))
            if (d.first_child())
                B.Neu("Die Datei legt Felder (Arrays) an; Kelvora kennt keine Felder.");
        LiesVerhalten(Kind(wurzel, "behavior"));
        LiesSimSpecs(Kind(wurzel, "sim_specs"));

        pugi::xml_node modell;
        for (pugi::xml_node m : Kinder(wurzel, "model")) {
            if (!modell) {
                modell = m;
                continue;
            }
            if (m.attribute("name").empty() && !modell.attribute("name").empty()) {
                B.Neu("Modell »" + std::string(modell.attribute("name").value()) +
                      "« wird als Untermodell nicht übernommen (Module gibt es in Kelvora nicht).");
                modell = m;
            } else {
                B.Neu("Modell »" + std::string(m.attribute("name").value()) +
                      "« wird als Untermodell nicht übernommen (Module gibt es in Kelvora nicht).");
            }
        }
        if (!modell) {
            fehler = "Die Datei enthält kein <model>.";
            return false;
        }
        if (!modell.attribute("resource").empty()) {
            fehler = "Das Modell liegt in einer anderen Datei (resource); sie wird nicht geladen.";
            return false;
        }
        if (pugi::xml_node s = Kind(modell, "sim_specs")) LiesSimSpecs(s);
        if (!SimGelesen) {
            B.Neu("Numerik: die Datei hat keine <sim_specs>; es gelten Start 0, Ende 100, dt 1.");
        }
        LiesVerhalten(Kind(modell, "behavior"));
        for (pugi::xml_node d : Kinder(wurzel, "model_units"))
            if (d.first_child())
                B.Neu("Einheiten (<model_units>) werden nicht übernommen; Kelvora rechnet ohne "
                      "Einheiten.");
        for (pugi::xml_node info : KelvoraKinder(modell, "modellinfo")) {
            std::string zeile;
            const std::string text = info.text().get();
            for (char c : text) {
                if (c == '\n') {
                    M.ModellInfo.push_back(zeile);
                    zeile.clear();
                } else if (c != '\r') {
                    zeile += c;
                }
            }
            M.ModellInfo.push_back(zeile);
        }
        LiesVariablen(Kind(modell, "variables"));
        LiesSicht(Kind(modell, "views"));
        return true;
    }

private:
    bool IstXmile(pugi::xml_node n) const {
        return n.type() == pugi::node_element && N.Xmile(Praefix(n.name()));
    }
    pugi::xml_node Kind(pugi::xml_node n, std::string_view name) const {
        if (!n) return {};
        for (pugi::xml_node k : n.children())
            if (IstXmile(k) && Lokal(k.name()) == name) return k;
        return {};
    }
    std::vector<pugi::xml_node> Kinder(pugi::xml_node n, std::string_view name) const {
        std::vector<pugi::xml_node> r;
        if (!n) return r;
        for (pugi::xml_node k : n.children())
            if (IstXmile(k) && Lokal(k.name()) == name) r.push_back(k);
        return r;
    }
    std::vector<pugi::xml_node> KelvoraKinder(pugi::xml_node n, std::string_view name) const {
        std::vector<pugi::xml_node> r;
        for (pugi::xml_node k : n.children())
            if (k.type() == pugi::node_element && N.Kelvora(Praefix(k.name())) &&
                Lokal(k.name()) == name)
                r.push_back(k);
        return r;
    }
    std::optional<std::string> KelvoraAttribut(pugi::xml_node n, std::string_view name) const {
        for (pugi::xml_attribute a : n.attributes())
            if (N.Kelvora(Praefix(a.name())) && Lokal(a.name()) == name) return a.value();
        return std::nullopt;
    }
    // Attribut nach lokalem Namen, gleich aus welchem Namensraum (Werkzeuge
    // schreiben etwa isee:save_interval).
    pugi::xml_attribute IrgendeinAttribut(pugi::xml_node n, std::string_view name) const {
        for (pugi::xml_attribute a : n.attributes())
            if (Lokal(a.name()) == name) return a;
        return {};
    }

    static bool Wahr(pugi::xml_node n) {
        std::string t = Getrimmt(n.text().get());
        for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return t != "false";
    }

    void LiesVerhalten(pugi::xml_node v) {
        if (!v) return;
        if (pugi::xml_node n = Kind(v, "non_negative")) {
            M.BestaendeNichtNegativ = M.FluesseNichtNegativ = Wahr(n);
        }
        if (pugi::xml_node s = Kind(v, "stock"))
            if (pugi::xml_node n = Kind(s, "non_negative")) M.BestaendeNichtNegativ = Wahr(n);
        if (pugi::xml_node f = Kind(v, "flow"))
            if (pugi::xml_node n = Kind(f, "non_negative")) M.FluesseNichtNegativ = Wahr(n);
    }

    void LiesSimSpecs(pugi::xml_node s) {
        if (!s) return;
        SimGelesen = true;
        double w = 0.0;
        if (pugi::xml_node n = Kind(s, "start")) {
            if (LiesZahl(n.text().get(), w)) M.Start = w;
            else B.Neu("Numerik: <start> ist keine Zahl; es gilt " + ZahlOhneExponent(M.Start) + ".");
        }
        if (pugi::xml_node n = Kind(s, "stop")) {
            if (LiesZahl(n.text().get(), w)) M.Stop = w;
            else B.Neu("Numerik: <stop> ist keine Zahl; es gilt " + ZahlOhneExponent(M.Stop) + ".");
        }
        if (pugi::xml_node n = Kind(s, "dt")) {
            if (LiesZahl(n.text().get(), w) && w > 0.0) {
                const bool kehrwert = Getrimmt(n.attribute("reciprocal").value()) == "true";
                M.Dt = kehrwert ? 1.0 / w : w;
            } else {
                B.Neu("Numerik: <dt> ist keine positive Zahl; es gilt dt = " +
                      ZahlOhneExponent(M.Dt) + ".");
            }
        }
        pugi::xml_node speicher = Kind(s, "save_step");
        if (speicher && LiesZahl(speicher.text().get(), w) && w > 0.0) M.Speicherintervall = w;
        for (const char* name : {"save_step", "save_interval"})
            if (pugi::xml_attribute a = IrgendeinAttribut(s, name))
                if (LiesZahl(a.value(), w) && w > 0.0) M.Speicherintervall = w;
        if (auto k = KelvoraAttribut(s, "speicherintervall"))
            if (LiesZahl(*k, w) && w > 0.0) M.Speicherintervall = w;

        std::string methode = s.attribute("method").value();
        for (char& c : methode) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (methode.empty()) {
            M.Euler = true;
            return;
        }
        // Eine Liste nennt Ausweichverfahren; das erste, das Kelvora hat, gilt.
        std::size_t a = 0;
        std::string erstes;
        while (a <= methode.size()) {
            std::size_t e = methode.find(',', a);
            if (e == std::string::npos) e = methode.size();
            const std::string m = Getrimmt(methode.substr(a, e - a));
            if (erstes.empty()) erstes = m;
            if (m == "euler" || m == "rk4") {
                M.Euler = m == "euler";
                return;
            }
            a = e + 1;
        }
        if (erstes == "rk2" || erstes == "rk45" || erstes == "gear") {
            M.Euler = false;
            B.Neu("Numerik: das Verfahren »" + erstes +
                  "« gibt es in Kelvora nicht; gerechnet wird mit Runge-Kutta (4. Ordnung).");
        } else {
            M.Euler = true;
            B.Neu("Numerik: unbekanntes Verfahren »" + erstes + "«; gerechnet wird mit Euler-Cauchy.");
        }
    }

    std::optional<XGrafik> LiesGrafik(pugi::xml_node g, const std::string& wem) {
        XGrafik gf;
        gf.Name = g.attribute("name").value();
        if (pugi::xml_attribute t = g.attribute("type")) gf.Typ = Getrimmt(t.value());
        auto liste = [&](pugi::xml_node n, std::vector<double>& werte) {
            std::string sep = n.attribute("sep").value();
            if (sep.empty()) sep = ",";
            const std::string text = n.text().get();
            std::size_t a = 0;
            while (a <= text.size()) {
                std::size_t e = text.find(sep, a);
                if (e == std::string::npos) e = text.size();
                double w = 0.0;
                if (!LiesZahl(std::string_view(text).substr(a, e - a), w)) return false;
                werte.push_back(w);
                if (werte.size() > 100000) return false;
                a = e + sep.size();
            }
            return true;
        };
        pugi::xml_node ypts = Kind(g, "ypts");
        if (!ypts || !liste(ypts, gf.Y) || gf.Y.empty()) {
            B.Neu(wem + ": die grafische Funktion hat keine lesbaren <ypts>.");
            return std::nullopt;
        }
        if (pugi::xml_node xpts = Kind(g, "xpts")) {
            if (!liste(xpts, gf.X) || gf.X.size() != gf.Y.size()) {
                B.Neu(wem + ": <xpts> und <ypts> der grafischen Funktion passen nicht zusammen.");
                return std::nullopt;
            }
        } else if (pugi::xml_node xs = Kind(g, "xscale")) {
            double a = 0.0, b = 0.0;
            if (!LiesZahl(xs.attribute("min").value(), a) || !LiesZahl(xs.attribute("max").value(), b)) {
                B.Neu(wem + ": <xscale> der grafischen Funktion ist unvollständig.");
                return std::nullopt;
            }
            const std::size_t n = gf.Y.size();
            for (std::size_t i = 0; i < n; ++i)
                gf.X.push_back(n == 1 ? a : a + (b - a) * static_cast<double>(i) /
                                                    static_cast<double>(n - 1));
        } else {
            B.Neu(wem + ": die grafische Funktion hat weder <xscale> noch <xpts>.");
            return std::nullopt;
        }
        for (std::size_t i = 1; i < gf.X.size(); ++i) {
            if (!(gf.X[i] > gf.X[i - 1])) {
                B.Neu(wem + ": die x-Werte der grafischen Funktion steigen nicht.");
                return std::nullopt;
            }
        }
        if (auto a = KelvoraAttribut(g, "xmin")) {
            double w = 0.0;
            if (LiesZahl(*a, w)) gf.XMin = w;
        }
        if (auto a = KelvoraAttribut(g, "xmax")) {
            double w = 0.0;
            if (LiesZahl(*a, w)) gf.XMax = w;
        }
        if (auto a = KelvoraAttribut(g, "tabellenart"); a && (*a == "1" || *a == "2"))
            gf.Tabellenart = (*a)[0] - '0';
        if (pugi::xml_node ys = Kind(g, "yscale")) {
            double a = 0.0, b = 0.0;
            if (LiesZahl(ys.attribute("min").value(), a) && LiesZahl(ys.attribute("max").value(), b)) {
                gf.YMin = a;
                gf.YMax = b;
            }
        }
        return gf;
    }

    void LiesVariablen(pugi::xml_node vars) {
        if (!vars) {
            B.Neu("Das Modell hat keine <variables>.");
            return;
        }
        for (pugi::xml_node v : vars.children()) {
            if (v.type() != pugi::node_element || !IstXmile(v)) continue;
            const std::string_view art = Lokal(v.name());
            XVariable x;
            x.Name = v.attribute("name").value();
            x.Schluessel = XmileSchluessel(x.Name);
            const std::string wer = "»" + x.Name + "«";
            if (art == "group") continue;
            if (art == "module") {
                B.Neu("Modul " + wer + " wird nicht übernommen (Module gibt es in Kelvora nicht).");
                continue;
            }
            if (art == "stock") x.Typ = XVariable::Art::Bestand;
            else if (art == "flow") x.Typ = XVariable::Art::Fluss;
            else if (art == "aux") x.Typ = XVariable::Art::Hilfsgroesse;
            else if (art == "gf") x.Typ = XVariable::Art::Grafik;
            else {
                B.Neu("Element <" + std::string(art) + "> " + wer + " wird nicht übernommen.");
                continue;
            }
            if (x.Schluessel.empty()) {
                B.Neu("Eine Variable <" + std::string(art) + "> ohne Namen wird übergangen.");
                continue;
            }
            x.Gleichung = Getrimmt(Kind(v, "eqn").text().get());
            x.KelvoraGleichung = KelvoraAttribut(v, "gleichung");
            x.KelvoraName = KelvoraAttribut(v, "name");
            if (Kind(v, "dimensions") || Kind(v, "element"))
                x.Ablehnung = "Felder (Arrays) gibt es in Kelvora nicht";
            if (x.Typ == XVariable::Art::Bestand) {
                for (pugi::xml_node f : Kinder(v, "inflow"))
                    x.Zufluesse.push_back(XmileSchluessel(NamensText(f.text().get())));
                for (pugi::xml_node f : Kinder(v, "outflow"))
                    x.Abfluesse.push_back(XmileSchluessel(NamensText(f.text().get())));
                if (Kind(v, "conveyor")) x.Ablehnung = "Förderbänder (conveyor) gibt es in Kelvora nicht";
                if (Kind(v, "queue")) x.Ablehnung = "Warteschlangen (queue) gibt es in Kelvora nicht";
            }
            if (x.Typ == XVariable::Art::Fluss) {
                if (Kind(v, "multiplier"))
                    x.Ablehnung = "Flüsse mit Umrechnungsfaktor (multiplier) gibt es in Kelvora nicht";
                if (Kind(v, "leak") || Kind(v, "overflow"))
                    x.Ablehnung = "Abflüsse aus Förderbändern und Warteschlangen gibt es in Kelvora "
                                  "nicht";
            }
            if (pugi::xml_node n = Kind(v, "non_negative")) x.NichtNegativ = Wahr(n);
            if (x.Typ == XVariable::Art::Grafik) {
                x.Grafik = LiesGrafik(v, "Grafische Funktion " + wer);
                if (!x.Grafik) x.Ablehnung = "die grafische Funktion ist unbrauchbar";
            } else if (pugi::xml_node g = Kind(v, "gf")) {
                if (g.first_child()) {
                    x.Grafik = LiesGrafik(g, wer);
                    if (!x.Grafik) x.Ablehnung = "die grafische Funktion ist unbrauchbar";
                } else if (!g.attribute("name").empty()) {
                    // Verweis auf eine benannte: wie ein Aufruf mit der Gleichung.
                    x.Gleichung = std::string(g.attribute("name").value()) + "(" +
                                  (x.Gleichung.empty() ? "TIME" : x.Gleichung) + ")";
                }
            }
            if (x.Typ != XVariable::Art::Grafik && x.Gleichung.empty() && x.Ablehnung.empty())
                x.Ablehnung = "die Gleichung fehlt";
            M.Variablen.push_back(std::move(x));
        }
    }

    void LiesSicht(pugi::xml_node views) {
        if (!views) return;
        pugi::xml_node sicht;
        for (pugi::xml_node v : Kinder(views, "view")) {
            const std::string typ = v.attribute("type").value();
            if (typ.empty() || typ == "stock_flow") {
                sicht = v;
                break;
            }
        }
        if (!sicht) return;
        M.MitSicht = true;
        for (pugi::xml_node o : sicht.children()) {
            if (!IstXmile(o)) continue;
            const std::string_view art = Lokal(o.name());
            if (art != "stock" && art != "flow" && art != "aux") continue;
            const std::string schluessel = XmileSchluessel(NamensText(o.attribute("name").value()));
            if (schluessel.empty() || M.Sicht.count(schluessel)) continue;
            XSichtObjekt s;
            if (!LiesZahl(o.attribute("x").value(), s.X) || !LiesZahl(o.attribute("y").value(), s.Y))
                continue;
            double b = 0.0, h = 0.0;
            // Mit eigener Größe bezeichnen x und y die linke obere Ecke.
            if (LiesZahl(o.attribute("width").value(), b) && LiesZahl(o.attribute("height").value(), h)) {
                s.X += b / 2;
                s.Y += h / 2;
            }
            if (pugi::xml_node pts = Kind(o, "pts")) {
                for (pugi::xml_node p : Kinder(pts, "pt")) {
                    double px = 0.0, py = 0.0;
                    if (LiesZahl(p.attribute("x").value(), px) && LiesZahl(p.attribute("y").value(), py))
                        s.Punkte.emplace_back(px, py);
                }
            }
            M.Sicht.emplace(schluessel, std::move(s));
        }
    }

    XModell& M;
    Bericht& B;
    Namensraeume N;
    bool SimGelesen = false;
};

} // namespace

bool LiesXmileDatei(std::span<const std::uint8_t> bytes, XModell& modell, Bericht& bericht,
                    std::string& fehler) {
    modell = XModell{};
    if (bytes.size() > MaxXmileGroesse) {
        fehler = "Die Datei ist größer als 16 MiB.";
        return false;
    }
    pugi::xml_document doc;
    // Ohne DOCTYPE-Verarbeitung: eigene Entitäten werden nie aufgelöst und nichts
    // wird nachgeladen.
    const pugi::xml_parse_result r =
        doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
    if (!r) {
        fehler = std::string("Kein gültiges XML: ") + r.description() + " (bei Byte " +
                 std::to_string(r.offset) + ").";
        return false;
    }
    pugi::xml_node wurzel = doc.document_element();
    if (!wurzel || Lokal(wurzel.name()) != "xmile") {
        fehler = "Das ist keine XMILE-Datei (das äußerste Element ist nicht <xmile>).";
        return false;
    }
    Leser l(modell, bericht);
    return l.Lies(wurzel, fehler);
}
