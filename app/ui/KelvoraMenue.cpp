// Menü 100, Tastenkürzel, Fensterliste und die Hilfetexte der Menüauswahl.
#include "app/Befehle.h"
#include "app/Menue.h"
#include "app/ui/KelvoraWindow.h"
#include "app/ui/StatusWindow.h"
#include "platform/ui/Systemmenue.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <functional>

namespace {
// Name of the dynamic property that carries a command number on a QAction. The builders of menu,
// shortcuts and window list set it; BefehlVon reads it back for the help texts.
constexpr const char* Kennung = "kelvoraBefehl";

// Verlässt die Menüleiste den Tastaturbetrieb (Escape, Mausklick woanders),
// verliert sie den Fokus: dann ist das Menü zu.
class Leistenfokus : public QObject {
public:
    // As a child of the menu bar the filter is deleted together with it, so the plain new in
    // BaueMenue needs no further owner.
    Leistenfokus(QMenuBar* leiste, std::function<void()> zu) : QObject(leiste), zu_(std::move(zu)) {
        leiste->installEventFilter(this);
    }
    // PopupFocusReason is left out because the bar also loses the focus to a menu it has just
    // opened. The filter only watches: returning false lets the bar handle the event itself.
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(ereignis)->reason() != Qt::PopupFocusReason)
            zu_();
        return false;
    }

private:
    std::function<void()> zu_;
};

// A separator has no such property, so toInt fails on the invalid variant and 0 comes back. The
// hover handler takes 0 as "no command" and leaves the status text as it is.
int BefehlVon(const QAction* a) {
    bool ok = false;
    int id = a->property(Kennung).toInt(&ok);
    return ok ? id : 0;
}
} // namespace

// Uses find, since operator[] would put an empty entry into the map for an unknown number. The
// entries of the window list are not registered here.
QAction* KelvoraWindow::Menuepunkt(int id) const {
    auto it = menuepunkte_.find(id);
    return it == menuepunkte_.end() ? nullptr : it->second;
}

void KelvoraWindow::BaueMenue() {
    QMenuBar* leiste = menuBar();
    int position = 0;
    for (const auto& spalte : Menue100()) {
        QMenu* menue = leiste->addMenu(QString::fromUtf8(spalte.Text));
        // A copy for each column: the lambdas capture p by value while position goes on counting.
        const int p = position++;
        for (const auto& punkt : spalte.Punkte) {
            if (punkt.Id == 0) {
                menue->addSeparator();
                continue;
            }
            QAction* a = menue->addAction(QString::fromUtf8(punkt.Text));
            a->setProperty(Kennung, punkt.Id);
            const int id = punkt.Id;
            connect(a, &QAction::triggered, this, [this, id] { FuehreAus(id); });
            menuepunkte_[id] = a;
        }
        // With a maximized child the position is reported one higher, so column 2 becomes 3. The
        // state is asked when the menu opens, because it can change at any time after the menu was
        // built.
        connect(menue, &QMenu::aboutToShow, this, [this, p] {
            ZeigeMenuehilfe({Auswahlart::Popup, 0, KindMaximiert() ? p + 1 : p, false});
        });
        connect(menue, &QMenu::hovered, this, [this](QAction* a) {
            if (int id = BefehlVon(a)) ZeigeMenuehilfe({Auswahlart::Eintrag, id, 0, false});
        });
        connect(menue, &QMenu::aboutToHide, this, &KelvoraWindow::MenueGeschlossen);
        // The window menu alone gets a second aboutToShow handler, which rebuilds its list on each
        // opening. fenstermenue_ must be set by then, as BaueFensterliste uses it unchecked.
        if (p == FenstermenuePosition) {
            fenstermenue_ = menue;
            connect(menue, &QMenu::aboutToShow, this, &KelvoraWindow::BaueFensterliste);
        }
    }
    connect(leiste, &QMenuBar::hovered, this, [this, leiste](QAction* a) {
        if (a->menu() == nullptr) return;
        const int p = static_cast<int>(leiste->actions().indexOf(a));
        auto zeige = [this, p] {
            ZeigeMenuehilfe({Auswahlart::Popup, 0, KindMaximiert() ? p + 1 : p, false});
        };
        // Nur bei offenem Menü oder mit der Tastatur in der Leiste; bloßes
        // Überfahren mit der Maus wählt nichts aus. Die Tastatur (Alt) wählt
        // die erste Spalte, bevor die Leiste den Fokus hat.
        if (QApplication::activePopupWidget() != nullptr || leiste->hasFocus())
            zeige();
        else
            QTimer::singleShot(0, this, [leiste, a, zeige] {
                // One turn of the event loop later the bar has the focus if the keyboard was used.
                // Comparing activeAction drops the text when the selection has already moved to
                // another column.
                if (leiste->hasFocus() && leiste->activeAction() == a) zeige();
            });
    });
    new Leistenfokus(leiste, [this] { MenueGeschlossen(); });
}

