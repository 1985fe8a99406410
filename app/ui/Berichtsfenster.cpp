#include "app/ui/Berichtsfenster.h"

#include <QFontDatabase>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

#include <algorithm>

QMdiSubWindow* ZeigeBerichtsfenster(QMdiArea& bereich, const QString& titel, const QString& text) {
    auto* anzeige = new QPlainTextEdit;
    anzeige->setObjectName(QStringLiteral("Bericht"));
    anzeige->setReadOnly(true);
    anzeige->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    anzeige->setPlainText(text);
    anzeige->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    auto* fenster = bereich.addSubWindow(anzeige);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->setWindowTitle(titel);
    // Ganz im Bereich, rechts oben, damit der Editor links sichtbar bleibt.
    const int b = std::min(620, std::max(300, bereich.width() - 20));
    const int h = std::min(360, std::max(200, bereich.height() - 20));
    fenster->setGeometry(std::max(0, bereich.width() - b - 10), 10, b, h);
    fenster->show();
    return fenster;
}
