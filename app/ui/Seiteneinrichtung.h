#pragma once
// Die Einrichtung eines Druckers ("&Einrichten..." der Druckereinrichtung): das
// Papierformat (1137) und die Ausrichtung "&Hochformat" (1056) oder "&Querformat"
// (1057); OK (1), Abbruch (2). Die Ränder bleiben die des Druckers.

#include <QDialog>
#include <QPageLayout>

class QComboBox;
class QRadioButton;

class Seiteneinrichtung : public QDialog {
    Q_OBJECT
public:
    Seiteneinrichtung(const QString& drucker, const QPageLayout& seite, QWidget* eltern = nullptr);

    QWidget* Element(int nummer) const;
    // Die Seite mit dem gewählten Format und der gewählten Ausrichtung.
    QPageLayout Seite() const;

private:
    QPageLayout seite_;
    QComboBox* format_ = nullptr;
    QRadioButton* hoch_ = nullptr;
};
