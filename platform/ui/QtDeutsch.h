#pragma once
// Deutsch auch in Qts eigenen Texten: Dateidialog, Knöpfe, Kontextmenüs der
// Eingabefelder. Vor dem ersten Fenster aufrufen (Programm und Installer).

class QCoreApplication;
class QString;

// Setzt das Gebietsschema auf Deutsch, was auch die Umgebung sagt, und lädt Qts
// deutsche Übersetzung. Fehlt sie, bleiben Qts Texte englisch: einmal ein Hinweis
// auf stderr, der Start geht weiter. true, wenn die Übersetzung geladen ist.
bool SetzeDeutsch(QCoreApplication& programm);
// Dasselbe mit den Übersetzungen aus ordner (für Tests).
bool SetzeDeutsch(QCoreApplication& programm, const QString& ordner);
