#pragma once
// Der Start des Installers INSTALL bis zur Ereignisschleife.

class QApplication;

// Alles, was das Programmobjekt des Installers einstellt, an einer Stelle.
void RichteInstallerEin(QApplication& programm);

// Zeilenabstand der Systemschrift: Höhe plus äußerer Durchschuss.
int SystemZeilenabstand();

int StarteInstaller(int argc, char** argv);
