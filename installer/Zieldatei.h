#pragma once
// Eine Zieldatei wird neben dem Ziel als temporäre Datei geschrieben und erst
// umbenannt, wenn alles geschrieben ist: ein Fehler lässt weder eine halbe
// Datei zurück noch verdirbt er eine vorhandene.

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

// Wohin entpackte oder kopierte Bytes gehen.
class Ausgabe {
public:
    virtual ~Ausgabe() = default;
    virtual bool Schreibe(const std::uint8_t* daten, std::size_t anzahl) = 0;
};

class Zieldatei : public Ausgabe {
public:
    Zieldatei() = default;
    Zieldatei(const Zieldatei&) = delete;
    Zieldatei& operator=(const Zieldatei&) = delete;
    ~Zieldatei() override;

    // Legt die temporäre Datei im Verzeichnis von pfad an.
    bool Oeffne(const std::string& pfad);
    bool Schreibe(const std::uint8_t* daten, std::size_t anzahl) override;
    // Schreibt fest, setzt die Rechte und benennt über das Ziel um.
    bool Uebernimm(mode_t rechte);
    // Löscht die temporäre Datei.
    void Verwirf();

private:
    std::string ziel_;
    std::string temporaer_;
    int fd_ = -1;
};

class Speicherausgabe : public Ausgabe {
public:
    bool Schreibe(const std::uint8_t* daten, std::size_t anzahl) override {
        Daten.insert(Daten.end(), daten, daten + anzahl);
        return true;
    }
    std::vector<std::uint8_t> Daten;
};

// Rechte einer Zieldatei nach denen ihrer Quelle: ausführbar bleibt
// ausführbar (0755), sonst 0644; ebenso, wenn die Quelle nicht zu prüfen ist
// (fd < 0, kein stat).
mode_t RechteNachQuelle(int fd);
mode_t RechteNachQuelle(const std::string& pfad);

// Schreibt inhalt über Zieldatei (Rechte 0644); false bei jedem Fehler.
bool SchreibeDatei(const std::string& pfad, const std::string& inhalt);
