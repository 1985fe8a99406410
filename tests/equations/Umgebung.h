#pragma once
// Ein Uebersetzer mit den eingebauten Namen und den Modellgrößen A, B, C, X, Y.
// Rechne() übersetzt und wertet aus und prüft dabei, dass die Knoten-für-
// Knoten-Rechnung (Berechne) und der Maschinencode eines Laufs dasselbe
// liefern: Wert, Code und Zufallszustand.

#include "equations/Gleichungsbaum.h"
#include "equations/Maschinencode.h"
#include "equations/Uebersetzer.h"
#include "platform/Meldung.h"
#include "platform/Zeichensatz.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Ergebnis {
    double Wert = 0.0;
    int Code = -1;
};

class Umgebung {
public:
    Umgebung() {
        u.LerneFunktionen();
        u.SetzeZufallssaat(12345);
        Binde("A", A, MerkerA, VerlaufA);
        Binde("B", B, MerkerB, VerlaufB);
        Binde("C", C, MerkerC, VerlaufC);
        Binde("X", X, MerkerX, VerlaufX);
        Binde("Y", Y, MerkerY, VerlaufY);
    }

    void Binde(const char* name, double& wert, bool& merker, std::vector<double>& verlauf) {
        u.BindeVariable(name, &wert, &merker, &verlauf);
    }

    // Übersetzt einen UTF-8-Text; nullptr bei einem Fehler.
    std::unique_ptr<Ausdrucksbaum> Baue(const std::string& utf8,
                                        const PunktListe* tabelle = nullptr) {
        return u.Uebersetze(Utf8NachWindows1252(utf8), tabelle);
    }

    Ergebnis Werte(const Ausdrucksbaum& baum) {
        const std::uint32_t vorher = u.Zufallszustand;
        const std::uint64_t nachgerechnet = u.Nachrechnungen;
        Ergebnis e;
        e.Wert = u.Auswerten(&baum);
        e.Code = static_cast<int>(u.RechenFehler);
        // Ohne Fehler rechnen nur die verdichteten Schritte; nach einem Fehler
        // wird Knoten für Knoten nachgerechnet (eine Zahl jenseits des Bereichs
        // scheitert sofort und wird so gerechnet).
        EXPECT_EQ(u.Nachrechnungen - nachgerechnet, e.Code != 0 ? 1u : 0u);
        const std::uint32_t nachher = u.Zufallszustand;
        // Gegenprobe Knoten für Knoten (wie für Startwerte) mit denselben Zufallszahlen.
        u.Zufallszustand = vorher;
        u.RechenFehler = Laufzeitfehler::Ueberlauf; // setzt AuswertenEinmal zurück
        const double referenz = u.AuswertenEinmal(&baum);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(referenz), std::bit_cast<std::uint64_t>(e.Wert))
            << "Knoten für Knoten " << referenz << " gegen Auswerten " << e.Wert;
        EXPECT_EQ(static_cast<int>(u.RechenFehler), e.Code);
        EXPECT_EQ(u.Zufallszustand, nachher);
        WieImLauf(baum, vorher, e, nachher);
        if (Maschinencode::Verfuegbar()) ImMaschinencode(baum, vorher, e, nachher);
        u.RechenFehler = static_cast<Laufzeitfehler>(e.Code);
        return e;
    }

    // Der Baum mit den Schritten eines Laufs (mit Umlenkung; Tabellenpunkte im Block).
    void WieImLauf(const Ausdrucksbaum& baum, std::uint32_t vorher, const Ergebnis& e,
                   std::uint32_t nachher) {
        Schrittprogramm lauf([](const double* wert) { return wert; });
        double ziel = -7.0;
        lauf.Nimm(baum, &ziel);
        lauf.Schliesse(false);
        u.Zufallszustand = vorher;
        u.RechenFehler = Laufzeitfehler::Keiner;
        EXPECT_EQ(lauf.RechneAlle(u, [] {}), e.Code == 0);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ziel), std::bit_cast<std::uint64_t>(e.Wert))
            << "Schritte des Laufs " << ziel << " gegen Auswerten " << e.Wert;
        EXPECT_EQ(static_cast<int>(u.RechenFehler), e.Code);
        EXPECT_EQ(u.Zufallszustand, nachher);
    }

    // Der Baum als Lauf in Maschinencode; nachgerechnet wird nur nach einem Fehler.
    void ImMaschinencode(const Ausdrucksbaum& baum, std::uint32_t vorher, const Ergebnis& e,
                         std::uint32_t nachher) {
        Schrittprogramm lauf;
        double ziel = -7.0;
        lauf.Nimm(baum, &ziel);
        lauf.Schliesse(true);
        ASSERT_TRUE(lauf.MitMaschinencode());
        u.Zufallszustand = vorher;
        u.RechenFehler = Laufzeitfehler::Keiner;
        const std::uint64_t nachgerechnet = u.Nachrechnungen;
        const bool glatt = lauf.RechneAlle(u, [] {});
        EXPECT_EQ(glatt, e.Code == 0);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ziel), std::bit_cast<std::uint64_t>(e.Wert))
            << "Maschinencode " << ziel << " gegen Auswerten " << e.Wert;
        EXPECT_EQ(static_cast<int>(u.RechenFehler), e.Code);
        EXPECT_EQ(u.Zufallszustand, nachher);
        EXPECT_EQ(u.Nachrechnungen - nachgerechnet, e.Code != 0 ? 1u : 0u);
    }

    Ergebnis Rechne(const std::string& utf8, const PunktListe* tabelle = nullptr) {
        auto baum = Baue(utf8, tabelle);
        if (!baum) {
            ADD_FAILURE() << "übersetzt nicht: " << utf8 << " Fehler " << int(u.FehlerNummer)
                          << " bei " << u.SymbolPosition;
            return {};
        }
        return Werte(*baum);
    }

    AufzeichnendeMeldung meldung;
    Uebersetzer u{meldung};
    double A = 0, B = 0, C = 0, X = 0, Y = 0;
    bool MerkerA = false, MerkerB = false, MerkerC = false, MerkerX = false, MerkerY = false;
    std::vector<double> VerlaufA, VerlaufB, VerlaufC, VerlaufX, VerlaufY;
};
