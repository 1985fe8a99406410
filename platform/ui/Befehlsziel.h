#pragma once
// Ein Fenster, das Befehle des Menüs annimmt (Drucken, Kopieren im aktiven Kindfenster).

class Drucker;

class Befehlsziel {
public:
    virtual ~Befehlsziel() = default;
    // true, wenn das Fenster den Befehl ausgeführt hat.
    virtual bool Befehl(int id) = 0;

    // Der Drucker des Rahmens; der Rahmen setzt ihn, bevor er einen Befehl
    // weitergibt. Ohne Drucker druckt das Fenster nichts.
    Drucker* Druckausgabe = nullptr;
};