void KelvoraWindow::BaueTastenkuerzel() {
    // "AccelMenu": eigene Aktionen am Fenster, die Menüpunkte tragen keine Kürzel.
    for (const auto& k : AccelMenu()) {
        auto* a = new QAction(this);
        a->setObjectName(QStringLiteral("AccelMenu%1").arg(k.Id));
        a->setShortcut(QKeySequence(QString::fromLatin1(k.Taste)));
        a->setShortcutContext(Qt::WindowShortcut);
        a->setProperty(Kennung, k.Id);
        const int id = k.Id;
        connect(a, &QAction::triggered, this, [this, id] { FuehreAus(id); });
        // A shortcut only works once its action belongs to a widget; without this line the key
        // would do nothing.
        addAction(a);
    }
}

void KelvoraWindow::BaueFensterliste() {
    for (QAction* a : fensterliste_) {
        fenstermenue_->removeAction(a);
        // removeAction only takes the entry out of the menu and leaves the object alive, so it
        // must be deleted as well.
        delete a;
    }
    fensterliste_.clear();
    const auto fenster = bereich_->subWindowList();
    if (fenster.isEmpty()) return;
    // The separator is stored in the list too, so the next rebuild removes it. Without child
    // windows the function has returned before this, and no stray line stays at the end of the
    // menu.
    fensterliste_.push_back(fenstermenue_->addSeparator());
    int nummer = 0;
    for (QMdiSubWindow* f : fenster) {
        if (nummer == befehl::HoechstensKindfensterInListe) break;
        // Numbers shown start at 1, the loop counts from 0: the first child "Tabelle" becomes "&1
        // Tabelle", with the digit as its access key.
        QAction* a = fenstermenue_->addAction(
            QStringLiteral("&%1 %2").arg(nummer + 1).arg(f->windowTitle()));
        // This number only serves the help text on hovering. Choosing the entry runs the lambda
        // below and does not pass through FuehreAus.
        a->setProperty(Kennung, befehl::ErstesKindfenster + nummer);
        a->setCheckable(true);
        a->setChecked(f == bereich_->activeSubWindow());
        // The list is rebuilt only when the menu opens, so a child may be gone while its entry
        // still exists. The QPointer is null then and the click does nothing.
        QPointer<QMdiSubWindow> ziel(f);
        connect(a, &QAction::triggered, this, [this, ziel] {
            if (ziel) bereich_->setActiveSubWindow(ziel);
        });
        fensterliste_.push_back(a);
        ++nummer;
    }
}

void KelvoraWindow::NeuesKindfenster(QMdiSubWindow* fenster) {
    RichteSystemmenueEin(*fenster);
    // Fetched after RichteSystemmenueEin, so the connections below belong to the menu as it stands
    // after that setup. A child without a system menu simply gets no help texts.
    QMenu* menue = fenster->systemMenu();
    if (menue == nullptr) return;
    connect(menue, &QMenu::aboutToShow, this, [this] {
        ZeigeMenuehilfe({Auswahlart::Systemmenue, 0, 0, true});
    });
    connect(menue, &QMenu::hovered, this, [this](QAction* a) {
        // Entries of the system menu carry their number in data(), not in the Kennung property. An
        // entry without data gives 0 and is skipped.
        if (int id = a->data().toInt()) ZeigeMenuehilfe({Auswahlart::Systemeintrag, id, 0, true});
    });
    connect(menue, &QMenu::aboutToHide, this, &KelvoraWindow::MenueGeschlossen);
}

void KelvoraWindow::ZeigeMenuehilfe(const Menueauswahl& auswahl) {
    if (status_ == nullptr) return;
    status_->SetzeText(QString::fromStdString(Statustext(auswahl, KindMaximiert())));
}

// Runs for a closing menu and also when the bar loses the focus, so it may come twice in a row;
// that only sets the same text again. The delay is needed because aboutToHide is sent while the
// menu is still the active popup.
void KelvoraWindow::MenueGeschlossen() {
    // Erst wenn kein Menü mehr offen ist (beim Wechsel zur Nachbarspalte bleibt eins offen).
    QTimer::singleShot(0, this, [this] {
        if (QApplication::activePopupWidget() == nullptr)
            ZeigeMenuehilfe({Auswahlart::Geschlossen, 0, 0, false});
    });
}
