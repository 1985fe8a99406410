#pragma once
// Bilder und Symbole aus resources/kelvora.qrc (liegen in der statischen
// Oberflächenbibliothek und müssen einmal angemeldet werden).

void LadeKelvoraRessourcen();
