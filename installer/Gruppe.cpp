/*
 * Builds the Program Manager command texts for a group and hands them in a fixed order to the
 * Programmverwaltung the caller supplies. Each command carries the finished text and also its
 * separate parts, so whoever executes it need not parse the text. LegeGruppeAn brackets the run
 * with Beginne and Beende: create, show, then one entry per accepted key of "GruppenDateien".
 */
#include "installer/Gruppe.h"

#include "installer/Installtexte.h"
#include "installer/Optionen.h"
#include "installer/Pfade.h"

Gruppenbefehl LegeGruppeAnBefehl(const std::string& gruppe) {
    Gruppenbefehl b;
    b.Art_ = Gruppenbefehl::Art::GruppeAnlegen;
    b.Text = "[CreateGroup(" + gruppe + ")]";
    b.Gruppe = gruppe;
    return b;
}

Gruppenbefehl ZeigeGruppeBefehl(const std::string& gruppe) {
    Gruppenbefehl b;
    b.Art_ = Gruppenbefehl::Art::GruppeZeigen;
    b.Text = "[ShowGroup(" + gruppe + ",1)]";
    b.Gruppe = gruppe;
    return b;
}

Gruppenbefehl EintragBefehl(const Installationszustand& zustand, const std::string& schluessel,
                            std::string_view wert) {
    Gruppenbefehl b;
    b.Art_ = Gruppenbefehl::Art::Eintrag;
    b.Gruppe = zustand.Gruppenname;
    const std::string ziel = zustand.Ziellaufwerk + zustand.Zielverzeichnis;
    b.Befehlszeile = ziel + AlsUtf8(schluessel);
    const auto felder = TeileFelder(wert);
    // A field the value lacks becomes an empty string instead of a read past the end. A length of
    // 80 passes 79 to KuerzeAuf.
    auto feld = [&](std::size_t i, std::size_t laenge) {
        return i < felder.size() ? KuerzeAuf(felder[i], laenge - 1) : std::string();
    };
    b.Titel = feld(0, 80);
    b.Symboldatei = feld(1, 80);
    b.Symbolindex = feld(2, 10);
    if (b.Symboldatei.empty()) {
        b.Text = "[AddItem(" + b.Befehlszeile + "," + b.Titel + ")]";
        return b;
    }
    // A bare file name is looked for in the target directory; with either kind of slash it stays
    // as written.
    if (b.Symboldatei.find('\\') == std::string::npos &&
        b.Symboldatei.find('/') == std::string::npos)
        b.Symboldatei = ziel + b.Symboldatei;
    if (b.Symbolindex.empty()) b.Symbolindex = "0";
    b.Text = "[AddItem(" + b.Befehlszeile + "," + b.Titel + "," + b.Symboldatei + "," +
             b.Symbolindex + ")]";
    return b;
}

void LegeGruppeAn(Installationsumgebung& u, Programmverwaltung& verwaltung) {
    const std::string& gruppe = u.Zustand.Gruppenname;
    verwaltung.Beginne();
    verwaltung.Fuehre(LegeGruppeAnBefehl(gruppe));
    u.Anzeige.VerarbeiteNachrichten();
    verwaltung.Fuehre(ZeigeGruppeBefehl(gruppe));
    u.Anzeige.VerarbeiteNachrichten();
    for (const auto& s : u.Skript.Schluessel("GruppenDateien", 9999)) {
        // A rejected key costs only its own entry: after the message the loop goes on with the
        // next one.
        if (!IstEinfacherName(AlsUtf8(s))) {
            ZeigeInstallFehler(u.Meldung_, u.Anzeige, AusgabedateiAnlegen);
            continue;
        }
        verwaltung.Fuehre(EintragBefehl(u.Zustand, s, u.Skript.Lies("GruppenDateien", s, "", 255)));
    }
    verwaltung.Beende();
    u.Anzeige.VerarbeiteNachrichten();
}
