#pragma once
// Die Info-Box "About" ("Info über Kelvora"): Titel, Version und die Kennzahlen
// des Systems.

#include "platform/ui/Vorlagendialog.h"

struct Infotexte;

class AboutDialog : public Vorlagendialog {
    Q_OBJECT
public:
    explicit AboutDialog(const Infotexte& texte, QWidget* eltern = nullptr);

    // Die Texte dieses Systems, jetzt gemessen.
    static Infotexte Messe();
};
