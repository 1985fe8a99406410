/*
 * Asks for a file name with a Qt dialog that refuses names over the byte limit and stays open.
 * Waehle sets the dialog up, lets the VorDemZeigen hook see it, runs it, and then splits the
 * choice: the directory becomes the working directory of the process, the bare file name goes back
 * to the caller. The next dialog starts in that directory, because its constructor reads the
 * current path.
 */
#include "platform/ui/QtDateiauswahl.h"

#include "platform/ui/QtMeldung.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// Nimmt einen zu langen Namen nicht an: sagt es und bleibt offen.
class Dateidialog : public QFileDialog {
public:
    Dateidialog(QWidget* eltern, const QString& titel, Meldung* meldung)
        : QFileDialog(eltern, titel, QDir::currentPath()), meldung_(meldung) {}

protected:
    void accept() override {
        const QStringList dateien = selectedFiles();
        // The limit counts encoded bytes, not characters: with UTF-8 file names, 128 umlauts make
        // 256 bytes and are refused.
        if (!dateien.isEmpty() && QFile::encodeName(QFileInfo(dateien.front()).fileName()).size() >
                                      QtDateiauswahl::LaengsterName) {
            QtMeldung ueberDemDialog(this);
            Meldung& box = meldung_ != nullptr ? *meldung_ : ueberDemDialog;
            box.Zeige(QtDateiauswahl::ZuLang, windowTitle().toStdString(), MeldungSymbol::Ausruf,
                      MeldungKnoepfe::Ok);
            // Returning without the base accept() keeps exec() running, so the user can correct
            // the name.
            return;
        }
        QFileDialog::accept();
    }

private:
    Meldung* meldung_;
};

} // namespace

QtDateiauswahl::QtDateiauswahl(QWidget* eltern, Meldung* meldung)
    : eltern_(eltern), meldung_(meldung) {}

QStringList QtDateiauswahl::Filter(const std::vector<Dateityp>& typen) {
    QStringList filter;
    for (const auto& t : typen) {
        QString muster = QString::fromStdString(t.Muster);
        // Qt separates patterns by spaces: "*.a;*.b" becomes "*.a *.b".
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
    // eltern_ turns null when its widget is destroyed; the active window then takes over.
    QWidget* eltern = eltern_ ? eltern_.data() : QApplication::activeWindow();
    Dateidialog dialog(eltern, QString::fromStdString(titel), meldung_);
    dialog.setObjectName(oeffnen ? QStringLiteral("DateiOeffnen")
                                 : QStringLiteral("DateiSpeichern"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    // An existing file is accepted without a question, so asking before overwriting is up to the
    // caller.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setAcceptMode(oeffnen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(oeffnen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filter = Filter(AngeboteneDateitypen(erster, weitere));
    dialog.setNameFilters(filter);
    // front() requires that at least one type is offered.
    dialog.selectNameFilter(filter.front());
    dialog.setDefaultSuffix(QString::fromStdString(Standardendung(erster)));
    if (!oeffnen) dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(name)));
    if (VorDemZeigen) VorDemZeigen(dialog);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        // Cancelling a save empties name, while cancelling an open leaves the caller's text
        // untouched.
        if (!oeffnen) name.clear();
        return false;
    }
    const QString gewaehlt = dialog.selectedFiles().front();
    const QFileInfo info(gewaehlt);
    // name carries no directory, so it resolves only against this working directory.
    QDir::setCurrent(info.absolutePath());
    name = QFile::encodeName(info.fileName()).toStdString();
    return true;
}
