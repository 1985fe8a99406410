/*
 * Holds the toolbox and the drawing area in one MDI child window and carries out printing and
 * copying for them. Both are children of flaeche_, whose resize events arrive through the event
 * filter and lead to OrdneAn. Closing is blocked twice, by the greyed menu entry and by
 * closeEvent.
 */
#include "editor/ui/ModellEditor.h"

#include "editor/Druckbild.h"
#include "editor/ui/ModellWindow.h"
#include "editor/ui/Werkzeugleiste.h"
#include "model/Modell.h"
#include "platform/Ausdruck.h"
#include "platform/Befehlsnummern.h"
#include "platform/ui/Bildkopie.h"
#include "platform/ui/Systemmenue.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QResizeEvent>

ModellEditor::ModellEditor(Editorzustand& zustand, const Modell& modell, QWidget* eltern)
    : QMdiSubWindow(eltern) {
    setObjectName(QStringLiteral("ModellEditor"));
    setWindowTitle(QString::fromUtf8(EditorTitelAmAnfang));
    setWindowIcon(QIcon(QStringLiteral(":/bilder/EditorIcon.xpm")));
    setAttribute(Qt::WA_DeleteOnClose, false);

    // Schließen ist grau und wird verweigert.
    RichteSystemmenueEin(*this);
    if (QMenu* menue = systemMenu()) {
        // Greyed again at each opening, in case the entry was enabled in between; the call after
        // this block covers the time before the first opening.
        connect(menue, &QMenu::aboutToShow, this, [this] {
            if (QAction* a = Systemaktion(*this, systembefehl::Schliessen)) a->setEnabled(false);
        });
    }
    if (QAction* a = Systemaktion(*this, systembefehl::Schliessen)) a->setEnabled(false);

    flaeche_ = new QWidget;
    flaeche_->setObjectName(QStringLiteral("EditorFlaeche"));
    flaeche_->setAutoFillBackground(true);
    QPalette farben = flaeche_->palette();
    farben.setColor(QPalette::Window, Qt::white);
    flaeche_->setPalette(farben);
    setWidget(flaeche_);
    flaeche_->installEventFilter(this);

    werkzeuge_ = new Werkzeugleiste(zustand, flaeche_);
    zeichenbereich_ = new ModellWindow(zustand, modell, flaeche_);
    // OrdneAn uses zeichenbereich_ without a check, so the drawing area has to exist by now.
    OrdneAn();
    werkzeuge_->show();
    zeichenbereich_->show();
}

// Gedruckt und kopiert wird die Zeichenfläche: gedruckt das ganze Modell in
// 0,25 mm je Modellpunkt, kopiert ihr sichtbarer Teil.
bool ModellEditor::Befehl(int id) {
    if (id == befehl::Kopieren) {
        KopiereBild(*zeichenbereich_->viewport());
        return true;
    }
    // False tells the caller that this window does not handle the command.
    if (id != befehl::Drucken) return false;
    // Without a print output nothing is printed, yet the command still counts as handled.
    if (Druckausgabe != nullptr) {
        const ObjektListe& objekte = zeichenbereich_->Angezeigt().Objekte;
        // The callback holds the object list by reference, so the list must stay alive until
        // printing is done.
        Fensterausdruck ausdruck("Modell", MikrometerJeModellpunkt,
                                 [&objekte](Zeichenflaeche& f, Druckseite seite) {
                                     ZeichneDruckbild(f, objekte, seite);
                                 });
        Druckausgabe->Drucke(ausdruck);
    }
    return true;
}

void ModellEditor::ZeichneNeu() {
    flaeche_->update();
    werkzeuge_->update();
    // A scroll area paints on its viewport, so the update has to go there and not to the scroll
    // area itself.
    zeichenbereich_->viewport()->update();
}

void ModellEditor::OrdneAn() {
    const int w = flaeche_->width();
    const int h = flaeche_->height();
    // The area reaches one pixel past the right edge: with w 500 it covers x 36 to 500 while the
    // surface ends at 499, so the right line of its frame is cut off.
    zeichenbereich_->setGeometry(36, 0, w - 35, h);
}

void ModellEditor::closeEvent(QCloseEvent* ereignis) {
    ereignis->ignore();
    QApplication::beep();
}

bool ModellEditor::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == flaeche_ && ereignis->type() == QEvent::Resize) {
        OrdneAn();
        flaeche_->update();
    }
    // The event is only observed here; the base class filters the same window parts and decides
    // whether it goes on.
    return QMdiSubWindow::eventFilter(objekt, ereignis);
}
