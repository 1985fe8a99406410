#include "app/ui/Berichtsfenster.h"

#include "output/ui/Textkopie.h"
#include "platform/Befehlsnummern.h"
#include "platform/Zeichensatz.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMdiArea>
#include <QPlainTextEdit>

#include <algorithm>

Berichtsfenster::Berichtsfenster(const QString& titel, const QString& text, Meldung& meldung)
    : text_(text), meldung_(meldung) {
    auto* anzeige = new QPlainTextEdit;
    anzeige->setObjectName(QStringLiteral("Bericht"));
    anzeige->setReadOnly(true);
    anzeige->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    anzeige->setPlainText(text);
    anzeige->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    setWidget(anzeige);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titel);
    // Die Pfeile des Berichts kennt der Zeichensatz der Druckzeilen nicht.
    QString druck = text;
    druck.replace(QChar(0x2192), QStringLiteral("->"));
    for (const QString& zeile : druck.split(QLatin1Char('\n')))
        zeilen_.Anhaengen(Utf8NachWindows1252(zeile.toStdString()));
}

bool Berichtsfenster::Befehl(int id) {
    if (id == befehl::Kopieren) {
        // Der Text selbst (ohne Verlust an Zeichen), jede Zeile mit "\r\n".
        QString kopie = text_;
        kopie.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        if (!kopie.endsWith(QStringLiteral("\r\n"))) kopie += QStringLiteral("\r\n");
        if (QClipboard* ablage = QGuiApplication::clipboard()) ablage->setText(kopie);
        return true;
    }
    return Zeilenbefehl(id, zeilen_, windowTitle().toStdString(), Druckausgabe, meldung_);
}

Berichtsfenster* ZeigeBerichtsfenster(QMdiArea& bereich, const QString& titel, const QString& text,
                                      Meldung& meldung) {
    auto* fenster = new Berichtsfenster(titel, text, meldung);
    bereich.addSubWindow(fenster);
    // Ganz im Bereich, rechts oben, damit der Editor links sichtbar bleibt.
    const int b = std::min(620, std::max(300, bereich.width() - 20));
    const int h = std::min(360, std::max(200, bereich.height() - 20));
    fenster->setGeometry(std::max(0, bereich.width() - b - 10), 10, b, h);
    fenster->show();
    return fenster;
}
