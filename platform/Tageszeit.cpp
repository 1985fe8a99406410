#include "platform/Tageszeit.h"

#include <chrono>
#include <ctime>

Tageszeit LiesTageszeit() {
    using namespace std::chrono;
    const auto jetzt = system_clock::now();
    const std::time_t sekunden = system_clock::to_time_t(jetzt);
    std::tm ortszeit{};
    localtime_r(&sekunden, &ortszeit);
    const auto bruch = duration_cast<milliseconds>(jetzt.time_since_epoch()).count() % 1000;
    Tageszeit t;
    t.Stunde = ortszeit.tm_hour;
    t.Minute = ortszeit.tm_min;
    t.Sekunde = ortszeit.tm_sec > 59 ? 59 : ortszeit.tm_sec; // Schaltsekunde
    t.Hundertstel = static_cast<int>(bruch / 10);
    return t;
}
