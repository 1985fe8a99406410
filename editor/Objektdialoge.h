#pragma once
// Die Dialoge, die die Maus im Editor öffnet; die Oberfläche setzt sie um,
// Tests zeichnen die Aufrufe auf. Jeder läuft modal und ändert das Modell nur
// über die Modellbearbeitung.

class SimuObjekt;
class WertObjekt;
class ZustandObjekt;

class Objektdialoge {
public:
    virtual ~Objektdialoge() = default;
    // Rechte Taste auf einem Zustand, einer Hilfsgröße oder einem Fluss.
    virtual void Namensdialog(SimuObjekt& objekt) = 0;
    // Doppelklick mit dem Pfeilwerkzeug, je nach Art des Objekts.
    virtual void Zustandsdialog(ZustandObjekt& zustand) = 0;
    virtual void Wertdialog(SimuObjekt& objekt) = 0; // Hilfsgröße oder Fluss
    virtual void Tabelleneditor(WertObjekt& wert) = 0;
};

// Die beiden Wege des Wertdialogs zu den Tabellenfunktionen (Knöpfe 102 und
// 103) und der Doppelklick auf eine Hilfsgröße mit gezeichneter Tabelle. Der
// Wertdialog ist geschlossen, wenn sie gerufen werden.
class Tabellenwege {
public:
    virtual ~Tabellenwege() = default;
    virtual void BearbeiteTabelle(WertObjekt& wert) = 0;
    virtual void LadeTabelle(WertObjekt& wert) = 0;
};
