// Texte der Übersetzungs- und Laufzeitfehler (UTF-8). Zeilenumbrüche als "\n\r".

#include "equations/Uebersetzer.h"

std::string UebersetzerMeldung(Uebersetzungsfehler fehlerNummer) {
    using enum Uebersetzungsfehler;
    switch (fehlerNummer) {
    case Keiner:
        return "Kein Fehler!";
    case UnerlaubtesZeichen:
        return "Unerlaubtes Zeichen im Text!";
    case UndeklarierterBezeichner:
        return "Undeklarierter Bezeichner!";
    case KlammerAufErwartet:
        return "\"(\" erwartet!";
    case KlammerZuErwartet:
        return "\")\" erwartet!";
    case SemikolonErwartet:
        return "\";\" erwartet!";
    case AusdruckErwartet:
        return "Arithmetischer Ausdruck erwartet!";
    case OperatorErwartet:
        return "Operator erwartet";
    case FehlerhafteTabelle:
        return "Fehlerhafte Tabellenfunktion!\n\r\n\rDie Tabellenfunktion hat die Form\n\r"
               "Tabelle(Bezeichner)((x1;y1)(x2;y2) ... (xn;yn)) ";
    case TabelleUnsortiert:
        return "In einer Tabellenfunktion müssen die x-Werte\n\raufsteigend sortiert sein!";
    case EingabeFehlt:
        return "Eingabe fehlt!";
    case KommentarOffen:
        return "Abschließende Kommentarklammer fehlt!";
    case FehlerhafteWenn:
        return "Fehler in Wenn-Funktion: Wenn(Bed1<Bed2;Dann;Sonst) ";
    case FehlerhafterAlterwert:
        return "Fehlerhafte Funktion AlterWert!\n\r\n\rDie Funktion AlterWert hat die Form\n\r"
               "AlterWert(Bezeichner;Verzögerung;Init) ";
    default:
        return "Unbekannter Fehler!";
    }
}

std::string UebersetzerMeldungErzeugt(Uebersetzungsfehler fehlerNummer) {
    using enum Uebersetzungsfehler;
    switch (fehlerNummer) {
    case FehlerhafteTabelle:
        return "Fehlerhafte Tabellenfunktion!";
    case TabelleUnsortiert:
        return "Fehler in der Tabellenfunktion! x-Werte sind nicht sortiert.!";
    case FehlerhafterAlterwert:
        return "Fehlerhafte Funktion AlterWert!";
    default:
        return UebersetzerMeldung(fehlerNummer);
    }
}

std::string RechenfehlerMeldung(Laufzeitfehler rechenFehler) {
    using enum Laufzeitfehler;
    switch (rechenFehler) {
    case Ueberlauf:
        return "Überlauf: Bei der Berechnung sind zu große Werte entstanden!\n\r\n\r"
               "Überprüfen Sie das Modell.";
    case DivisionDurchNull:
        return "Division durch Null!\n\r\n\rÜberprüfen Sie das Modell.";
    case AusserhalbDesBereichs:
        return "Zahl liegt außerhalb des erlaubten Bereichs!\n\r\n\rÜberprüfen Sie das Modell.";
    case VerzoegerungZuKurz:
        return "Die Zeitverzögerung in der Funktion AlterWert\n\rmuß größer als dt sein!\n\r\n\r"
               "Überprüfen Sie das Modell.";
    default:
        return "";
    }
}
