/*
 * Takes a print job from the choice of printer to the finished paper or PDF file. Drucke wraps
 * Auftrag, which measures the page, runs the print dialog, asks for a PDF name and paints page by
 * page through DruckeSeiten while a cancel dialog stays open. Einrichten stores the accepted
 * printer and layout in wahl_ and seitenformat_, from which RichteEin sets up later devices. ziel_
 * and datei_ carry the PDF paths of the current job; Ursache and Misslungen read them, and they
 * are cleared when the job ends.
 */
#include "app/ui/QtDrucker.h"

#include "app/ui/Abbruchdialog.h"
#include "app/ui/Druckdialog.h"
#include "app/ui/Druckereinrichtung.h"
#include "app/ui/Seiteneinrichtung.h"
#include "platform/Dateiauswahl.h"
#include "platform/Meldung.h"
#include "platform/ui/QtZeichenflaeche.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStorageInfo>

#include <cmath>
#include <filesystem>
#include <memory>
#include <new>

namespace {

// The last value sets Pdf, and the job branches on that flag, not on the port text.
Druckerwahl PdfDatei() {
    return {QStringLiteral("PDF-Datei"), QStringLiteral("DATEI:"), true};
}

// Ein eingerichteter Drucker unter seiner Beschreibung (sonst seinem Namen).
Druckerwahl WahlVon(const QPrinterInfo& info) {
    return {info.description().isEmpty() ? info.printerName() : info.description(),
            info.printerName(), false};
}

// Members must write ::Beschreibung to reach this function, because QtDrucker::Beschreibung hides
// it inside the class.
QString Beschreibung(const Druckerwahl& w) {
    return QString::fromStdString(
        Druckerbeschreibung(w.Name.toStdString(), w.Anschluss.toStdString()));
}

// Unter so viel freiem Platz gilt ein Schreibfehler als voller Datenträger.
constexpr qint64 KnapperPlatz = 1 << 20;

// Der bedruckbare Bereich des Geräts in Einheiten von so vielen Mikrometern.
Druckseite SeiteVon(const QPrinter& geraet, int einheit) {
    const QRect bereich = geraet.pageLayout().paintRectPixels(geraet.resolution());
    // An inch has 25400 micrometres, so this is units per device pixel. At 600 dpi and einheit 100
    // it is about 0.4233, and 4810 pixels give 2036 units; rounding down keeps the page inside the
    // printable area.
    const double jePixel = 25400.0 / geraet.resolution() / einheit;
    return {static_cast<int>(std::floor(bereich.width() * jePixel)),
            static_cast<int>(std::floor(bereich.height() * jePixel))};
}

} // namespace

QtDrucker::QtDrucker(QWidget* rahmen, Meldung& meldung, Dateiauswahl& auswahl)
    : rahmen_(rahmen), meldung_(meldung), auswahl_(auswahl) {}

QtDrucker::~QtDrucker() = default;

std::vector<Druckerwahl> QtDrucker::Druckerliste() {
    std::vector<Druckerwahl> liste;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        liste.push_back(WahlVon(info));
    // This entry keeps the list from ever being empty; Einrichten relies on it being last for its
    // fallback index.
    liste.push_back(PdfDatei());
    return liste;
}

// The reference points into wahl_, so a later Einrichten changes what it shows.
const Druckerwahl& QtDrucker::Gewaehlt() {
    if (!wahl_) {
        // Erst beim ersten Bedarf: die Frage nach den Druckern kann dauern.
        const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
        wahl_ = standard.isNull() ? PdfDatei() : WahlVon(standard);
    }
    return *wahl_;
}

QString QtDrucker::Beschreibung() {
    return ::Beschreibung(Gewaehlt());
}

// Output format and printer come first and the stored layout last, so a layout from the setup wins
// over the default, which is A4 for the PDF file and the printer's own page otherwise.
void QtDrucker::RichteEin(QPrinter& geraet, const Druckerwahl& wahl,
                          const std::optional<QPageLayout>& format) const {
    if (wahl.Pdf) {
        geraet.setOutputFormat(QPrinter::PdfFormat);
        if (!format) geraet.setPageSize(QPageSize(QPageSize::A4));
    } else {
        geraet.setOutputFormat(QPrinter::NativeFormat);
        geraet.setPrinterName(wahl.Anschluss);
    }
    if (format) geraet.setPageLayout(*format);
}

Druckseite QtDrucker::Seite(int einheit) {
    QPrinter geraet(QPrinter::HighResolution);
    RichteEin(geraet, Gewaehlt(), seitenformat_);
    return SeiteVon(geraet, einheit);
}

// Also sets up geraet, the device Auftrag prints on, so it has to run again after each change of
// printer or layout.
Druckseite QtDrucker::Vermesse(Ausdruck& ausdruck, QPrinter& geraet) {
    RichteEin(geraet, Gewaehlt(), seitenformat_);
    const Druckseite seite = SeiteVon(geraet, ausdruck.Einheit());
    // Schriften mit Pixelgrößen messen auf jedem Gerät gleich; gedruckt wird skaliert.
    QImage probe(16, 16, QImage::Format_RGB32);
    // Declared between image and surface, so that destruction runs surface, painter, image.
    QPainter messer(&probe);
    QtZeichenflaeche f(messer);
    ausdruck.SetzeDruckparameter(f, seite);
    return seite;
}

