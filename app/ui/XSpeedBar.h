#pragma once
// Die Schnellleiste unter dem Menü: Bildknöpfe für die häufigsten Befehle.

#include <QAbstractButton>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class StatusWindow;

class SpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    SpeedButton(int id, const QPixmap& bild, QWidget* eltern);
    int Id() const { return id_; }
    QSize sizeHint() const override { return bild_.size(); }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    int id_;
    QPixmap bild_;
};

class XSpeedBar : public QWidget {
    Q_OBJECT
public:
    // status darf fehlen (ohne Statuszeile).
    XSpeedBar(QWidget* eltern, StatusWindow* status);

    // Die Knöpfe der Tabelle in ihrer Reihenfolge; einer ohne Bild fehlt.
    void LegeKnoepfeAn();

    int Wunschhoehe() const { return wunschhoehe_; }
    // Der dünne Rand liegt außen; Knopfplätze zählen ab dem Innern.
    static constexpr QPoint Innen{1, 1};

signals:
    void Befehl(int id);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QPointer<StatusWindow> status_;
    int wunschhoehe_ = 0;
};
