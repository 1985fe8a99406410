#include "output/ui/GleichungWindow.h"

#include "output/Gleichungsliste.h"
#include "output/ui/Textkopie.h"
#include "output/ui/Zeilenansicht.h"

#include <QIcon>

GleichungWindow::GleichungWindow(const QString& titel, const ObjektListe& objekte, Meldung& meldung,
                                 QWidget* eltern)
    : QMdiSubWindow(eltern), meldung_(meldung) {
    setObjectName(QStringLiteral("GleichungWindow"));
    setWindowTitle(titel);
    setWindowIcon(QIcon(QStringLiteral(":/bilder/GleichIcon.xpm")));
    setAttribute(Qt::WA_DeleteOnClose);
    for (const std::string& zeile : Gleichungsliste(objekte)) zeilen_.Anhaengen(zeile);
    ansicht_ = new Zeilenansicht(zeilen_, 100);
    setWidget(ansicht_);
    resize(480, 300);
}

bool GleichungWindow::Befehl(int id) {
    return Zeilenbefehl(id, zeilen_, "Gleichungen", Druckausgabe, meldung_);
}
