#include "installer/ui/Optionsdialog.h"

#include "installer/Menueeintraege.h"
#include "installer/Pfade.h"
#include "installer/ui/Installerbilder.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QLabel* Bild(const QString& name, QWidget* eltern) {
    auto* l = new QLabel(eltern);
    l->setPixmap(Installersymbol(name));
    l->setObjectName(name);
    return l;
}

QLabel* Text(const char* text, QWidget* eltern) {
    auto* l = new QLabel(QString::fromUtf8(text), eltern);
    l->setWordWrap(true);
    return l;
}

QString AlsQt(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

Optionsdialog::Optionsdialog(Optionspruefung& pruefung, const XdgOrte& orte, QWidget* eltern)
    : QDialog(eltern), pruefung_(pruefung) {
    setObjectName(QStringLiteral("INSTALLOPTIONS"));
    setWindowTitle(AlsQt(pruefung.Zustand.Fenstertitel));
    // Hellgrauer Grund, Texte ohne eigenen Hintergrund.
    QPalette farben = palette();
    farben.setColor(QPalette::Window, QColor(192, 192, 192));
    farben.setColor(QPalette::Button, QColor(192, 192, 192));
    for (auto rolle : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        farben.setColor(QPalette::Disabled, rolle, QColor(128, 128, 128));
    setPalette(farben);
    setAutoFillBackground(true);

    pfad_ = new QLineEdit(this);
    pfad_->setObjectName(QStringLiteral("101"));
    pfad_->setMaxLength(78);
    pfad_->setText(AlsQt(MitHeim(pruefung.Skript.Lies("Anwendung", "Pfad", "", 79), orte.Heim)));
    neu_ = new QRadioButton(QStringLiteral("&neue Gruppe"), this);
    neu_->setObjectName(QStringLiteral("102"));
    bestehend_ = new QRadioButton(QStringLiteral("&bestehende Gruppe"), this);
    bestehend_->setObjectName(QStringLiteral("104"));
    liste_ = new QComboBox(this);
    liste_->setObjectName(QStringLiteral("103"));
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    auto* abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("2"));

    auto* oben = new QHBoxLayout;
    oben->addWidget(Bild(QStringLiteral("DISK"), this), 0, Qt::AlignTop);
    oben->addWidget(Text("INSTALL kopiert diese Anwendung in folgendes Verzeichnis:", this), 1);
    auto* gruppe = new QHBoxLayout;
    gruppe->addWidget(neu_);
    gruppe->addWidget(bestehend_);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Bild(QStringLiteral("JA"), this));
    knoepfe->addWidget(ok);
    knoepfe->addSpacing(24);
    knoepfe->addWidget(Bild(QStringLiteral("NEIN"), this));
    knoepfe->addWidget(abbrechen);
    knoepfe->addStretch(1);
    auto* alles = new QVBoxLayout(this);
    alles->addLayout(oben);
    alles->addWidget(pfad_);
    alles->addWidget(Text("Falls Sie ein anderes Verzeichnis wählen möchten, geben Sie bitte "
                          "den vollständigen Pfad ein. ",
                          this));
    alles->addSpacing(8);
    alles->addWidget(Text("Installieren in", this));
    alles->addLayout(gruppe);
    alles->addWidget(liste_);
    alles->addSpacing(8);
    alles->addLayout(knoepfe);
    setFixedWidth(420);

    connect(neu_, &QRadioButton::clicked, this, &Optionsdialog::WaehleNeueGruppe);
    connect(bestehend_, &QRadioButton::clicked, this, &Optionsdialog::WaehleBestehendeGruppe);
    connect(ok, &QPushButton::clicked, this, &Optionsdialog::Ok);
    connect(abbrechen, &QPushButton::clicked, this, &Optionsdialog::Abbrechen);

    if (orte.HatMenuesystem()) {
        QStringList gruppen;
        for (const auto& g : Menueverwaltung::BestehendeGruppen(orte)) gruppen << AlsQt(g);
        std::sort(gruppen.begin(), gruppen.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        liste_->addItems(gruppen);
        connect(liste_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
            pruefung_.Zustand.Gruppenname = KuerzeAuf(text.toStdString(), 78);
        });
        if (gruppen.isEmpty()) {
            // Noch keine Gruppe: eine neue, sonst hätte sie keinen Namen.
            WaehleNeueGruppe();
        } else {
            WaehleBestehendeGruppe();
        }
    } else {
        bestehend_->setChecked(true);
        neu_->setChecked(false);
        liste_->hide();
        bestehend_->setEnabled(false);
        pruefung_.Zustand.GruppeAnlegen = false;
    }

    adjustSize();
    if (QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect r = schirm->geometry();
        move(r.width() / 2 - width() / 2, r.height() / 2 - height() / 2);
    }
}

void Optionsdialog::WaehleNeueGruppe() {
    neu_->setChecked(true);
    liste_->hide();
    pruefung_.Zustand.Gruppenname = pruefung_.Skript.Lies("Anwendung", "GruppenName", "", 79);
}

void Optionsdialog::WaehleBestehendeGruppe() {
    bestehend_->setChecked(true);
    liste_->show();
    pruefung_.Zustand.Gruppenname = KuerzeAuf(liste_->currentText().toStdString(), 78);
}

void Optionsdialog::Ok() {
    BestaetigeOptionen(pruefung_, pfad_->text().toStdString());
    done(pruefung_.Zustand.DialogOK ? Accepted : Rejected);
}

void Optionsdialog::Abbrechen() {
    pruefung_.Zustand.DialogOK = false;
    QDialog::reject();
}

void Optionsdialog::reject() {
    Abbrechen();
}
