#include "platform/ui/QtDateiauswahl.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace {
// Längere Namen nimmt der Dialog nicht an.
constexpr int LaengsterName = 255;
} // namespace

QtDateiauswahl::QtDateiauswahl(QWidget* eltern) : eltern_(eltern) {}

QStringList QtDateiauswahl::Filter(const std::vector<Dateityp>& typen) {
    QStringList filter;
    for (const auto& t : typen) {
        QString muster = QString::fromStdString(t.Muster);
        muster.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (muster == QLatin1String("*.*")) muster = QStringLiteral("*");
        filter << QString::fromStdString(t.Beschreibung) + QStringLiteral(" (") + muster +
                      QLatin1Char(')');
    }
    return filter;
}

bool QtDateiauswahl::Waehle(Dateirichtung richtung, const std::string& titel,
                            const Dateityp& erster, const std::vector<Dateityp>& weitere,
                            std::string& name) {
    const bool oeffnen = richtung == Dateirichtung::Oeffnen;
    QWidget* eltern = eltern_ ? eltern_.data() : QApplication::activeWindow();
    QFileDialog dialog(eltern, QString::fromStdString(titel), QDir::currentPath());
    dialog.setObjectName(oeffnen ? QStringLiteral("DateiOeffnen")
                                 : QStringLiteral("DateiSpeichern"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setAcceptMode(oeffnen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(oeffnen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filter = Filter(AngeboteneDateitypen(erster, weitere));
    dialog.setNameFilters(filter);
    dialog.selectNameFilter(filter.front());
    dialog.setDefaultSuffix(QString::fromStdString(Standardendung(erster)));
    if (!oeffnen) dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(name)));
    if (VorDemZeigen) VorDemZeigen(dialog);

    QString gewaehlt;
    while (dialog.exec() == QDialog::Accepted) {
        const QStringList dateien = dialog.selectedFiles();
        if (!dateien.isEmpty() && QFileInfo(dateien.front()).fileName().size() <= LaengsterName) {
            gewaehlt = dateien.front();
            break;
        }
    }
    if (gewaehlt.isEmpty()) {
        if (!oeffnen) name.clear();
        return false;
    }
    const QFileInfo info(gewaehlt);
    QDir::setCurrent(info.absolutePath());
    name = QFile::encodeName(info.fileName()).toStdString();
    return true;
}
