#pragma once
// Gemeinsames des Zustands- und des Wertdialogs: Namensfeld 100, Gleichungsfeld
// 101 und das Tastenfeld mit seinem Rahmen.

#include "platform/ui/Vorlagendialog.h"

#include <string>

class Gleichungsfeld;
class QLineEdit;

class Gleichungsdialog : public Vorlagendialog {
    Q_OBJECT
public:
    using Vorlagendialog::Vorlagendialog;

    QLineEdit* Namensfeld() const { return name_; }
    Gleichungsfeld* Textfeld() const { return text_; }

protected:
    // Namensfeld (höchstens 29 Zeichen) mit dem Namen des Objekts.
    void LegeNamensfeldAn(const std::string& name, int x, int y, int breite, int hoehe);
    void LegeTextfeldAn(std::size_t grenze, const std::string& text, int x, int y, int breite,
                        int hoehe);
    // Tasten und Rahmen, versatz Dialogeinheiten rechts von der Lage im Wertdialog.
    void LegeTastenfeldAn(int versatz);
    // Text ersetzt die Markierung des Gleichungsfelds; der Fokus geht dorthin zurück.
    void Einfuegen(const std::string& modelltext);
    std::string GelesenerName() const;

private:
    void TasteGedrueckt(int id);

    QLineEdit* name_ = nullptr;
    Gleichungsfeld* text_ = nullptr;
};
