#include "app/ui/Hilfefenster.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* Knopf(const QString& text, const QString& name, QWidget* eltern) {
    auto* k = new QToolButton(eltern);
    k->setText(text);
    k->setObjectName(name);
    k->setToolButtonStyle(Qt::ToolButtonTextOnly);
    k->setAutoRaise(true);
    return k;
}

// Nur Seiten des Handbuchs: Ressourcen unter :/hilfe, die es gibt.
bool IstHandbuchseite(const QUrl& url) {
    if (url.scheme() != QLatin1String("qrc")) return false;
    const QString pfad = url.path();
    return pfad.startsWith(QLatin1String("/hilfe/")) && pfad.endsWith(QLatin1String(".html")) &&
           QFile::exists(QLatin1Char(':') + pfad);
}

} // namespace

QUrl Hilfefenster::Adresse(const QString& seite) {
    return QUrl(QStringLiteral("qrc:/hilfe/") + seite);
}

Hilfefenster::Hilfefenster(QWidget* eltern) : QWidget(eltern, Qt::Window) {
    setObjectName(QStringLiteral("Hilfefenster"));
    setWindowTitle(QStringLiteral("Kelvora-Hilfe"));
    setWindowIcon(QIcon(QStringLiteral(":/bilder/Kelvora.xpm")));
    resize(760, 580);

    QToolButton* inhalt = Knopf(QStringLiteral("&Inhalt"), QStringLiteral("Inhalt"), this);
    zurueck_ = Knopf(QStringLiteral("&Zurück"), QStringLiteral("Zurueck"), this);
    vor_ = Knopf(QStringLiteral("&Vor"), QStringLiteral("Vor"), this);
    zurueck_->setEnabled(false);
    vor_->setEnabled(false);
    auto* beschriftung = new QLabel(QStringLiteral("&Suchen:"), this);
    suche_ = new QLineEdit(this);
    suche_->setObjectName(QStringLiteral("Suche"));
    suche_->setClearButtonEnabled(true);
    suche_->setPlaceholderText(QStringLiteral("Wort auf dieser Seite"));
    beschriftung->setBuddy(suche_);
    auto* ergebnis = new QLabel(this);
    ergebnis->setObjectName(QStringLiteral("Suchergebnis"));

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("Hilfeseite"));
    // Verweise folgt das Fenster selbst: nur Seiten des Handbuchs, kein Netz,
    // kein fremdes Programm.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(inhalt);
    leiste->addWidget(zurueck_);
    leiste->addWidget(vor_);
    leiste->addStretch(1);
    leiste->addWidget(beschriftung);
    leiste->addWidget(suche_);
    leiste->addWidget(ergebnis);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(4, 4, 4, 4);
    spalte->addLayout(leiste);
    spalte->addWidget(browser_, 1);

    connect(inhalt, &QToolButton::clicked, this,
            [this] { ZeigeSeite(QString::fromLatin1(Inhalt)); });
    connect(zurueck_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(vor_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, zurueck_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, vor_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::anchorClicked, this, &Hilfefenster::Folge);
    connect(browser_, &QTextBrowser::sourceChanged, this, &Hilfefenster::SeiteGewechselt);
    connect(suche_, &QLineEdit::returnPressed, this, [this, ergebnis] {
        const bool gefunden = Suche(suche_->text());
        ergebnis->setText(gefunden ? QString() : QStringLiteral("Nicht gefunden"));
    });
    connect(suche_, &QLineEdit::textChanged, ergebnis, &QLabel::clear);
    // F1 im Hilfefenster: wie man die Hilfe benutzt.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this,
            [this] { ZeigeSeite(QString::fromLatin1(HilfeVerwenden)); });
    auto* suchen = new QShortcut(QKeySequence::Find, this);
    connect(suchen, &QShortcut::activated, this, [this] {
        suche_->setFocus();
        suche_->selectAll();
    });
}

void Hilfefenster::ZeigeSeite(const QString& seite) {
    browser_->setSource(Adresse(seite));
}

QUrl Hilfefenster::Seite() const {
    return browser_->source();
}

void Hilfefenster::Folge(const QUrl& ziel) {
    const QUrl url = browser_->source().resolved(ziel);
    if (!IstHandbuchseite(url)) {
        QApplication::beep();
        return;
    }
    browser_->setSource(url);
}

void Hilfefenster::SeiteGewechselt() {
    const QString titel = browser_->documentTitle();
    setWindowTitle(titel.isEmpty() ? QStringLiteral("Kelvora-Hilfe")
                                   : QStringLiteral("Kelvora-Hilfe – ") + titel);
}

bool Hilfefenster::Suche(const QString& text) {
    if (text.isEmpty()) return false;
    if (browser_->find(text)) return true;
    // Am Ende der Seite wieder von oben.
    QTextCursor anfang = browser_->textCursor();
    anfang.movePosition(QTextCursor::Start);
    browser_->setTextCursor(anfang);
    return browser_->find(text);
}

Hilfefenster* ZeigeHilfe(QPointer<Hilfefenster>& fenster, QWidget* rahmen, const QString& seite) {
    if (fenster.isNull()) fenster = new Hilfefenster(rahmen);
    fenster->ZeigeSeite(seite);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    return fenster;
}
