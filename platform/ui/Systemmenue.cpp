#include "platform/ui/Systemmenue.h"

#include "platform/Befehlsnummern.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

struct Deutsch {
    const char* Englisch; // Text der Qt-Aktion ohne "&"
    const char* Text;
    int Befehl;
};

constexpr Deutsch Eintraege[] = {
    {"Restore", "Wieder&herstellen", systembefehl::Wiederherstellen},
    {"Move", "&Verschieben", systembefehl::Verschieben},
    {"Size", "&Größe ändern", systembefehl::Groesse},
    {"Minimize", "Mi&nimieren", systembefehl::Symbol},
    {"Maximize", "Ma&ximieren", systembefehl::Vollbild},
    {"Close", "&Schließen", systembefehl::Schliessen},
};

} // namespace

void RichteSystemmenueEin(QMdiSubWindow& fenster) {
    QMenu* menue = fenster.systemMenu();
    if (menue == nullptr || menue->property("kelvoraDeutsch").toBool()) return;
    menue->setProperty("kelvoraDeutsch", true);
    // Qt gibt "Schließen" Strg+F4 und Strg+W: Strg+F4 gehört dem Rahmen (es
    // beendet das Programm), Strg+W gibt es nicht. Geschlossen wird ein
    // Kindfenster nur über sein Menü und die Befehle des Rahmens.
    for (QAction* a : fenster.actions()) a->setShortcuts({});
    for (QAction* a : menue->actions()) {
        a->setShortcuts({});
        QString englisch = a->text();
        englisch.remove(QLatin1Char('&'));
        bool bekannt = false;
        for (const auto& e : Eintraege) {
            if (englisch.startsWith(QLatin1String(e.Englisch))) {
                a->setText(QString::fromUtf8(e.Text));
                a->setData(e.Befehl);
                bekannt = true;
            }
        }
        // "Stay on Top" gab es nicht.
        if (!bekannt && !a->isSeparator()) menue->removeAction(a);
    }
    menue->addSeparator();
    QAction* naechstes = menue->addAction(QString::fromUtf8("&Nächstes"));
    naechstes->setData(systembefehl::NaechstesFenster);
    QObject::connect(naechstes, &QAction::triggered, &fenster, [&fenster] {
        if (QMdiArea* bereich = fenster.mdiArea()) bereich->activateNextSubWindow();
    });
}

QAction* Systemaktion(QMdiSubWindow& fenster, int systembefehl) {
    QMenu* menue = fenster.systemMenu();
    if (menue == nullptr) return nullptr;
    for (QAction* a : menue->actions())
        if (a->data().toInt() == systembefehl) return a;
    return nullptr;
}
