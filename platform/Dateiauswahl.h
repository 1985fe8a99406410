#pragma once
// Dateiauswahl zum Öffnen und Speichern: Titel, Dateitypen, Standardendung,
// Arbeitsverzeichnis. Qt-Adapter in platform/ui, aufzeichnender für Tests.

#include <string>
#include <vector>

enum class Dateirichtung { Oeffnen, Speichern };

struct Dateityp {
    std::string Beschreibung; // UTF-8, etwa "Modelle (*.dyn)"
    std::string Muster;       // etwa "*.dyn"
    bool operator==(const Dateityp&) const = default;
};

class Dateiauswahl {
public:
    virtual ~Dateiauswahl() = default;
    // Der Dialog beginnt im Arbeitsverzeichnis; das Namensfeld ist beim Öffnen
    // leer, beim Speichern steht name darin. Bestätigt: das Arbeitsverzeichnis
    // wird das der gewählten Datei, name ihr Name ohne Verzeichnis, true.
    // Abgebrochen: false; beim Speichern wird name leer, beim Öffnen bleibt er.
    virtual bool Waehle(Dateirichtung richtung, const std::string& titel, const Dateityp& erster,
                        const std::vector<Dateityp>& weitere, std::string& name) = 0;
};

// Die angebotenen Typen: der erste immer; jeder weitere nur, solange die Liste
// (Beschreibungen und Muster, jedes mit abschließender Null gezählt) mit ihm
// unter 250 Zeichen bleibt.
std::vector<Dateityp> AngeboteneDateitypen(const Dateityp& erster,
                                           const std::vector<Dateityp>& weitere);
// Das erste Muster ohne seine ersten zwei Zeichen ("dyn" für "*.dyn").
std::string Standardendung(const Dateityp& erster);

// Für Tests: merkt sich jeden Aufruf und antwortet wie vorbereitet.
class AufzeichnendeDateiauswahl : public Dateiauswahl {
public:
    struct Aufruf {
        Dateirichtung Richtung;
        std::string Titel;
        std::vector<Dateityp> Typen; // erster und weitere
        std::string NameVorher;
    };
    struct Antwort {
        bool Bestaetigt = false;
        std::string Verzeichnis; // wird bei Bestätigung Arbeitsverzeichnis (leer: bleibt)
        std::string Name;
    };

    bool Waehle(Dateirichtung richtung, const std::string& titel, const Dateityp& erster,
                const std::vector<Dateityp>& weitere, std::string& name) override;

    // Ohne vorbereitete Antwort gilt Abbrechen.
    void Antworte(Antwort antwort) { Antworten.push_back(std::move(antwort)); }

    std::vector<Aufruf> Aufrufe;
    std::vector<Antwort> Antworten;
};
