// Texte der Übersetzungs- und Laufzeitfehler (UTF-8). Zeilenumbrüche als "\n\r".

#include "equations/Uebersetzer.h"

std::string UebersetzerMeldung(int fehlerNummer) {
    switch (fehlerNummer) {
    case 0:
        return "Kein Fehler!";
    case 1:
        return "Unerlaubtes Zeichen im Text!";
    case 2:
        return "Undeklarierter Bezeichner!";
    case 3:
        return "\"(\" erwartet!";
    case 4:
        return "\")\" erwartet!";
    case 5:
        return "\";\" erwartet!";
    case 6:
        return "Arithmetischer Ausdruck erwartet!";
    case 7:
        return "Operator erwartet";
    case 8:
        return "Fehlerhafte Tabellenfunktion!\n\r\n\rDie Tabellenfunktion hat die Form\n\r"
               "Tabelle(Bezeichner)((x1;y1)(x2;y2) ... (xn;yn)) ";
    case 9:
        return "In einer Tabellenfunktion müssen die x-Werte\n\raufsteigend sortiert sein!";
    case 10:
        return "Eingabe fehlt!";
    case 11:
        return "Abschließende Kommentarklammer fehlt!";
    case 12:
        return "Fehler in Wenn-Funktion: Wenn(Bed1<Bed2;Dann;Sonst) ";
    case 13:
        return "Fehlerhafte Funktion AlterWert!\n\r\n\rDie Funktion AlterWert hat die Form\n\r"
               "AlterWert(Bezeichner;Verzögerung;Init) ";
    default:
        return "Unbekannter Fehler!";
    }
}

std::string UebersetzerMeldungErzeugt(int fehlerNummer) {
    switch (fehlerNummer) {
    case 8:
        return "Fehlerhafte Tabellenfunktion!";
    case 9:
        return "Fehler in der Tabellenfunktion! x-Werte sind nicht sortiert.!";
    case 13:
        return "Fehlerhafte Funktion AlterWert!";
    default:
        return UebersetzerMeldung(fehlerNummer);
    }
}

std::string RechenfehlerMeldung(int rechenFehler) {
    switch (rechenFehler) {
    case 1:
        return "Überlauf: Bei der Berechnung sind zu große Werte entstanden!\n\r\n\r"
               "Überprüfen Sie das Modell.";
    case 2:
        return "Division durch Null!\n\r\n\rÜberprüfen Sie das Modell.";
    case 3:
        return "Zahl liegt außerhalb des erlaubten Bereichs!\n\r\n\rÜberprüfen Sie das Modell.";
    case 4:
        return "Die Zeitverzögerung in der Funktion AlterWert\n\rmuß größer als dt sein!\n\r\n\r"
               "Überprüfen Sie das Modell.";
    default:
        return "";
    }
}
