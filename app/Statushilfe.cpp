#include "app/Statushilfe.h"

#include "platform/Befehlsnummern.h"

#include <algorithm>
#include <array>

namespace {

struct Eintrag {
    int Id;
    const char* Text;
};

constexpr std::array tabelle{
    Eintrag{107, "Dokument auf Drucker ausgeben"},
    Eintrag{109, "Drucker auswählen und einstellen"},
    Eintrag{302, "Ausgabefenster für Zeitkurve erzeugen"},
    Eintrag{303, "Ausgabefenster für Phasendiagramm erzeugen"},
    Eintrag{304, "Ausgabefenster für Wertetabelle erzeugen"},
    Eintrag{305, "Ausgabefenster für Modellgleichungen erzeugen"},
    Eintrag{402, "Berechnung starten"},
    Eintrag{403, "Numerikparameter ändern"},
    Eintrag{404, "Editor für zusätzliche Modellinformationen"},
    Eintrag{902, "Bedienungsanleitung für das Hilfesystem"},
    Eintrag{909, "Hinweis des  Autors und Informationen zu Speicher- bzw. Ressourcenauslastung"},
    Eintrag{998, "Aufruf der Hilfestellung"},
    Eintrag{1000, "Befehle für Dateioperationen(Öffnen, Speichern, Drucken...)"},
    Eintrag{1001, "Zugriff auf Zwischenablage"},
    Eintrag{1002, "Simulation starten, Numerikparameter und Informationeditor"},
    Eintrag{1003, "Ausgabefenster erzeugen"},
    Eintrag{1004, "Fenstermanipulationen und Wahl des aktiven Fensters"},
    Eintrag{1005, "Aufruf der Hilfestellung"},
    Eintrag{1020, "Desktop verändern"},
    Eintrag{1021, "Dieses Fenster aktivieren"},
    Eintrag{2020, "Aktives Fenster verändern"},
    Eintrag{24321, "Markierten Text in die Zwischenablage kopieren"},
    Eintrag{24329, "Neue Datei anlegen"},
    Eintrag{24330, "Datei öffnen bzw. erzeugen"},
    Eintrag{24333, "Datei speichern"},
    Eintrag{24334, "Datei unter anderem Namen speichern"},
    Eintrag{24335, "Symbole neu ordnen"},
    Eintrag{24336, "Kindfenster stapeln"},
    Eintrag{24337, "Kindfenster überlappend darstellen"},
    Eintrag{24338, "Alle Kindfenster schließen"},
    Eintrag{24340, "Anwendung beenden"},
    Eintrag{61440, "Größe des Desktop verändern"},
    Eintrag{61456, "Desktop verschieben"},
    Eintrag{61472, "Desktop in Symbol wandeln"},
    Eintrag{61488, "Desktop auf maximale Ausdehnung vergrößern"},
    Eintrag{61536, "Anwendung beenden"},
    Eintrag{61728, "Vorherige Größe des Desktop wiederherstellen"},
    Eintrag{61744, "Aktivieren einer anderen Anwendung"},
    Eintrag{62440, "Größe des aktiven Kindfensters verändern"},
    Eintrag{62456, "Aktives Kindfenster verschieben"},
    Eintrag{62472, "Aktives Kindfenster in Symbol wandeln"},
    Eintrag{62488, "Aktives Kindfenster auf maximale Ausdehnung vergrößern"},
    Eintrag{62504, "Nächstes Kindfenster aktivieren"},
    Eintrag{62536, "Aktives Kindfenster schließen"},
    Eintrag{62728, "Vorherige Größe des aktiven Fensters wiederherstellen"},
};

} // namespace

std::string HilfeText(int id) {
    auto it =
        std::find_if(tabelle.begin(), tabelle.end(), [id](const Eintrag& e) { return e.Id == id; });
    if (it == tabelle.end()) return {};
    return it->Text;
}

int HilfeTextId(const Menueauswahl& a, bool kindMaximiert) {
    switch (a.Art) {
    case Auswahlart::Geschlossen:
        return -1;
    case Auswahlart::Systemmenue:
        return a.KindSystemmenue ? 2020 : 1020;
    case Auswahlart::Systemeintrag:
        return a.KindSystemmenue ? a.Id + systembefehl::Kindfenster : a.Id;
    case Auswahlart::Eintrag:
        if (a.Id >= 3840 && a.Id <= 3849) return 1021;
        if (a.Id >= 61440 && kindMaximiert) return a.Id + systembefehl::Kindfenster;
        return a.Id;
    case Auswahlart::Popup:
        if (!kindMaximiert) return 1000 + a.Position;
        return a.Position == 0 ? 2020 : 999 + a.Position;
    }
    return 0;
}

std::string Statustext(const Menueauswahl& auswahl, bool kindMaximiert) {
    int id = HilfeTextId(auswahl, kindMaximiert);
    return id < 0 ? std::string(" ") : HilfeText(id);
}
