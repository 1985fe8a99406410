#include "editor/Mausbedienung.h"

#include <string>

Mausbedienung::Mausbedienung(Editorzustand& zustand, Modellbearbeitung& bearbeitung,
                             Dateizustand& datei, Meldung& meldung, Objektdialoge& dialoge)
    : zustand_(zustand), datei_(datei), umgebung_{bearbeitung, meldung, dialoge, {}, 1} {
    for (std::size_t i = 0; i < werkzeuge_.size(); ++i)
        werkzeuge_[i] = ErzeugeWerkzeug(static_cast<int>(i), umgebung_);
}

Werkzeug& Mausbedienung::Aktuelles() {
    const int n = zustand_.Werkzeug;
    const bool gueltig = n >= 0 && n < static_cast<int>(werkzeuge_.size());
    return *werkzeuge_[gueltig ? static_cast<std::size_t>(n) : 0];
}

// Ein Name, den das Modell schon trägt (etwa aus einer geladenen Datei), wird
// übersprungen: zwei gleichnamige Objekte bände der Lauf an denselben Wert.
void Mausbedienung::BereiteNamenVor() {
    const ObjektListe& objekte = umgebung_.Bearbeitung.Objekte();
    for (;;) {
        umgebung_.Namenspuffer = "namenslos_" + std::to_string(umgebung_.NamensZaehler);
        if (!objekte.NameVergeben(umgebung_.Namenspuffer)) return;
        ++umgebung_.NamensZaehler;
    }
}

void Mausbedienung::LinksDruck(const Mauspunkt& p) {
    // Ein Zug, dessen Loslassen nie kam (Fenster verlor die Maus), endet hier.
    if (aktiv_ != nullptr) aktiv_->Abbrechen();
    BereiteNamenVor();
    aktiv_ = &Aktuelles();
    aktiv_->Druecke(p);
    datei_.Geaendert = true;
}

void Mausbedienung::Bewegung(const Mauspunkt& p, bool imFenster) {
    if (Zieht()) aktiv_->Bewege(p, imFenster);
}

void Mausbedienung::LinksLos(const Mauspunkt& p) {
    if (!Zieht()) return;
    datei_.Geaendert = true;
    aktiv_->Loslasse(p);
}

void Mausbedienung::RechtsDruck(const Mauspunkt& p) {
    datei_.Geaendert = true;
    // Während eines Zugs nicht: der Zug hält ein Objekt, das der Dialog nicht kennt.
    if (Zieht()) return;
    SimuObjekt* o = umgebung_.Bearbeitung.Objekte().FindeAnPunkt(p.Modell.X, p.Modell.Y);
    if (o == nullptr || o->Art <= 0) return;
    umgebung_.Dialoge.Namensdialog(*o);
}

void Mausbedienung::Doppelklick(const Mauspunkt& p) {
    datei_.Geaendert = true;
    if (Zieht()) return;
    Aktuelles().Doppelklick(p);
}

bool Mausbedienung::Abbrechen() {
    if (!Zieht()) return false;
    aktiv_->Abbrechen();
    return true;
}

Ziehbild Mausbedienung::Bild() const {
    return Zieht() ? aktiv_->Bild() : Ziehbild{};
}

bool Mausbedienung::ZeigtVerschiebezeiger() const {
    return Zieht() && aktiv_->Bild().Form == Ziehform::Rahmen;
}
