/*
 * Writes each message to the stream and flushes at once; Ok boxes answer Ok, other button sets
 * answer Ja.
 */
#include "cli/KonsolenMeldung.h"

MeldungAntwort KonsolenMeldung::Zeige(const std::string& text, const std::string& titel,
                                      MeldungSymbol, MeldungKnoepfe knoepfe) {
    if (!titel.empty()) Fehler << titel << ": ";
    Fehler << MitZeilenumbruechen(text) << '\n';
    Fehler.flush();
    return knoepfe == MeldungKnoepfe::Ok ? MeldungAntwort::Ok : MeldungAntwort::Ja;
}
