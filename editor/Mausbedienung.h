#pragma once
// Die Maus in der Zeichenfläche des Editors: wählt das Werkzeug nach
// Editorzustand::Werkzeug, bereitet den Namen neuer Objekte vor, setzt Geaendert
// und öffnet Namensdialog (rechte Taste) und Objektdialog (Doppelklick). Ohne Qt:
// die Oberfläche gibt Ereignisse als Mauspunkte herein und zeichnet danach neu.

#include "editor/Editorzustand.h"
#include "editor/Werkzeuge.h"
#include "model/Dateizustand.h"

#include <array>
#include <memory>

class Mausbedienung {
public:
    Mausbedienung(Editorzustand& zustand, Modellbearbeitung& bearbeitung, Dateizustand& datei,
                  Meldung& meldung, Objektdialoge& dialoge);

    void LinksDruck(const Mauspunkt& p);
    void Bewegung(const Mauspunkt& p, bool imFenster);
    // Nur am Ende eines Zugs wirksam.
    void LinksLos(const Mauspunkt& p);
    void RechtsDruck(const Mauspunkt& p);
    // Der zweite Druck eines Doppelklicks kommt nur als dieses Ereignis.
    void Doppelklick(const Mauspunkt& p);
    // Escape: bricht einen Zug ab, das Modell bleibt. true, wenn einer lief.
    bool Abbrechen();

    bool Zieht() const { return aktiv_ != nullptr && aktiv_->Zieht(); }
    // Leeres Bild, wenn kein Zug läuft.
    Ziehbild Bild() const;
    // Während die Hand ein Objekt zieht, zeigt der Zeiger in vier Richtungen.
    bool ZeigtVerschiebezeiger() const;

    int NamensZaehler() const { return umgebung_.NamensZaehler; }
    const std::string& Namenspuffer() const { return umgebung_.Namenspuffer; }

private:
    Werkzeug& Aktuelles();
    void BereiteNamenVor();

    Editorzustand& zustand_;
    Dateizustand& datei_;
    Werkzeugumgebung umgebung_;
    std::array<std::unique_ptr<Werkzeug>, 7> werkzeuge_;
    Werkzeug* aktiv_ = nullptr;
};
