#include "app/Druckfehler.h"

namespace {

const char* Grund(Druckfehler ursache) {
    switch (ursache) {
    case Druckfehler::Abgebrochen:
        return "Srucken abgebrochen.";
    case Druckfehler::ImDruckmanager:
        return "Printing aborted in Print Manager.";
    case Druckfehler::ZuWenigPlatz:
        return "Zu wenig Speicherplatz auf Diskette.";
    case Druckfehler::ZuWenigSpeicher:
        return "Zu wenig Speicher.";
    case Druckfehler::Sonstiger:
        break;
    }
    return "Fehler während des Druckens.";
}

} // namespace

std::string Druckfehlertext(const std::string& titel, Druckfehler ursache) {
    return "'" + titel + "' wurde nicht gedruckt. " + Grund(ursache) + ".";
}

std::string Druckerbeschreibung(const std::string& name, const std::string& anschluss) {
    return name + " auf " + anschluss;
}
