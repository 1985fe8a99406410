#pragma once
// Namen und Gleichungen zwischen Oberfläche (QString) und Modell (Windows-1252).

#include "platform/Zeichensatz.h"

#include <QString>
#include <string>
#include <string_view>

inline QString AlsQString(std::string_view modelltext) {
    return QString::fromStdString(Windows1252NachUtf8(modelltext));
}

// Was Windows-1252 nicht fassen kann, wird "?".
inline std::string AlsModelltext(const QString& text) {
    return Utf8NachWindows1252(text.toStdString());
}
