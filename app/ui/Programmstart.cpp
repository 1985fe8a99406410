/*
 * Starts the program: sets up Qt, shows the splash, runs the start check, reads the settings, then
 * builds session and frame and enters the event loop. The order of the local objects matters, as
 * they are destroyed in reverse: the frame goes first and still needs the session in its
 * destructor.
 */
#include "app/ui/Programmstart.h"

#include "app/Einstellungen.h"
#include "app/Sitzung.h"
#include "app/ui/KelvoraWindow.h"
#include "app/ui/Ressourcen.h"
#include "app/ui/Startbild.h"
#include "platform/ui/QtDateiauswahl.h"
#include "platform/ui/QtDeutsch.h"
#include "platform/ui/QtMeldung.h"
#include "selbstpruefung/ui/Startpruefung.h"

#include <QApplication>
#include <QSessionManager>

int StarteKelvora(int argc, char** argv) {
    QApplication programm(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvora"));
    SetzeDeutsch(programm);
    LadeKelvoraRessourcen();

    ZeigeStartbild(1000);
    // A failed check ends with exit code 1 before settings are read or a window is built.
    if (!PruefeKelvoraBeimStart()) return 1;

    Einstellungen einstellungen;
    const std::string datei = Einstellungsdatei(QApplication::applicationDirPath().toStdString());
    // Must precede the frame, whose constructor already reads the status line option.
    LeseEinstellungen(einstellungen, datei);

    QtMeldung meldung;
    QtDateiauswahl auswahl;
    Sitzung sitzung(einstellungen, meldung, auswahl);
    KelvoraWindow rahmen(einstellungen, sitzung, meldung, datei);
    rahmen.show();
#ifndef QT_NO_SESSIONMANAGER
    // Beim Abmelden fragt der Rahmen wie beim Schließen; Abbrechen hält die Abmeldung an.
    QObject::connect(&programm, &QGuiApplication::commitDataRequest, &rahmen,
                     [&rahmen](QSessionManager& abmeldung) {
                         // close returns false when the user cancels. If the session manager
                         // allows no interaction, nothing is asked and the logout goes on.
                         if (abmeldung.allowsInteraction() && !rahmen.close()) abmeldung.cancel();
                     });
#endif
    // Ein Argument nennt die Modelldatei; weitere zählen nicht.
    const QStringList argumente = QApplication::arguments();
    // Entry 0 is the program itself. Loading follows show, so an error box appears over a visible
    // frame.
    if (argumente.size() > 1) rahmen.LadeBeimStart(argumente.at(1).toStdString());
    if (einstellungen.Vollbild) rahmen.showMaximized();
    return QApplication::exec();
}
