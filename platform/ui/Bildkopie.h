#pragma once
// Das Bild eines Fensters in die Zwischenablage: genau seine Klientfläche, wie
// sie gerade zu sehen ist.

class QWidget;

void KopiereBild(QWidget& klient);
