#pragma once
// Mehrzeiliges Eingabefeld für Startwert und Gleichung: hält nur, was das Modell
// fassen kann (Zeichen von Windows-1252, anderes wird sofort "?", höchstens
// grenze Zeichen). Die Eingabetaste gehört dem Dialog (OK), Tab wechselt das Feld.

#include "editor/Tastenfeld.h"

#include <QPlainTextEdit>
#include <cstddef>
#include <string>

class Gleichungsfeld : public QPlainTextEdit {
    Q_OBJECT
public:
    Gleichungsfeld(std::size_t grenze, QWidget* eltern = nullptr);

    // Text als Windows-1252.
    std::string Modelltext() const;
    void SetzeModelltext(const std::string& text);
    // Text und Markierung, wie das Tastenfeld sie bearbeitet, und zurück.
    Eingabefeld Feld() const;
    void Setze(const Eingabefeld& feld);
    // Anker und Marke (Zeichen ab 0, auf den Text begrenzt).
    void Markiere(int anker, int marke);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void Begrenze();
    std::size_t grenze_;
};