// False means cancelled or failed; any message has been shown by then. Exceptions other than
// bad_alloc pass through.
bool QtDrucker::Drucke(Ausdruck& ausdruck) {
    try {
        const bool gedruckt = Auftrag(ausdruck);
        datei_.clear();
        ziel_.clear();
        return gedruckt;
    } catch (const std::bad_alloc&) {
        // Unwinding has already destroyed the painter and printer of Auftrag when the partial file
        // is removed here.
        Misslungen(ausdruck.Titel(), Druckfehler::ZuWenigSpeicher);
        return false;
    }
}

bool QtDrucker::Auftrag(Ausdruck& ausdruck) {
    const std::string& titel = ausdruck.Titel();
    QPrinter geraet(QPrinter::HighResolution);
    Vermesse(ausdruck, geraet);
    Druckdialoginfo info = ausdruck.Dialoginfo();
    Druckbereich bereich;
    if (info.Seitenzahl > 0) bereich.Bis = info.Seitenzahl;
    if (info.DialogZeigen) {
        Druckdialog dialog(Beschreibung(), info.Seitenzahl, rahmen_);
        // Ein anderer Drucker, eine andere Seite: neu messen, die Seitenzahl folgt.
        dialog.Einrichten = [&] {
            // This calls the member function that opens the printer setup, not the dialog's
            // callback of the same name.
            Einrichten();
            Vermesse(ausdruck, geraet);
            info = ausdruck.Dialoginfo();
            dialog.SetzeSeitenzahl(info.Seitenzahl);
            return Beschreibung();
        };
        if (VorDemDruckdialog) VorDemDruckdialog(dialog);
        if (dialog.exec() != QDialog::Accepted) return false;
        bereich = dialog.Bereich();
    }
    ausdruck.BeginneDokument(bereich.Von, bereich.Bis, false);

    // Copied only after the print dialog has closed, because its setup button can still change the
    // printer.
    const Druckerwahl wahl = Gewaehlt();
    if (wahl.Pdf) {
        if (!FrageDatei(titel, ziel_)) return false;
        // Erst eine Datei daneben; eine alte gleichen Namens bleibt, bis alles gedruckt ist.
        datei_ = ziel_ + QStringLiteral(".~druck");
        geraet.setOutputFileName(datei_);
    }
    geraet.setDocName(QString::fromStdString(titel));
    geraet.setCreator(QStringLiteral("Kelvora"));
    // Only one side may handle the copies. With Kopien at 3, a capable device receives 3 and
    // DruckeSeiten is handed 1; otherwise the range keeps its 3.
    if (geraet.supportsMultipleCopies()) {
        geraet.setCopyCount(bereich.Kopien);
        geraet.setCollateCopies(bereich.Sortiert);
        bereich.Kopien = 1;
    }

    Abbruchdialog abbruch(QString::fromStdString(titel), wahl.Name,
                          wahl.Pdf ? QDir::toNativeSeparators(ziel_) : wahl.Anschluss, rahmen_);
    abbruch.show();
    // The job blocks the event loop, so without processEvents a click in the cancel dialog would
    // go unnoticed.
    const auto abgebrochen = [&] {
        if (Zwischendurch) Zwischendurch(abbruch);
        QCoreApplication::processEvents();
        return abbruch.Abgebrochen();
    };
    // Declared after geraet and thus destroyed before it, as a painter must not outlive its
    // device.
    QPainter maler;
    // Nothing has been started on the device yet, so cancelling here needs no abort.
    if (abgebrochen()) {
        abbruch.hide();
        Misslungen(titel, Druckfehler::Abgebrochen);
        return false;
    }
    if (!maler.begin(&geraet)) {
        abbruch.hide();
        Misslungen(titel, Ursache(geraet));
        return false;
    }
    // Device pixels per logical unit, the inverse of the factor in SeiteVon: 600 dpi and unit 100
    // give about 2.362.
    const double massstab = geraet.resolution() * ausdruck.Einheit() / 25400.0;
    std::unique_ptr<QtZeichenflaeche> flaeche;
    bool fehler = false;
    bool erste = true;
    // A null result stops the run; fehler tells a failed page change from a cancellation.
    const int blaetter = DruckeSeiten(ausdruck, bereich, [&](int) -> Zeichenflaeche* {
        // The old surface works on the same painter, so it goes before the page changes and the
        // painter is reset.
        flaeche.reset();
        // begin has already opened the first page; calling newPage for it too would put a blank
        // sheet in front.
        if (!erste && !geraet.newPage()) {
            fehler = true;
            return nullptr;
        }
        erste = false;
        if (abgebrochen()) return nullptr;
        // Jede Seite beginnt im Anfangszustand, in den Einheiten des Ausdrucks.
        maler.resetTransform();
        maler.setClipping(false);
        maler.scale(massstab, massstab);
        flaeche = std::make_unique<QtZeichenflaeche>(maler);
        return flaeche.get();
    });
    flaeche.reset();
    const bool halt = blaetter < 0 && !fehler;
    // The second check catches a click made during the last page, and is skipped once the run has
    // stopped or failed.
    if (halt || (!fehler && abgebrochen())) {
        // abort comes before end, so that the job is dropped instead of completed.
        geraet.abort();
        maler.end();
        abbruch.hide();
        Misslungen(titel, Druckfehler::Abgebrochen);
        return false;
    }
    const bool beendet = maler.end();
    abbruch.hide();
    // QFileInfo reports size 0 for a missing file as well, so a PDF that was not written fails
    // even if the painter ended normally.
    if (fehler || !beendet || (wahl.Pdf && QFileInfo(datei_).size() <= 0)) {
        Misslungen(titel, Ursache(geraet));
        return false;
    }
    if (wahl.Pdf) {
        // With an error code, rename reports failure without throwing filesystem_error, which
        // Drucke would not catch. Unlike QFile::rename, it can replace an existing target.
        std::error_code fehlercode;
        std::filesystem::rename(QFile::encodeName(datei_).toStdString(),
                                QFile::encodeName(ziel_).toStdString(), fehlercode);
        if (fehlercode) {
            Misslungen(titel, Druckfehler::Sonstiger);
            return false;
        }
    }
    return true;
}

