#pragma once
// Das Fortschrittsfenster des Installers: versenkter Rahmen, grüner Balken,
// Prozent, Beschreibung und die zwei Zeilen oben. Alle Maße hängen am
// Zeilenabstand L der Systemschrift.

#include <QString>
#include <QWidget>
#include <cstdint>

class Fortschrittsfenster : public QWidget {
    Q_OBJECT
public:
    // Breite 360, Höhe 8 L + 10.
    Fortschrittsfenster(int zeilenabstand, QWidget* eltern);

    void SetzeBeschreibung(const QString& text);
    void SetzeZeilen(const QString& kopierzeile, const QString& zielzeile);
    // Zeichnet sofort mit diesem Prozentwert.
    void Fortschritt(std::uint16_t prozent);

    double Prozent() const { return prozent_; }
    QString Beschreibung() const { return beschreibung_; }
    QString Kopierzeile() const { return kopierzeile_; }
    QString Zielzeile() const { return zielzeile_; }

signals:
    // Die erste Zeichenanforderung: jetzt beginnt die Installation.
    void ErsteAnzeige();

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    int l_;
    bool ersteAnzeige_ = true;
    double prozent_ = 0;
    QString beschreibung_;
    QString kopierzeile_;
    QString zielzeile_;
};
