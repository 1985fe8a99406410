#include "output/ui/AusgabeDialog.h"

#include "model/ObjektListe.h"
#include "output/Ausgabewahl.h"
#include "platform/Meldung.h"
#include "simulation/Numerikpruefung.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr const char* Titel = "AusgabeDialog";
constexpr const char* Unsinnig =
    "Unsinnige Werte in den Eingabefeldern!\n\r (Z.B.: Maximum < Mininum)";
} // namespace

AusgabeDialog::AusgabeDialog(ObjektListe& objekte, Ausgabewahl& wahl, bool schwarzWeiss,
                             Meldung& meldung, QWidget* eltern)
    : Variablenwahl(objekte, "AUSGABEDIALOG", "Zeitdiagramm", {"1", "2", "3", "4"}, eltern),
      wahl_(wahl), meldung_(meldung) {
    farbe_ = MitId(new QCheckBox(QStringLiteral("Farbe")), 112);
    linienbreite_ = MitId(new QCheckBox(QStringLiteral("Linienbreite")), 113);
    auto* skalierung = MitId(new QGroupBox(QStringLiteral("Skalierung")), 106);
    gleich_ = MitId(new QRadioButton(QStringLiteral("gleich")), 107);
    auto* ungleich = MitId(new QRadioButton(QStringLiteral("ungleich")), 108);
    auto* s = new QVBoxLayout(skalierung);
    s->addWidget(gleich_);
    s->addWidget(ungleich);
    auto* grenzen = MitId(new QGroupBox, 109);
    automatisch_ = MitId(new QRadioButton(QStringLiteral("automatisch")), 110);
    auto* manuell = MitId(new QRadioButton(QStringLiteral("manuell")), 111);
    auto* g = new QVBoxLayout(grenzen);
    g->addWidget(automatisch_);
    g->addWidget(manuell);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(farbe_);
    rechts->addWidget(linienbreite_);
    rechts->addWidget(skalierung);
    rechts->addWidget(grenzen);
    rechts->addStretch();
    Raster().addLayout(rechts, 0, 2);

    auto* zeilen = new QGridLayout;
    for (int r = 0; r < 4; ++r) {
        const int b = 200 + 10 * r;
        const auto i = static_cast<std::size_t>(r);
        min_[i] = MitId(new QLineEdit, b + 2);
        max_[i] = MitId(new QLineEdit, b + 4);
        zeilen->addWidget(MitId(new QLabel(QString::number(r + 1)), b), r, 0);
        zeilen->addWidget(MitId(new QLabel(QStringLiteral("Min:")), b + 1), r, 1);
        zeilen->addWidget(min_[i], r, 2);
        zeilen->addWidget(MitId(new QLabel(QStringLiteral("Max:")), b + 3), r, 3);
        zeilen->addWidget(max_[i], r, 4);
    }
    Raster().addLayout(zeilen, 1, 1, 1, 2);

    Zeilen(4, false);
    gleich_->setChecked(true);
    automatisch_->setChecked(true);
    farbe_->setChecked(!schwarzWeiss);

    connect(automatisch_, &QRadioButton::clicked, this, &AusgabeDialog::Automatisch);
    connect(manuell, &QRadioButton::clicked, this, &AusgabeDialog::Manuell);
    connect(gleich_, &QRadioButton::clicked, this, &AusgabeDialog::Gleich);
    connect(ungleich, &QRadioButton::clicked, this, &AusgabeDialog::Ungleich);
}

void AusgabeDialog::SetzeZeile(int zeile, bool an) {
    for (int d = 0; d <= 4; ++d)
        if (QWidget* e = Element(200 + 10 * zeile + d)) e->setEnabled(an);
}

void AusgabeDialog::Zeilen(int bis, bool an) {
    for (int r = 0; r < bis; ++r) SetzeZeile(r, an);
}

void AusgabeDialog::NurErsteZeile() {
    SetzeZeile(0, true);
    for (int r = 1; r < 4; ++r) SetzeZeile(r, false);
}

void AusgabeDialog::Hinzugefuegt(int position) {
    if (!istGleich_ && !istAutomatisch_) SetzeZeile(position, true);
}

// Die Grenzen bleiben stehen; die Einträge gehören nach ihrer Stelle zu den Zeilen.
void AusgabeDialog::Entfernt(int anzahl) {
    if (!istGleich_ && !istAutomatisch_) SetzeZeile(anzahl, false);
}

void AusgabeDialog::Automatisch() {
    istAutomatisch_ = true;
    Zeilen(4, false);
}

void AusgabeDialog::Manuell() {
    istAutomatisch_ = false;
    if (istGleich_)
        NurErsteZeile();
    else
        Zeilen(Anzahl(), true);
}

void AusgabeDialog::Gleich() {
    istGleich_ = true;
    if (istAutomatisch_)
        Zeilen(4, false);
    else
        NurErsteZeile();
}

void AusgabeDialog::Ungleich() {
    istGleich_ = false;
    if (istAutomatisch_)
        Zeilen(4, false);
    else
        Zeilen(Anzahl(), true);
}

// Ohne Automatik: die eingegebenen Grenzen; false nach der Meldung.
bool AusgabeDialog::LiesGrenzen(std::array<double, 4>& unten, std::array<double, 4>& oben) {
    const auto zahl = [](const QLineEdit* feld, double& wert) {
        return LiesNumerikZahl(feld->text().toStdString(), wert);
    };
    bool gut = true;
    if (wahl_.GleicheSkala) {
        // Eine gültige Grenze gilt sofort, auch wenn die andere nicht stimmt.
        double wert = 0;
        if (zahl(min_[0], wert))
            wahl_.SkalaMin = wert;
        else
            gut = false;
        if (zahl(max_[0], wert))
            wahl_.SkalaMax = wert;
        else
            gut = false;
        gut = gut && wahl_.SkalaMin < wahl_.SkalaMax;
    } else {
        for (std::size_t r = 0; r < static_cast<std::size_t>(Anzahl()) && gut; ++r)
            gut = zahl(min_[r], unten[r]) && zahl(max_[r], oben[r]) && oben[r] > unten[r];
    }
    if (!gut) meldung_.Zeige(Unsinnig, "Zeitdiagramm", MeldungSymbol::Keins);
    return gut;
}

void AusgabeDialog::accept() {
    if (Anzahl() == 0) {
        meldung_.Zeige("Es wurde keine Ausgabevariable bestimmt!", Titel, MeldungSymbol::Stopp);
        return;
    }
    wahl_.Farbe = farbe_->isChecked();
    wahl_.Linienbreite = linienbreite_->isChecked();
    wahl_.GleicheSkala = gleich_->isChecked();
    wahl_.AutoSkala = automatisch_->isChecked();
    std::array<double, 4> unten{};
    std::array<double, 4> oben{};
    if (!wahl_.AutoSkala && !LiesGrenzen(unten, oben)) return;

    for (const auto& o : objekte_) o->Kurve = -1;
    const bool eigeneGrenzen = !wahl_.AutoSkala && !wahl_.GleicheSkala;
    for (int r = 0; r < Anzahl(); ++r) {
        SimuObjekt* o = objekte_.FindeName(Gewaehlt(r));
        if (o == nullptr) {
            meldung_.Zeige("Fataler Fehler: Name nicht in Objektliste!", Titel,
                           MeldungSymbol::Stopp);
            continue;
        }
        o->Kurve = static_cast<std::int16_t>(r + 1);
        if (eigeneGrenzen) {
            o->Minimum = unten[static_cast<std::size_t>(r)];
            o->Maximum = oben[static_cast<std::size_t>(r)];
        }
    }
    QDialog::accept();
}
