// INSTALL.INI gegen beliebige Bytes: alles, was der Installer aus dem Skript
// liest, bleibt in seinen Längen, und kein Name und kein Unterverzeichnis
// führt aus dem Ziel hinaus.
// Mit KELVORA_SAAT=<ordner> schreibt der Start ein vollständiges Skript als Saat.

#include "fuzz/Fuzzhilfe.h"
#include "installer/Gruppe.h"
#include "installer/Kopieren.h"
#include "installer/Menueeintraege.h"
#include "installer/Pfade.h"
#include "installer/Skript.h"
#include "installer/Szdd.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char* Beispiel = "[Anwendung]\nName=Kelvora\nPfad=~/Kelvora\nPlattenBedarf=2500000\n"
                       "GruppenName=Kelvora\nFont=Arial\nGröße=60\n"
                       "[Verzeichnisse]\n1=beispiele\n2=beispiele\\modelle\n"
                       "[Dateien]\nkelvora._=0,Kelvora,J,J\nKelvora.xpm=0,Symbol,N,J\n"
                       "raeuber_beute.dy_=1,Beispiel,J,N\nW.INI=W,Windows,N,N\n"
                       "[GruppenDateien]\nkelvora=Kelvora,Kelvora.xpm\nsim=Sim,,2\n"
                       "[Dateitypen]\nkelvora=dyn,application/x-kelvora-modell,Kelvora-Modell\n";

// Höchstens n UTF-8-Zeichen?
bool HoechstensZeichen(const std::string& t, std::size_t n) {
    std::size_t zeichen = 0;
    for (char c : t) zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return zeichen <= n;
}

void PruefeUnterpfad(const std::string& wert) {
    const std::string u = SichererUnterpfad(wert);
    if (u.empty()) return;
    Pruefe(u[0] != '/', "Unterverzeichnis relativ");
    Pruefe(u.find('\\') == std::string::npos, "nur / als Trenner");
    Pruefe(("/" + u + "/").find("/../") == std::string::npos, "kein .. im Unterverzeichnis");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* ordner = std::getenv("KELVORA_SAAT")) {
        const std::string pfad = std::string(ordner) + "/INSTALL.INI";
        if (std::FILE* f = std::fopen(pfad.c_str(), "wb")) {
            std::fputs(Beispiel, f);
            std::fclose(f);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const Installationsskript s(std::string_view(reinterpret_cast<const char*>(daten), groesse));
    for (const char* k : {"Name", "Pfad", "PlattenBedarf", "GruppenName", "Font", "Größe"}) {
        const std::string wert = s.Lies("Anwendung", k, "", 79);
        Pruefe(HoechstensZeichen(wert, 78), "Länge eines Werts");
        PruefeUnterpfad(wert);
    }
    Pruefe(FuehrendeZiffern(s.Lies("Anwendung", "PlattenBedarf", "", 19)) >= 0, "Bedarf");
    for (int n = 1; n <= 20; ++n)
        PruefeUnterpfad(s.Lies("Verzeichnisse", std::to_string(n), "", 254));

    Installationszustand z;
    z.Zielverzeichnis = "/ziel/";
    z.Windowsverzeichnis = "/xdg/windows/";
    z.Systemverzeichnis = "/xdg/windows/system/";
    z.Unterverzeichnisse = {"/ziel/a/", ""};
    std::size_t belegt = 1;
    for (const auto& k : s.Schluessel("Dateien", 9999)) {
        belegt += k.size() + 1;
        const auto felder = TeileFelder(s.Lies("Dateien", k, "", 255));
        for (const auto& f : felder) Pruefe(!f.empty() && f.find(',') == std::string::npos, "Feld");
        if (!felder.empty()) {
            const auto ort = Zielort(z, LiesZielart(felder[0]));
            Pruefe(!ort || (!ort->empty() && ort->back() == '/'), "Zielort endet auf /");
        }
        const std::string name = AlsUtf8(k);
        if (IstEinfacherName(name))
            Pruefe(name.find('/') == std::string::npos && name != "..", "einfacher Name");
        const std::string entpackt = EntpackterName(name, name.empty() ? '\0' : name[0]);
        (void)IstEinfacherName(entpackt);
    }
    Pruefe(belegt <= 9999, "Schlüssel passen in den Puffer");
    for (const auto& k : s.Schluessel("GruppenDateien", 9999)) {
        const Gruppenbefehl b = EintragBefehl(z, k, s.Lies("GruppenDateien", k, "", 255));
        Pruefe(b.Text.rfind("[AddItem(", 0) == 0 && b.Text.back() == ']', "Befehlstext");
        Pruefe(HoechstensZeichen(b.Titel, 79) && HoechstensZeichen(b.Symbolindex, 9), "Felder");
        (void)ExecArgument(b.Befehlszeile);
        (void)DesktopText(b.Titel);
    }
    for (const auto& t : LiesDateitypen(s, z)) {
        Pruefe(t.MimeTyp.find('/') != std::string::npos, "MIME-Typ");
        Pruefe(t.Endung.find_first_of("/<>\"&") == std::string::npos, "Endung");
    }
    return 0;
}
