#pragma once
// Der Abbruchdialog "Drucken", solange ein Auftrag läuft: "Drucke", der Titel des
// Ausdrucks (101), "auf dem … Drucker" (102), "verbunden mit …" (103) und
// "Abbrechen" (2). Er sperrt das Programm, bis der Auftrag endet.

#include <QDialog>

class Abbruchdialog : public QDialog {
    Q_OBJECT
public:
    Abbruchdialog(const QString& titel, const QString& drucker, const QString& anschluss,
                  QWidget* eltern = nullptr);

    QWidget* Element(int nummer) const;
    // "Abbrechen" gedrückt oder der Dialog geschlossen.
    bool Abgebrochen() const { return abgebrochen_; }

public slots:
    void reject() override;

private:
    bool abgebrochen_ = false;
};
