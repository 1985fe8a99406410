#pragma once
// Der Dialog "ModellInfo" ("Modell Information"): ein mehrzeiliges Feld mit den
// Zeilen der Modellinformation. OK nimmt die Zeilen, wie das Feld sie zeigt.

#include "platform/ui/Vorlagendialog.h"

#include <string>
#include <vector>

struct Dateizustand;
class Meldung;
class QPlainTextEdit;

class ModellInfoDialog : public Vorlagendialog {
    Q_OBJECT
public:
    // Ändert OK die Information, ist das Modell geändert (sonst ginge die
    // Eingabe beim Beenden ohne Frage verloren).
    ModellInfoDialog(std::vector<std::string>& modellInfo, Dateizustand& datei, Meldung& meldung,
                     QWidget* eltern = nullptr);

    // Die Anzeigezeilen des Felds (Windows-1252): eine umbrochene Zeile ist mehrere.
    std::vector<std::string> Anzeigezeilen() const;

public slots:
    void accept() override;

private:
    std::vector<std::string>& info_;
    Dateizustand& datei_;
    Meldung& meldung_;
    QPlainTextEdit* feld_ = nullptr;
};
