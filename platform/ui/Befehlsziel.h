#pragma once
// Ein Fenster, das Befehle des Menüs annimmt (Drucken, Kopieren im aktiven Kindfenster).

class Befehlsziel {
public:
    virtual ~Befehlsziel() = default;
    // true, wenn das Fenster den Befehl ausgeführt hat.
    virtual bool Befehl(int id) = 0;
};
