/*
 * Shows the model information as editable text and takes it back line by line as the field has
 * wrapped it. The constructor joins the stored lines into one UTF-8 text; accept collects the
 * display lines, converts them back to Windows-1252 and hands them over. The lines and the file
 * state are references into the caller's data, so both must outlive the dialog, and the change
 * mark is set only when the takeover reports a change.
 */
#include "app/ui/ModellInfoDialog.h"

#include "app/Modellinformation.h"
#include "model/Dateizustand.h"
#include "platform/Zeichensatz.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>

ModellInfoDialog::ModellInfoDialog(std::vector<std::string>& modellInfo, Dateizustand& datei,
                                   Meldung& meldung, QWidget* eltern)
    : Vorlagendialog("ModellInfo", QStringLiteral("Modell Information"), 260, 154, eltern),
      info_(modellInfo), datei_(datei), meldung_(meldung) {
    feld_ = Platziere(new QPlainTextEdit, 300, 6, 6, 248, 120);
    feld_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    feld_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab moves on to the buttons instead of typing a tab character into the text.
    feld_->setTabChangesFocus(true);
    // Die Auswahl bleibt sichtbar, auch ohne Fokus.
    QPalette farben = feld_->palette();
    // Copies the active selection colours to the inactive state, which many styles draw paler.
    for (auto rolle : {QPalette::Highlight, QPalette::HighlightedText})
        farben.setColor(QPalette::Inactive, rolle, farben.color(QPalette::Active, rolle));
    feld_->setPalette(farben);
    Knopf(1, QStringLiteral("OK"), 76, 134, 50, 14);
    Knopf(2, QStringLiteral("Abbrechen"), 134, 134, 50, 14);
    QPushButton* hilfe = Knopf(4, QStringLiteral("&Hilfe"), 200, 134, 50, 14);
    hilfe->setEnabled(false);
    hilfe->hide();
    VerbindeOkAbbrechen();

    QString text = QString::fromStdString(Windows1252NachUtf8(ModellInfoText(info_)));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    feld_->setPlainText(text);
    feld_->setFocus();
}

// Goes through the paragraphs and cuts each at its soft wraps. A paragraph that fills three rows
// gives three strings, so the result depends on the width and font of the field.
std::vector<std::string> ModellInfoDialog::Anzeigezeilen() const {
    std::vector<std::string> zeilen;
    QAbstractTextDocumentLayout* satz = feld_->document()->documentLayout();
    for (QTextBlock absatz = feld_->document()->begin(); absatz.isValid(); absatz = absatz.next()) {
        satz->blockBoundingRect(absatz); // setzt den Absatz, falls er noch nicht gesetzt ist
        const QTextLayout* layout = absatz.layout();
        const QString text = absatz.text();
        // A paragraph without laid-out rows is taken whole, so its text, or the blank line it
        // stands for, is not lost.
        if (layout == nullptr || layout->lineCount() == 0) {
            zeilen.push_back(Utf8NachWindows1252(text.toStdString()));
            continue;
        }
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine zeile = layout->lineAt(i);
            // textStart counts from the start of the paragraph, not of the document, so it fits
            // mid on the paragraph text.
            zeilen.push_back(
                Utf8NachWindows1252(text.mid(zeile.textStart(), zeile.textLength()).toStdString()));
        }
    }
    return zeilen;
}

void ModellInfoDialog::accept() {
    // Runs before the base class ends the dialog. The mark is only ever set here: an earlier
    // unsaved change stays marked even if this text is the same.
    if (UebernimmModellInfo(Anzeigezeilen(), info_, meldung_)) datei_.Geaendert = true;
    Vorlagendialog::accept();
}
