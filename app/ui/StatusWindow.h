#pragma once
// Die Statuszeile am unteren Rand: vertiefter Rahmen, fetter Hilfetext.

#include <QFont>
#include <QString>
#include <QWidget>
#include <optional>

class StatusWindow : public QWidget {
    Q_OBJECT
public:
    explicit StatusWindow(QWidget* eltern);

    // Höchstens 80 Zeichen; nichts gibt den leeren Text (dann zeigt sich der Leerlauftext).
    void SetzeText(const std::optional<QString>& text);
    void SetzeLeerlauftext(const QString& text);

    const QString& Anzeigetext() const { return anzeigetext_; }
    // Was die Zeile gerade zeigt.
    QString SichtbarerText() const;

    static constexpr int LaengsterText = 80;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QString anzeigetext_;
    std::optional<QString> leerlauftext_;
    QFont schrift_;
};
