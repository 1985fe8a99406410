#include "app/ui/AboutDialog.h"

#include "app/Infobox.h"
#include "platform/Systemzustand.h"
#include "platform/ui/Zentriere.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace {

QString Fenstersystem() {
    const QString name = QGuiApplication::platformName();
    if (name == QLatin1String("xcb")) return QStringLiteral("X11");
    if (name.startsWith(QLatin1String("wayland"))) return QStringLiteral("Wayland");
    return name;
}

} // namespace

Infotexte AboutDialog::Messe() {
    return InfoTexte(LiesSystemzustand(), Fenstersystem().toStdString());
}

AboutDialog::AboutDialog(const Infotexte& texte, QWidget* eltern)
    : Vorlagendialog("About", QStringLiteral("Info über Kelvora"), 200, 138, eltern) {
    Rahmen(14, 6, 172, 22);
    QLabel* titel = Beschriftung(QStringLiteral("K E L V O R A"), 15, 7, 170, 20);
    QFont gross = font();
    gross.setPixelSize(font().pixelSize() * 2);
    gross.setBold(true);
    titel->setFont(gross);
    titel->setAlignment(Qt::AlignCenter);
    Beschriftung(QStringLiteral("Modellbildung und Simulation dynamischer Systeme"), 6, 34, 188, 10)
        ->setAlignment(Qt::AlignCenter);
    auto* version =
        Platziere(new QLabel(QString::fromStdString(texte.Version)), 102, 6, 46, 188, 10);
    version->setAlignment(Qt::AlignCenter);

    Rahmen(14, 62, 172, 46);
    const std::pair<const char*, const std::string*> zeilen[] = {
        {"Freier Speicher:", &texte.Speicher},
        {"Freie Ressourcen:", &texte.Ressourcen},
        {"Betriebsmodus:", &texte.Betriebsmodus}};
    int id = 104;
    int y = 68;
    for (const auto& [beschriftung, wert] : zeilen) {
        Platziere(new QLabel(QString::fromUtf8(beschriftung)), id, 20, y, 70, 10);
        Platziere(new QLabel(QString::fromStdString(*wert)), id + 1, 92, y, 90, 10);
        id += 2;
        y += 12;
    }
    Knopf(1, QStringLiteral("OK"), 75, 116, 50, 14);
    VerbindeOkAbbrechen();
    Zentriere(*this);
}
