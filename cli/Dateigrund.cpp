/*
 * Turns a failed file operation into one German sentence for the user. Lesegrund and Schreibgrund
 * look at the errno in the report first and pass it to Systemgrund. With an errno of 0 they go by
 * the stream status, and a status without its own sentence ends in the general one for errno 0.
 */
#include "cli/Dateigrund.h"

#include <cerrno>
#include <cstring>

std::string Systemgrund(int systemfehler, Dateizugriff zugriff) {
    const bool lesen = zugriff == Dateizugriff::Lesen;
    switch (systemfehler) {
    case 0:
        return lesen ? "Die Datei lässt sich nicht lesen."
                     : "Die Datei lässt sich nicht schreiben.";
    // When reading, the file itself is missing. When writing, it would have been created, so
    // ENOENT points to a missing directory on the way to it.
    case ENOENT:
        return lesen ? "Die Datei gibt es nicht."
                     : "Das Verzeichnis, in das die Datei soll, gibt es nicht.";
    case ENOTDIR:
        return "Ein Teil des Pfads ist kein Verzeichnis.";
    case EACCES:
    case EPERM:
        return lesen ? "Zugriff verweigert: keine Berechtigung zum Lesen."
                     : "Zugriff verweigert: keine Berechtigung zum Schreiben.";
    case EISDIR:
        return "Das ist ein Verzeichnis, keine Datei.";
    case EROFS:
        return "Das Dateisystem ist schreibgeschützt.";
    case ENOSPC:
        return "Auf dem Datenträger ist kein Platz mehr.";
    case EDQUOT:
        return "Das Speicherkontingent ist erschöpft.";
    case EFBIG:
        return "Die Datei wird zu groß.";
    case ENAMETOOLONG:
        return "Der Dateiname ist zu lang.";
    case ELOOP:
        return "Zu viele symbolische Verknüpfungen im Pfad.";
    case EIO:
        return "Ein-/Ausgabefehler des Datenträgers.";
    case EMFILE:
    case ENFILE:
        return "Zu viele offene Dateien.";
    // An errno without its own sentence is shown with its number and the system's text, so it can
    // still be looked up.
    default:
        return "Systemfehler " + std::to_string(systemfehler) + " (" + std::strerror(systemfehler) +
               ").";
    }
}

namespace {

std::string Stelle(const Dateibericht& bericht) {
    // A negative offset means that no position is known; offset 0 is a real position and is shown.
    if (bericht.Fehlerstelle < 0) return "";
    return " (Lesen scheiterte bei Byte-Offset " + std::to_string(bericht.Fehlerstelle) + ")";
}

} // namespace

std::string Lesegrund(int status, const Dateibericht& bericht) {
    // The errno outranks the status: a read that broke off with EIO is reported as a device error,
    // not as an invalid model file.
    if (bericht.Systemfehler != 0) return Systemgrund(bericht.Systemfehler, Dateizugriff::Lesen);
    switch (status) {
    case StromReadError:
        return "Keine gültige Modelldatei: Sie endet vorzeitig" + Stelle(bericht) + ".";
    case StromGetError:
        // Ohne Stelle: gelesen ist alles, doch die Verweise der Objekte widersprechen sich.
        if (bericht.Fehlerstelle < 0)
            return "Keine gültige Modelldatei: Die Verbindungen der Objekte passen nicht "
                   "zusammen.";
        return "Keine gültige Modelldatei: unerwarteter Inhalt" + Stelle(bericht) + ".";
    default:
        return Systemgrund(0, Dateizugriff::Lesen);
    }
}

std::string Schreibgrund(int status, const Dateibericht& bericht) {
    if (bericht.Systemfehler != 0)
        return Systemgrund(bericht.Systemfehler, Dateizugriff::Schreiben);
    if (status == StromPutError) return "Das Modell passt nicht in das Dateiformat.";
    return Systemgrund(0, Dateizugriff::Schreiben);
}
