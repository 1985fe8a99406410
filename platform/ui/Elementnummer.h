#pragma once
// Steuerelemente eines Dialogs tragen die Nummer ihrer Vorlage (OK 1,
// Abbrechen 2, …); Tests und Dialog finden sie darüber.

#include <QString>
#include <QVariant>
#include <QWidget>

inline constexpr const char* ElementnummerEigenschaft = "kelvoraId";

template <class T> T* MitNummer(T* element, int nummer) {
    element->setObjectName(QStringLiteral("Id%1").arg(nummer));
    element->setProperty(ElementnummerEigenschaft, nummer);
    return element;
}

// Das Element mit der Nummer unter den Kindern von dialog, sonst nullptr.
inline QWidget* ElementMitNummer(const QWidget& dialog, int nummer) {
    for (QWidget* k : dialog.findChildren<QWidget*>())
        if (k->property(ElementnummerEigenschaft).toInt() == nummer) return k;
    return nullptr;
}
