#pragma once
// Der Dialog "Druckereinrichtung": "&Drucker und Schnittstelle" über der Liste der
// Drucker (1136), OK (1), "&Einrichten..." (1024) für die Seite des gewählten
// Druckers, Abbruch (2).

#include <QDialog>
#include <functional>

class QListWidget;

class Druckereinrichtung : public QDialog {
    Q_OBJECT
public:
    // drucker: die Beschreibungen der Drucker; gewaehlt: der jetzige.
    Druckereinrichtung(const QStringList& drucker, int gewaehlt, QWidget* eltern = nullptr);

    QWidget* Element(int nummer) const;
    int Gewaehlt() const;

    // "&Einrichten..." für den Drucker an dieser Stelle der Liste.
    std::function<void(int)> Einrichten;

private:
    QListWidget* liste_ = nullptr;
};
