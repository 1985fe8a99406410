// Das Handbuch gegen das Programm: jeder Verweis führt zu einer Seite (und Stelle)
// der Hilfe oder zu einem Bild, der Inhalt erreicht jede Seite, jede eingebaute
// Funktion, jeder Menübefehl und jede Option von kelvora-sim hat ihren Abschnitt,
// die zitierten Meldungen stehen wörtlich da, und jede Beispielgleichung wird so
// übersetzt (und gerechnet), wie die Seite es sagt; das Kaffeemodell rechnet
// die Zahlen, die die Seiten nennen.

#include "app/Menue.h"
#include "app/ui/Ressourcen.h"
#include "cli/Optionen.h"
#include "equations/Uebersetzer.h"
#include "platform/Meldung.h"
#include "platform/Wartecursor.h"
#include "platform/Zeichensatz.h"
#include "resources/hilfe/Kaffeemodell.h"
#include "simulation/Simulation.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest>
#include <cmath>
#include <deque>
#include <map>

namespace {

QString Seite(const QString& name) {
    QFile datei(QStringLiteral(":/hilfe/") + name);
    if (!datei.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(datei.readAll());
}

QStringList Seiten() {
    return QDir(QStringLiteral(":/hilfe")).entryList({QStringLiteral("*.html")}, QDir::Files);
}

QString Klartext(const QString& html) {
    QTextDocument dokument;
    dokument.setHtml(html);
    return dokument.toPlainText();
}

QString OhneAuszeichnung(QString text) {
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

bool HatAnker(const QString& html, const QString& anker) {
    return html.contains(QStringLiteral("name=\"") + anker + QLatin1Char('"'));
}

// Der Abschnitt ab dem Anker bis zur nächsten Überschrift der Ebene 2 oder 3.
QString Abschnitt(const QString& html, const QString& anker) {
    const qsizetype anfang = html.indexOf(QStringLiteral("name=\"") + anker + QLatin1Char('"'));
    if (anfang < 0) return {};
    static const QRegularExpression ueberschrift(QStringLiteral("<h[23][ >]"));
    const qsizetype ende = html.indexOf(ueberschrift, anfang);
    return html.mid(anfang, ende < 0 ? -1 : ende - anfang);
}

QStringList Beispiele(const QString& html) {
    static const QRegularExpression code(
        QStringLiteral("<code class=\"gleichung(?:-tabelle)?\"[^>]*>(.*?)</code>"),
        QRegularExpression::DotMatchesEverythingOption);
    QStringList liste;
    for (const auto& m : code.globalMatch(html)) liste << OhneAuszeichnung(m.captured(1));
    return liste;
}

double Zahl(QString text) {
    return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// Die Namen, die die Beispiele des Handbuchs als Objekte benutzen.
const char* const Objektnamen[] = {"A",
                                   "B",
                                   "X",
                                   "Y",
                                   "Bestand",
                                   "Abgang",
                                   "Kapital",
                                   "Zinssatz",
                                   "Lager",
                                   "Ziellager",
                                   "Anpassungszeit",
                                   "Nachfrage",
                                   "Bestellrate",
                                   "Lieferzeit",
                                   "Preis",
                                   "Menge",
                                   "Temperatur",
                                   "Raumtemperatur",
                                   "Abkühlzeit",
                                   "Anfällige",
                                   "Infizierte",
                                   "Genesene",
                                   "Bevölkerung",
                                   "Kontaktrate",
                                   "Krankheitsdauer",
                                   "Kerne",
                                   "Zerfallskonstante",
                                   "Halbwertszeit",
                                   "Beute",
                                   "Räuber",
                                   "Geburtsrate",
                                   "Fressrate",
                                   "Verwertung",
                                   "Sterberate"};

// Ein Uebersetzer mit den eingebauten Namen und den Objektnamen der Beispiele.
struct Sprache {
    Sprache() {
        u.LerneFunktionen();
        for (const char* name : Objektnamen) {
            Objekt& o = objekte.emplace_back();
            u.BindeVariable(Utf8NachWindows1252(name), &o.Wert, &o.Merker, &o.Verlauf);
        }
        tabelle.Anhaengen({0.0, 1.0});
        tabelle.Anhaengen({10.0, 2.0});
    }
    struct Objekt {
        double Wert = 0.0;
        bool Merker = false;
        std::vector<double> Verlauf;
    };
    AufzeichnendeMeldung meldung;
    Uebersetzer u{meldung};
    std::deque<Objekt> objekte;
    PunktListe tabelle;
};

QString Attribut(const QString& attribute, const char* name) {
    const QRegularExpression re(QStringLiteral("%1=\"([^\"]*)\"").arg(QLatin1String(name)));
    const auto m = re.match(attribute);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Prüft ein Beispiel; leer, wenn es stimmt, sonst was nicht stimmt.
QString PruefeBeispiel(Sprache& s, const QString& art, const QString& attribute,
                       const QString& text) {
    const std::string gleichung = Utf8NachWindows1252(text.toStdString());
    const PunktListe* tabelle = art == QLatin1String("gleichung-tabelle") ? &s.tabelle : nullptr;
    std::unique_ptr<Ausdrucksbaum> baum = s.u.Uebersetze(gleichung, tabelle);
    if (art == QLatin1String("falsch")) {
        const int erwartet = Attribut(attribute, "data-fehler").toInt();
        if (baum) return QStringLiteral("übersetzt, sollte aber scheitern");
        const int ist = static_cast<int>(s.u.FehlerNummer);
        if (ist != erwartet) return QStringLiteral("Fehler %1 statt %2").arg(ist).arg(erwartet);
        return {};
    }
    if (!baum)
        return QStringLiteral("Übersetzungsfehler %1").arg(static_cast<int>(s.u.FehlerNummer));
    const QString wert = Attribut(attribute, "data-wert");
    const QString rechenfehler = Attribut(attribute, "data-rechenfehler");
    if (wert.isEmpty() && rechenfehler.isEmpty()) return {};
    const QString zeit = Attribut(attribute, "data-zeit");
    const QString dt = Attribut(attribute, "data-dt");
    s.u.SetzeVariable(s.u.ZeitEintrag, zeit.isEmpty() ? 0.0 : Zahl(zeit));
    s.u.SetzeVariable(s.u.DtEintrag, dt.isEmpty() ? 1.0 : Zahl(dt));
    const double ergebnis = s.u.Auswerten(baum.get());
    const int rechenfehlerIst = static_cast<int>(s.u.RechenFehler);
    if (!rechenfehler.isEmpty()) {
        if (rechenfehlerIst != rechenfehler.toInt())
            return QStringLiteral("Rechenfehler %1 statt %2").arg(rechenfehlerIst).arg(rechenfehler);
        return {};
    }
    if (rechenfehlerIst != 0) return QStringLiteral("Rechenfehler %1").arg(rechenfehlerIst);
    // Genau auf eine halbe Einheit der letzten angegebenen Stelle.
    const qsizetype komma = wert.indexOf(QLatin1Char(','));
    const double stellen = komma < 0 ? 0.0 : static_cast<double>(wert.size() - komma - 1);
    const double erwartet = Zahl(wert);
    if (std::fabs(ergebnis - erwartet) > 0.5 * std::pow(10.0, -stellen) + 1e-12)
        return QStringLiteral("ergibt %1 statt %2").arg(ergebnis, 0, 'g', 12).arg(wert);
    return {};
}

// Die Temperatur des Kaffeemodells zu jedem Zeitschritt.
class Temperaturen : public KeineAusgaben {
public:
    void SchrittAusgeben(const Laufstand& lauf, std::int32_t) override {
        Werte[std::lround(lauf.Zeit * 100)] = lauf.Objekte.FindeName("Temperatur")->Wert;
    }
    std::map<long, double> Werte; // Zeit in Hundertsteln
};

} // namespace

class HandbuchTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void JederVerweisFuehrtZuEinemZiel();
    void InhaltUndRueckwege();
    void JedeEingebauteFunktionHatIhrenAbschnitt();
    void JederMenuebefehlIstBeschrieben();
    void JedeOptionVonKelvoraSimIstBeschrieben();
    void MeldungenStehenWoertlichDa();
    void BeispielgleichungenStimmen();
    void KaffeemodellRechnetDieZahlenDerSeiten_data();
    void KaffeemodellRechnetDieZahlenDerSeiten();
};

void HandbuchTest::initTestCase() {
    LadeKelvoraRessourcen();
    QVERIFY2(Seiten().size() >= 10, "das Handbuch fehlt in den Ressourcen");
}

void HandbuchTest::JederVerweisFuehrtZuEinemZiel() {
    static const QRegularExpression verweis(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    QStringList fehler;
    int anzahl = 0;
    for (const QString& name : Seiten()) {
        const QString html = Seite(name);
        const QUrl basis(QStringLiteral("qrc:/hilfe/") + name);
        for (const auto& m : verweis.globalMatch(html)) {
            ++anzahl;
            const QUrl ziel = basis.resolved(QUrl(m.captured(1)));
            const QString wo = name + QStringLiteral(": ") + m.captured(1);
            // Kein Netz, kein fremdes Programm: nur die Ressourcen des Programms.
            if (ziel.scheme() != QLatin1String("qrc")) {
                fehler << wo + QStringLiteral(" (führt nach draußen)");
                continue;
            }
            const QString datei = QLatin1Char(':') + ziel.path();
            if (!QFile::exists(datei)) {
                fehler << wo + QStringLiteral(" (fehlt)");
                continue;
            }
            if (datei.endsWith(QLatin1String(".png")) || datei.endsWith(QLatin1String(".xpm"))) {
                const QImage bild(datei);
                if (bild.width() < 16 || bild.height() < 16)
                    fehler << wo + QStringLiteral(" (kein Bild)");
            }
            if (ziel.hasFragment() && !HatAnker(Seite(ziel.path().mid(7)), ziel.fragment()))
                fehler << wo + QStringLiteral(" (Stelle fehlt)");
        }
    }
    QVERIFY(anzahl > 200);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

void HandbuchTest::InhaltUndRueckwege() {
    const QString inhalt = Seite(QStringLiteral("index.html"));
    for (const QString& name : Seiten()) {
        if (name == QLatin1String("index.html")) continue;
        QVERIFY2(inhalt.contains(QStringLiteral("href=\"") + name + QLatin1Char('"')),
                 qPrintable(name + QStringLiteral(" fehlt im Inhalt")));
        QVERIFY2(Seite(name).contains(QStringLiteral("href=\"index.html\"")),
                 qPrintable(name + QStringLiteral(" führt nicht zum Inhalt zurück")));
    }
}

void HandbuchTest::JedeEingebauteFunktionHatIhrenAbschnitt() {
    Sprache s;
    const QString html = Seite(QStringLiteral("funktionen.html"));
    QStringList fehlend;
    for (const auto& eintrag : s.u.Symboltabelle()) {
        const QString name = QString::fromStdString(Windows1252NachUtf8(eintrag->Name));
        const QString abschnitt = Abschnitt(html, name);
        const QRegularExpression wort(QStringLiteral("\\b%1\\b").arg(name));
        bool beispiel = false;
        for (const QString& b : Beispiele(abschnitt))
            beispiel = beispiel || b.toUpper().contains(wort);
        if (abschnitt.isEmpty() || !beispiel) fehlend << name;
    }
    QCOMPARE(s.u.Symboltabelle().size(), std::size_t{39});
    QVERIFY2(fehlend.isEmpty(), qPrintable(QStringLiteral("ohne Abschnitt mit Beispiel: ") +
                                           fehlend.join(QLatin1Char(' '))));
}

void HandbuchTest::JederMenuebefehlIstBeschrieben() {
    const QString html = Seite(QStringLiteral("menue.html"));
    int anzahl = 0;
    for (const Menuespalte& spalte : Menue100()) {
        for (const Menuepunkt& punkt : spalte.Punkte) {
            if (punkt.Id == 0) continue;
            ++anzahl;
            QString text = QString::fromUtf8(punkt.Text).section(QLatin1Char('\t'), 0, 0);
            text.remove(QLatin1Char('&')).remove(QStringLiteral("..."));
            const QString abschnitt = Abschnitt(html, QStringLiteral("befehl%1").arg(punkt.Id));
            QVERIFY2(Klartext(abschnitt).contains(text), qPrintable(text));
        }
    }
    QCOMPARE(anzahl, 24);
}

void HandbuchTest::JedeOptionVonKelvoraSimIstBeschrieben() {
    const QString text = Klartext(Seite(QStringLiteral("kelvora_sim.html")));
    const QStringList zeilen = QString::fromStdString(OptionenHilfe()).split(QLatin1Char('\n'));
    int anzahl = 0;
    for (const QString& zeile : zeilen) {
        const QString option = zeile.trimmed().section(QLatin1Char(' '), 0, 0);
        if (!zeile.startsWith(QLatin1String("  -"))) continue;
        ++anzahl;
        QVERIFY2(text.contains(option), qPrintable(option));
    }
    QVERIFY(anzahl >= 10);
}

void HandbuchTest::MeldungenStehenWoertlichDa() {
    const auto ersteZeile = [](const std::string& meldung) {
        return QString::fromStdString(meldung).section(QStringLiteral("\n\r"), 0, 0).trimmed();
    };
    const QString sprache = Klartext(Seite(QStringLiteral("gleichungssprache.html")));
    for (int code = 1; code <= 13; ++code) {
        const auto fehler = static_cast<Uebersetzungsfehler>(code);
        QVERIFY2(sprache.contains(ersteZeile(UebersetzerMeldung(fehler))),
                 qPrintable(ersteZeile(UebersetzerMeldung(fehler))));
    }
    const QString lauf = Klartext(Seite(QStringLiteral("simulation.html")));
    for (int code = 1; code <= 4; ++code) {
        const auto fehler = static_cast<Laufzeitfehler>(code);
        QVERIFY2(lauf.contains(ersteZeile(RechenfehlerMeldung(fehler))),
                 qPrintable(ersteZeile(RechenfehlerMeldung(fehler))));
    }
}

void HandbuchTest::BeispielgleichungenStimmen() {
    static const QRegularExpression code(
        QStringLiteral("<code class=\"(gleichung|gleichung-tabelle|falsch)\"([^>]*)>(.*?)</code>"),
        QRegularExpression::DotMatchesEverythingOption);
    Sprache s;
    QStringList fehler;
    int anzahl = 0;
    int falsche = 0;
    for (const QString& name : Seiten()) {
        for (const auto& m : code.globalMatch(Seite(name))) {
            ++anzahl;
            if (m.captured(1) == QLatin1String("falsch")) ++falsche;
            const QString text = OhneAuszeichnung(m.captured(3));
            const QString grund = PruefeBeispiel(s, m.captured(1), m.captured(2), text);
            if (!grund.isEmpty())
                fehler << name + QStringLiteral(": ") + text + QStringLiteral(" – ") + grund;
        }
    }
    QVERIFY(anzahl > 120);
    QVERIFY(falsche > 15);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

void HandbuchTest::KaffeemodellRechnetDieZahlenDerSeiten_data() {
    // Ein erstes Modell (Wertetabelle) und Simulation und Numerik (Vergleich, zu großes dt).
    QTest::addColumn<bool>("euler");
    QTest::addColumn<double>("dt");
    QTest::addColumn<double>("ende");
    QTest::addColumn<std::vector<double>>("zeiten");
    QTest::addColumn<std::vector<double>>("temperaturen");
    using V = std::vector<double>;
    QTest::addRow("Runge-Kutta, dt 0,5")
        << false << 0.5 << 60.0 << V{0, 1, 2, 10, 60} << V{90, 83.34, 77.31, 45.75, 20.17};
    QTest::addRow("Euler, dt 0,5") << true << 0.5 << 60.0 << V{10} << V{45.09};
    QTest::addRow("Euler, dt 5") << true << 5.0 << 60.0 << V{10} << V{37.50};
    QTest::addRow("Runge-Kutta, dt 5") << false << 5.0 << 60.0 << V{10} << V{45.77};
    QTest::addRow("Euler, dt 15") << true << 15.0 << 60.0 << V{0, 15, 30, 45}
                                  << V{90, -15, 37.5, 11.25};
    QTest::addRow("Euler, dt 25") << true << 25.0 << 75.0 << V{25, 50, 75}
                                  << V{-85, 177.5, -216.25};
}

void HandbuchTest::KaffeemodellRechnetDieZahlenDerSeiten() {
    QFETCH(bool, euler);
    QFETCH(double, dt);
    QFETCH(double, ende);
    QFETCH(std::vector<double>, zeiten);
    QFETCH(std::vector<double>, temperaturen);
    Modell modell;
    BaueKaffeemodell(modell, 4);
    modell.Numerik = NumerikParameter(0.0, ende, dt, dt, euler);
    Sprache s;
    Temperaturen ausgaben;
    OhneWartecursor cursor;
    QCOMPARE(Simuliere(modell, s.u, s.meldung, ausgaben, cursor), Laufergebnis::Abgeschlossen);
    for (std::size_t i = 0; i < zeiten.size(); ++i) {
        const auto wert = ausgaben.Werte.find(std::lround(zeiten[i] * 100));
        QVERIFY(wert != ausgaben.Werte.end());
        QVERIFY2(std::fabs(wert->second - temperaturen[i]) <= 0.005,
                 qPrintable(QStringLiteral("Zeit %1: %2").arg(zeiten[i]).arg(wert->second)));
    }
}

QTEST_MAIN(HandbuchTest)
#include "HandbuchTest.moc"
