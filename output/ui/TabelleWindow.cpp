#include "output/ui/TabelleWindow.h"

#include "output/ui/Textkopie.h"
#include "output/ui/Zeilenansicht.h"

#include <QIcon>
#include <QTimer>

TabelleWindow::TabelleWindow(const QString& titel, const std::int16_t& nachkommastellen,
                             Meldung& meldung, QWidget* eltern)
    : QMdiSubWindow(eltern), tabelle_(nachkommastellen), meldung_(meldung) {
    setObjectName(QStringLiteral("TabelleWindow"));
    setWindowTitle(titel);
    setWindowIcon(QIcon(QStringLiteral(":/bilder/TabelleIcon.xpm")));
    setAttribute(Qt::WA_DeleteOnClose);
    ansicht_ = new Zeilenansicht(tabelle_.Zeilen(), 255);
    setWidget(ansicht_);
    resize(520, 300);
}

void TabelleWindow::TabelleLeeren() {
    tabelle_.TabelleLeeren();
    Vormerken();
}

void TabelleWindow::Tabellenkopf(const Laufstand& lauf) {
    tabelle_.Tabellenkopf(lauf);
    Vormerken();
}

void TabelleWindow::Tabellenzeile(const Laufstand& lauf) {
    tabelle_.Tabellenzeile(lauf);
    Vormerken();
}

void TabelleWindow::TabelleNeuZeichnen() {
    ansicht_->Aktualisiere();
}

void TabelleWindow::Vormerken() {
    // Auch ein abgebrochener Lauf zeigt danach, was er hinterlassen hat.
    if (vorgemerkt_) return;
    vorgemerkt_ = true;
    QTimer::singleShot(0, this, [this] {
        vorgemerkt_ = false;
        ansicht_->Aktualisiere();
    });
}

bool TabelleWindow::Befehl(int id) {
    return Zeilenbefehl(id, Zeilen(), "Wertetabelle", Druckausgabe, meldung_);
}
