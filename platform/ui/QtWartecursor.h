#pragma once
// Wartezeiger der Oberfläche während eines Laufs.

#include "platform/Wartecursor.h"

class QtWartecursor : public Wartecursor {
public:
    ~QtWartecursor() override;
    void Zeige() override;
    void Wiederherstellen() override;

private:
    int gezeigt_ = 0; // nie mehr wiederherstellen als gezeigt
};