// name goes in as the suggestion and is read back as the choice. Answering No to the replace
// question ends the job, since the file dialog is not opened again.
bool QtDrucker::FrageDatei(const std::string& titel, QString& datei) {
    std::string name = QFile::encodeName(QString::fromStdString(titel) + ".pdf").toStdString();
    if (!auswahl_.Waehle(Dateirichtung::Speichern, "Drucken in Datei",
                         {"PDF-Dateien (*.pdf)", "*.pdf"}, {}, name))
        return false;
    datei = QDir::current().absoluteFilePath(QFile::decodeName(QByteArray::fromStdString(name)));
    if (!QFileInfo::exists(datei)) return true;
    const std::string frage =
        QDir::toNativeSeparators(datei).toStdString() + " gibt es schon.\nErsetzen?";
    return meldung_.Zeige(frage, "Drucken in Datei", MeldungSymbol::Frage,
                          MeldungKnoepfe::JaNein) == MeldungAntwort::Ja;
}

// Has to be evaluated before the body of Misslungen, which deletes the file and clears the paths;
// passing it as the argument ensures that. Free space is checked only for a PDF job.
Druckfehler QtDrucker::Ursache(const QPrinter& geraet) const {
    if (geraet.printerState() == QPrinter::Aborted) return Druckfehler::ImDruckmanager;
    if (!datei_.isEmpty()) {
        const QStorageInfo platz(QFileInfo(ziel_).absolutePath());
        if (platz.isValid() && platz.bytesAvailable() < KnapperPlatz)
            return Druckfehler::ZuWenigPlatz;
    }
    return Druckfehler::Sonstiger;
}

// Removes only the temporary file; an older file under ziel_ stays as it was.
void QtDrucker::Misslungen(const std::string& titel, Druckfehler ursache) {
    // Eine halb geschriebene Datei ist kein Ausdruck.
    if (!datei_.isEmpty()) QFile::remove(datei_);
    datei_.clear();
    ziel_.clear();
    meldung_.Zeige(Druckfehlertext(titel, ursache), DruckfehlerTitel, MeldungSymbol::Stopp);
}

void QtDrucker::Einrichten() {
    const std::vector<Druckerwahl> liste = Druckerliste();
    QStringList texte;
    // Starts at the PDF entry, which stays selected if the current printer is no longer in the
    // list: with three printers the size is 4 and the index 3.
    int jetzt = static_cast<int>(liste.size()) - 1;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        texte << ::Beschreibung(liste[i]);
        if (liste[i] == Gewaehlt()) jetzt = static_cast<int>(i);
    }
    Druckereinrichtung dialog(texte, jetzt, rahmen_);
    // A working copy: page setups change it, and it reaches seitenformat_ only when the outer
    // dialog is accepted.
    std::optional<QPageLayout> format = seitenformat_;
    dialog.Einrichten = [&](int i) {
        QPrinter geraet(QPrinter::HighResolution);
        RichteEin(geraet, liste[static_cast<std::size_t>(i)], format);
        Seiteneinrichtung seite(::Beschreibung(liste[static_cast<std::size_t>(i)]),
                                geraet.pageLayout(), &dialog);
        if (VorDerSeiteneinrichtung) VorDerSeiteneinrichtung(seite);
        if (seite.exec() == QDialog::Accepted) format = seite.Seite();
    };
    if (VorDerEinrichtung) VorDerEinrichtung(dialog);
    // Cancelling, or accepting with no entry selected, leaves printer and layout untouched.
    if (dialog.exec() != QDialog::Accepted || dialog.Gewaehlt() < 0) return;
    wahl_ = liste[static_cast<std::size_t>(dialog.Gewaehlt())];
    seitenformat_ = format;
}
