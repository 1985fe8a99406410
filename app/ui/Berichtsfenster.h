#pragma once
// Ein Kindfenster, das einen Bericht (Übernahme aus XMILE, Ausgabe nach XMILE)
// nur zum Lesen zeigt. Kopieren legt den ganzen Text in die Zwischenablage,
// Drucken druckt seine Zeilen.

#include "output/Zeilenspeicher.h"
#include "platform/ui/Befehlsziel.h"

#include <QMdiSubWindow>
#include <QString>

class Meldung;
class QMdiArea;

class Berichtsfenster : public QMdiSubWindow, public Befehlsziel {
    Q_OBJECT
public:
    Berichtsfenster(const QString& titel, const QString& text, Meldung& meldung);
    bool Befehl(int id) override;

private:
    QString text_;
    Zeilenspeicher zeilen_; // für den Ausdruck, im Zeichensatz der Druckzeilen
    Meldung& meldung_;
};

Berichtsfenster* ZeigeBerichtsfenster(QMdiArea& bereich, const QString& titel, const QString& text,
                                      Meldung& meldung);
