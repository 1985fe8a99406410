#include "output/Skalenwert.h"

#include "model/Reell.h"

#include <cmath>

// x wird auf zwei führende Ziffern (zwischen 1 und 100) verschoben, dort gerundet
// und zurückgeschoben. Der Zehnerexponent kommt aus ln(x) / ln(10), zur Null hin
// abgeschnitten; Werte unter 1 werden vorher um 10^5 vergrößert.
double RundeSkalenwert(double x) {
    if (x == 0.0) return 0.0;
    if (!std::isfinite(x) || std::fabs(x) * 100000.0 < 1.0) return x;
    double f = 1.0;
    if (x < 0) {
        x = -x;
        f = -1.0;
    }
    if (x < 1) {
        x = x * 100000.0;
        f = f * 0.00001;
    }
    const int e = static_cast<int>(std::trunc(std::log(x) / std::log(10.0)));
    for (int i = 1; i < e; ++i) x = x / 10;
    if (x > 10)
        x = 4 * Runde(x / 4);
    else
        x = 0.4 * Runde(x * 10 / 4);
    for (int i = 1; i < e; ++i) x = x * 10;
    return x * f;
}
