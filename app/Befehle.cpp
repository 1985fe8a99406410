#include "app/Befehle.h"

#include <algorithm>
#include <array>

bool IstRahmenbefehl(int id) {
    using namespace befehl;
    static constexpr std::array rahmen{Neu,
                                       Oeffnen,
                                       Speichern,
                                       SpeichernUnter,
                                       Druckerinstallation,
                                       Beenden,
                                       Starten,
                                       Numerik,
                                       ModellInformation,
                                       NeuZeichnen,
                                       Optionen,
                                       Zeitdiagramm,
                                       Phasendiagramm,
                                       Tabelle,
                                       Gleichungen,
                                       Nebeneinander,
                                       Ueberlappend,
                                       SymboleAnordnen,
                                       AlleSchliessen,
                                       Index,
                                       HilfeVerwenden,
                                       Info};
    return std::find(rahmen.begin(), rahmen.end(), id) != rahmen.end();
}
