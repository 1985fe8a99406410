#pragma once
// Ein Kindfenster, das einen Bericht (Übernahme aus XMILE, Ausgabe nach XMILE)
// nur zum Lesen zeigt.

#include <QString>

class QMdiArea;
class QMdiSubWindow;

QMdiSubWindow* ZeigeBerichtsfenster(QMdiArea& bereich, const QString& titel, const QString& text);
