#pragma once
// Eine Liste von Textzeilen in fester Schrift, gerollt um ganze Zeichen und
// Zeilen. Gezeichnet werden nur die sichtbaren Zeilen, und von ihnen nur die
// sichtbaren Zeichen: die Zeit je Bild hängt nicht an der Zahl der Zeilen.

#include <QAbstractScrollArea>
#include <QFont>

class Zeilenspeicher;

class Zeilenansicht : public QAbstractScrollArea {
    Q_OBJECT
public:
    // breite: waagrechter Bereich in Zeichen (er wächst mit der längsten Zeile).
    Zeilenansicht(const Zeilenspeicher& zeilen, int breite, QWidget* eltern = nullptr);

    // Nach einer Änderung der Zeilen: Bereich anpassen und neu zeichnen.
    void Aktualisiere();
    // Erste sichtbare Zeile bzw. erstes sichtbares Zeichen.
    void RolleZu(int zeile, int zeichen = 0);

    int Zeilenhoehe() const { return zeilenhoehe_; }
    qreal Zeichenbreite() const { return zeichenbreite_; }

    static QFont FesteSchrift();
    // Abstand der Zeilen vom linken Rand in Pixeln.
    static constexpr int Rand = 10;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void SetzeBereiche();

    const Zeilenspeicher& zeilen_;
    int breite_;
    std::size_t gemesseneZeilen_ = 0; // bis zu welcher Zeile breite_ gemessen ist
    QFont schrift_;
    int zeilenhoehe_ = 15;
    int oberlaenge_ = 12;
    qreal zeichenbreite_ = 8;
};
