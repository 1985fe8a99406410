#include "editor/ui/Werkzeugbilder.h"

#include <array>

namespace {

constexpr std::array<const char*, AnzahlWerkzeuge> Bilder{
    "PfeilTool",      "ZustandTool", "VentilTool", "WertTool",
    "VerbindungTool", "LoeschTool",  "HandTool"};

struct Zeiger {
    const char* Bild;
    int X; // Brennpunkt
    int Y;
};

constexpr std::array<Zeiger, AnzahlWerkzeuge> Zeigerbilder{{
    {nullptr, 0, 0},
    {"ZustandCursor", 8, 8},
    {"VentilCursor", 8, 8},
    {"WertCursor", 8, 8},
    {"VerbindungCursor", 8, 8},
    {"LoeschCursor", 8, 8},
    {"HandCursor", 10, 3},
}};

} // namespace

QPixmap Werkzeugbild(int werkzeug) {
    if (werkzeug < 0 || werkzeug >= AnzahlWerkzeuge) return {};
    return QPixmap(QStringLiteral(":/bilder/%1.xpm")
                       .arg(QLatin1String(Bilder[static_cast<std::size_t>(werkzeug)])));
}

QCursor ZeigerFuer(Zeigerform form) {
    const auto i = static_cast<std::size_t>(form);
    if (i == 0 || i >= Zeigerbilder.size()) return QCursor(Qt::ArrowCursor);
    const Zeiger& z = Zeigerbilder[i];
    QPixmap bild(QStringLiteral(":/bilder/%1.xpm").arg(QLatin1String(z.Bild)));
    if (bild.isNull()) return QCursor(Qt::ArrowCursor);
    return QCursor(bild, z.X, z.Y);
}
