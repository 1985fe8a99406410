#include "output/ui/Variablenwahl.h"

#include "model/ObjektListe.h"
#include "platform/Zeichensatz.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Höhe einer Zeile der gewählten Größen (neben jeder steht ihre Marke).
constexpr int Zeilenhoehe = 18;

QListWidgetItem* Eintrag(const SimuObjekt& o) {
    auto* e = new QListWidgetItem(QString::fromStdString(Windows1252NachUtf8(o.Name)));
    e->setData(Qt::UserRole, QByteArray::fromStdString(o.Name));
    return e;
}

int Ausgewaehlt(const QListWidget& liste) {
    const QListWidgetItem* e = liste.currentItem();
    return e != nullptr && e->isSelected() ? liste.row(e) : -1;
}

// Ein Klick auf den schon gewählten Eintrag ändert die Auswahl nicht, wählt aber
// noch einmal: der Filter merkt sich, ob ein Mausdruck die Auswahl geändert hat.
class Mausdruck : public QObject {
public:
    Mausdruck(QObject* eltern, bool& gewechselt) : QObject(eltern), gewechselt_(gewechselt) {}

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::MouseButtonPress) gewechselt_ = false;
        return false;
    }

private:
    bool& gewechselt_;
};

} // namespace

Variablenwahl::Variablenwahl(ObjektListe& objekte, const char* vorlage, const char* titel,
                             const QStringList& marken, QWidget* eltern)
    : QDialog(eltern), objekte_(objekte), hoechstens_(static_cast<int>(marken.size())) {
    setObjectName(QString::fromLatin1(vorlage));
    setWindowTitle(QString::fromUtf8(titel));

    // Erst alle Zustände, dann Hilfsgrößen und Flüsse, jeweils in Listenreihenfolge.
    variablen_ = MitId(new QListWidget, 105);
    for (const auto& o : objekte)
        if (o->Art == ArtZustand) variablen_->addItem(Eintrag(*o));
    for (const auto& o : objekte)
        if (o->Art >= 1 && o->Art <= 7) variablen_->addItem(Eintrag(*o));

    gewaehlt_ = MitId(new QListWidget, 300);
    gewaehlt_->setFixedHeight(hoechstens_ * Zeilenhoehe + 2 * gewaehlt_->frameWidth());
    gewaehlt_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* beschriftung = new QVBoxLayout;
    beschriftung->setSpacing(0);
    beschriftung->setContentsMargins(0, gewaehlt_->frameWidth(), 0, 0);
    for (const QString& m : marken) {
        auto* l = new QLabel(m);
        l->setFixedHeight(Zeilenhoehe);
        beschriftung->addWidget(l);
    }
    beschriftung->addStretch();
    auto* plot = new QHBoxLayout;
    plot->addLayout(beschriftung);
    plot->addWidget(gewaehlt_, 0, Qt::AlignTop);

    auto* entfernen = MitId(new QPushButton(QStringLiteral("Eintrag entfernen")), 301);
    auto* ok = MitId(new QPushButton(QStringLiteral("OK")), 1);
    auto* abbrechen = MitId(new QPushButton(QStringLiteral("Abbrechen")), 2);
    ok->setDefault(true);

    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(QStringLiteral("Variablenliste :")));
    links->addWidget(variablen_);
    auto* mitte = new QVBoxLayout;
    mitte->addWidget(new QLabel(QStringLiteral("Plot-Variablen:")));
    mitte->addLayout(plot);
    mitte->addWidget(entfernen);
    mitte->addStretch();
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    raster_ = new QGridLayout(this);
    raster_->addLayout(links, 0, 0, 2, 1);
    raster_->addLayout(mitte, 0, 1);
    raster_->addLayout(knoepfe, 2, 0, 1, 3);

    // Jede Wahl mit Maus oder Tasten hängt an, auch ein zweiter Klick auf denselben Eintrag.
    variablen_->viewport()->installEventFilter(new Mausdruck(this, gewechselt_));
    connect(variablen_, &QListWidget::itemSelectionChanged, this, [this] {
        const int zeile = Ausgewaehlt(*variablen_);
        if (zeile < 0) return;
        gewechselt_ = true;
        Waehle(zeile);
    });
    connect(variablen_, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) {
        if (!gewechselt_) Waehle(variablen_->row(e));
        gewechselt_ = false;
    });
    connect(entfernen, &QPushButton::clicked, this, &Variablenwahl::Entferne);
    connect(ok, &QPushButton::clicked, this, &Variablenwahl::accept);
    connect(abbrechen, &QPushButton::clicked, this, &Variablenwahl::reject);
}

QWidget* Variablenwahl::Element(int id) const {
    const auto kinder = findChildren<QWidget*>();
    for (QWidget* k : kinder)
        if (k->property("kelvoraId").toInt() == id) return k;
    return nullptr;
}

std::string Variablenwahl::Gewaehlt(int r) const {
    return gewaehlt_->item(r)->data(Qt::UserRole).toByteArray().toStdString();
}

void Variablenwahl::Waehle(int zeile) {
    if (anzahl_ >= hoechstens_) return;
    auto* e = variablen_->item(zeile)->clone();
    e->setSizeHint(QSize(0, Zeilenhoehe));
    gewaehlt_->addItem(e);
    ++anzahl_;
    Hinzugefuegt(anzahl_ - 1);
}

void Variablenwahl::Entferne() {
    const int zeile = Ausgewaehlt(*gewaehlt_);
    if (zeile < 0 || zeile >= anzahl_) return;
    delete gewaehlt_->takeItem(zeile);
    gewaehlt_->clearSelection();
    gewaehlt_->setCurrentItem(nullptr);
    --anzahl_;
    Entfernt(anzahl_);
}
