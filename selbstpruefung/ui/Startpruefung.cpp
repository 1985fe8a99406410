#include "selbstpruefung/ui/Startpruefung.h"

#include "platform/ui/QtMeldung.h"
#include "selbstpruefung/Referenzwerte.h"
#include "selbstpruefung/Selbstpruefung.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

namespace {

class FehlerausgabeMeldung : public Meldung {
public:
    MeldungAntwort Zeige(const std::string& text, const std::string& titel, MeldungSymbol,
                         MeldungKnoepfe) override {
        std::fprintf(stderr, "%s: %s\n", titel.c_str(), MitZeilenumbruechen(text).c_str());
        return MeldungAntwort::Ok;
    }
};

} // namespace

bool PruefeKelvoraBeimStart() {
    // Die laufende Datei selbst, auch wenn sie inzwischen ersetzt wurde.
    const std::string programm = "/proc/self/exe";
    const std::string bibliothek =
        (QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(KelvocrcDatei))
            .toStdString();
    if (!qEnvironmentVariableIsSet("KELVORA_PRUEFLAUF")) {
        QtMeldung meldung;
        return Selbstpruefung(meldung, programm, bibliothek);
    }
    FehlerausgabeMeldung meldung;
    const bool gut = Selbstpruefung(meldung, programm, bibliothek);
    if (gut) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return gut;
}
