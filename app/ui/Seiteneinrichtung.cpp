/*
 * Builds the page setup dialog and turns its controls back into a page layout. The constructor
 * presets paper and orientation from the given layout and keeps that layout in seite_; Seite then
 * applies the current selection to a copy. Each paper entry carries its Qt page size id as item
 * data, which links the list to the result.
 */
#include "app/ui/Seiteneinrichtung.h"

#include "platform/ui/Elementnummer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The order here is the order in the list.
constexpr QPageSize::PageSizeId Formate[] = {
    QPageSize::A4,    QPageSize::A3,        QPageSize::A5, QPageSize::Letter,
    QPageSize::Legal, QPageSize::Executive, QPageSize::B5, QPageSize::Envelope10};

} // namespace

Seiteneinrichtung::Seiteneinrichtung(const QString& drucker, const QPageLayout& seite,
                                     QWidget* eltern)
    : QDialog(eltern), seite_(seite) {
    setObjectName(QStringLiteral("Seiteneinrichtung"));
    setWindowTitle(QStringLiteral("Einrichten: ") + drucker);

    format_ = MitNummer(new QComboBox(this), 1137);
    for (QPageSize::PageSizeId id : Formate) {
        format_->addItem(QPageSize::name(id), static_cast<int>(id));
        // The entry just added is the last one, so its index is count() - 1.
        if (seite.pageSize().id() == id) format_->setCurrentIndex(format_->count() - 1);
    }
    if (format_->findData(static_cast<int>(seite.pageSize().id())) < 0) {
        // Ein Format, das die Liste nicht kennt, bleibt wählbar.
        format_->addItem(seite.pageSize().name(), static_cast<int>(seite.pageSize().id()));
        format_->setCurrentIndex(format_->count() - 1);
    }
    auto* papier = new QLabel(QStringLiteral("&Papierformat:"), this);
    papier->setBuddy(format_);

    auto* ausrichtung = new QGroupBox(QStringLiteral("Ausrichtung"), this);
    // Radio buttons with the same parent exclude each other, so keeping hoch_ alone is enough:
    // unchecked means landscape.
    hoch_ = MitNummer(new QRadioButton(QStringLiteral("&Hochformat"), ausrichtung), 1056);
    auto* quer = MitNummer(new QRadioButton(QStringLiteral("&Querformat"), ausrichtung), 1057);
    (seite.orientation() == QPageLayout::Landscape ? quer : hoch_)->setChecked(true);
    auto* spalte = new QVBoxLayout(ausrichtung);
    spalte->addWidget(hoch_);
    spalte->addWidget(quer);

    auto* ok = MitNummer(new QPushButton(QStringLiteral("OK"), this), 1);
    ok->setDefault(true);
    auto* abbruch = MitNummer(new QPushButton(QStringLiteral("Abbruch"), this), 2);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbruch);
    knoepfe->addStretch();

    auto* raster = new QGridLayout(this);
    raster->addWidget(papier, 0, 0);
    raster->addWidget(format_, 0, 1);
    raster->addWidget(ausrichtung, 1, 0, 1, 2);
    raster->addLayout(knoepfe, 0, 2, 2, 1);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* Seiteneinrichtung::Element(int nummer) const {
    return ElementMitNummer(*this, nummer);
}

// Reads the controls, so it still works after exec has returned, as QtDrucker::Einrichten uses it.
QPageLayout Seiteneinrichtung::Seite() const {
    QPageLayout seite = seite_;
    const auto id = static_cast<QPageSize::PageSizeId>(format_->currentData().toInt());
    // The second argument is the minimum margins; passing the current ones makes them the lower
    // limit on the new paper.
    seite.setPageSize(QPageSize(id), seite_.margins());
    seite.setOrientation(hoch_->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape);
    return seite;
}
