#pragma once
// Bilder und Symbole aus resources/kelvora.qrc und das Handbuch aus
// resources/hilfe/hilfe.qrc (liegen in der statischen Oberflächenbibliothek und
// müssen einmal angemeldet werden).

void LadeKelvoraRessourcen();
