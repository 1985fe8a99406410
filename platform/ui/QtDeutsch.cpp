/*
 * Makes German the default locale and installs the qtbase translation from a folder, by default
 * the one Qt reports. The locale stays German even when loading fails.
 */
#include "platform/ui/QtDeutsch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

bool SetzeDeutsch(QCoreApplication& programm) {
    return SetzeDeutsch(programm, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool SetzeDeutsch(QCoreApplication& programm, const QString& ordner) {
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QLocale::setDefault(deutsch);
    // Gehört dem Programm und lebt so lange wie es: Qt hält nur einen Zeiger.
    auto* texte = new QTranslator(&programm);
    // The file name is built from prefix, underscore and locale, as in qtbase_de.qm.
    if (!texte->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"), ordner)) {
        // Never installed, so it can go now instead of living as long as programm.
        delete texte;
        std::fprintf(stderr,
                     "%s: Qts deutsche Übersetzung (qtbase_de.qm in %s) fehlt; "
                     "Qts eigene Texte bleiben englisch.\n",
                     QCoreApplication::applicationName().toLocal8Bit().constData(),
                     ordner.toLocal8Bit().constData());
        return false;
    }
    QCoreApplication::installTranslator(texte);
    return true;
}
