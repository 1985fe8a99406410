#include "output/ui/Textkopie.h"

#include "output/Zeilenausdruck.h"
#include "output/Zeilenspeicher.h"
#include "platform/Befehlsnummern.h"
#include "platform/Meldung.h"
#include "platform/Zeichensatz.h"

#include <QClipboard>
#include <QGuiApplication>
#include <new>

void KopiereZeilen(const Zeilenspeicher& zeilen, Meldung& meldung) {
    QString text;
    try {
        const std::string utf8 = Windows1252NachUtf8(Textkopie(zeilen));
        text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    } catch (const std::bad_alloc&) {
        meldung.Zeige(ZuWenigSpeicher, ZuWenigSpeicherTitel, MeldungSymbol::Stopp);
        return;
    }
    if (QClipboard* ablage = QGuiApplication::clipboard()) ablage->setText(text);
}

bool Zeilenbefehl(int id, const Zeilenspeicher& zeilen, const std::string& titel, Drucker* drucker,
                  Meldung& meldung) {
    if (id == befehl::Kopieren) {
        KopiereZeilen(zeilen, meldung);
        return true;
    }
    if (id != befehl::Drucken) return false;
    if (drucker != nullptr) {
        Zeilenausdruck ausdruck(titel, zeilen);
        drucker->Drucke(ausdruck);
    }
    return true;
}
