#pragma once
// Sanduhr während eines Laufs. Die Oberfläche zeigt den Wartezeiger und merkt
// sich den vorigen; die Kommandozeile hat keinen Zeiger.

class Wartecursor {
public:
    virtual ~Wartecursor() = default;
    // Wartezeiger zeigen, den bisherigen Zeiger merken.
    virtual void Zeige() = 0;
    // Den gemerkten Zeiger wieder zeigen.
    virtual void Wiederherstellen() = 0;
};

class OhneWartecursor : public Wartecursor {
public:
    void Zeige() override {}
    void Wiederherstellen() override {}
};
