#pragma once
// Gemeinsames der Austauschtests: kleine XMILE-Dateien bauen, importieren,
// Objekte und Gleichungen finden.

#include "exchange/Xmile.h"
#include "model/Objekte.h"
#include "platform/Zeichensatz.h"

#include <gtest/gtest.h>

#include <string>

namespace xmiletest {

inline std::string Testdatei(const std::string& name) {
    return std::string(KELVORA_TESTDATEN) + "/xmile/" + name;
}

inline std::string Kopf(const std::string& sim = "<start>0</start><stop>10</stop><dt>0.5</dt>") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<xmile version=\"1.0\" xmlns=\"http://docs.oasis-open.org/xmile/ns/XMILE/v1.0\">"
           "<header><vendor>Test</vendor><product version=\"1\">Test</product></header>"
           "<sim_specs method=\"Euler\">" +
           sim + "</sim_specs>";
}

// Ein Modell mit den Hilfsgrößen a = 3, b = 4, dem Bestand S = 1 und x = gleichung.
inline std::string MitGleichung(const std::string& gleichung, const std::string& mehr = "") {
    return Kopf() +
           "<model><variables><aux name=\"a\"><eqn>3</eqn></aux><aux name=\"b\"><eqn>4</eqn></aux>"
           "<stock name=\"S\"><eqn>1</eqn></stock><aux name=\"x\"><eqn>" +
           gleichung + "</eqn></aux>" + mehr + "</variables></model></xmile>";
}

inline bool Importiere(const std::string& text, Modell& m, Bericht& b, std::string& fehler) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(text.data());
    return LiesXmileAusBytes({p, text.size()}, m, b, fehler);
}

inline SimuObjekt* Objekt(const Modell& m, const std::string& utf8Name) {
    return m.Objekte.FindeName(Utf8NachWindows1252(utf8Name));
}

} // namespace xmiletest
