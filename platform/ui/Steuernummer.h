#pragma once
// Steuerelemente eines Dialogs tragen die Nummer ihrer Vorlage: Objektname
// "Id<n>" und die Eigenschaft "kelvoraId"; Tests finden sie daran.

#include <QVariant>
#include <QWidget>

inline constexpr const char* SteuernummerEigenschaft = "kelvoraId";

template <class T> T* MitId(T* element, int id) {
    element->setObjectName(QStringLiteral("Id%1").arg(id));
    element->setProperty(SteuernummerEigenschaft, id);
    return element;
}

// Das Element mit dieser Nummer unter dem Fenster, sonst nullptr.
inline QWidget* ElementMitId(const QWidget& fenster, int id) {
    for (QWidget* k : fenster.findChildren<QWidget*>())
        if (k->property(SteuernummerEigenschaft).toInt() == id) return k;
    return nullptr;
}
