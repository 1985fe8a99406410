/*
 * Turns the outcome of the copying into one of three message numbers, shows that message and
 * returns its number. An unconfirmed dialog ends the run before anything is copied, and the group
 * is created only after KopiereDateien has succeeded.
 */
#include "installer/Installation.h"

#include "installer/Installtexte.h"

void ZeigeSchlussmeldung(Meldung& meldung, int nummer, const std::string& anwendungsname) {
    meldung.Zeige(InstallText(nummer, anwendungsname), "Hinweis", MeldungSymbol::Keins,
                  MeldungKnoepfe::Ok);
}

int Installiere(Installationsumgebung& u, Programmverwaltung& verwaltung) {
    u.Anzeige.ZeigeFortschrittsfenster(true);
    if (!u.Zustand.DialogOK) {
        u.Anzeige.ZeigeFortschrittsfenster(false);
        ZeigeSchlussmeldung(u.Meldung_, NichtInstalliert, u.Zustand.Anwendungsname);
        return NichtInstalliert;
    }
    u.Anzeige.VerarbeiteNachrichten();
    u.Anzeige.AktiviereFortschrittsfenster();
    u.Anzeige.VerarbeiteNachrichten();

    // Starts as the failure number, so a failed KopiereDateien needs no branch of its own.
    int nummer = NichtInstalliert;
    if (KopiereDateien(u)) {
        nummer = Installiert;
        if (u.Zustand.GruppeAnlegen) {
            LegeGruppeAn(u, verwaltung);
            nummer = InstalliertMitGruppe;
        }
    }
    ZeigeSchlussmeldung(u.Meldung_, nummer, u.Zustand.Anwendungsname);
    u.Anzeige.ZeigeFortschrittsfenster(false);
    return nummer;
}
