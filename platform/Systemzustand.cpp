#include "platform/Systemzustand.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <system_error>

namespace {

// Wert einer Zeile "Schluessel:   1234 kB".
std::optional<long long> Wert(std::string_view text, std::string_view schluessel) {
    std::size_t ab = 0;
    while (ab < text.size()) {
        std::size_t ende = text.find('\n', ab);
        if (ende == std::string_view::npos) ende = text.size();
        std::string_view zeile = text.substr(ab, ende - ab);
        ab = ende + 1;
        if (zeile.size() <= schluessel.size() || zeile.substr(0, schluessel.size()) != schluessel ||
            zeile[schluessel.size()] != ':')
            continue;
        zeile.remove_prefix(schluessel.size() + 1);
        while (!zeile.empty() && zeile.front() == ' ') zeile.remove_prefix(1);
        long long wert = 0;
        auto [rest, fehler] = std::from_chars(zeile.data(), zeile.data() + zeile.size(), wert);
        if (fehler != std::errc() || rest == zeile.data() || wert < 0) return std::nullopt;
        return wert;
    }
    return std::nullopt;
}

std::optional<int> FreieDateigriffe() {
    rlimit grenze{};
    if (getrlimit(RLIMIT_NOFILE, &grenze) != 0 || grenze.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    std::error_code fehler;
    long long offen = 0;
    for (std::filesystem::directory_iterator it("/proc/self/fd", fehler), ende;
         !fehler && it != ende; it.increment(fehler))
        ++offen;
    if (fehler || offen == 0) return std::nullopt;
    return FreiProzent(offen - 1, static_cast<long long>(grenze.rlim_cur)); // ohne den der Schleife
}

} // namespace

std::optional<long long> FreierSpeicherKB(std::string_view meminfo) {
    if (auto verfuegbar = Wert(meminfo, "MemAvailable")) return verfuegbar;
    return Wert(meminfo, "MemFree");
}

std::optional<int> FreiProzent(long long belegt, long long grenze) {
    if (grenze <= 0 || belegt < 0) return std::nullopt;
    if (belegt >= grenze) return 0;
    return static_cast<int>((grenze - belegt) * 100 / grenze);
}

Systemzustand LiesSystemzustand() {
    Systemzustand z;
    std::ifstream datei("/proc/meminfo");
    std::stringstream text;
    text << datei.rdbuf();
    z.FreierSpeicherKB = FreierSpeicherKB(text.str());
    z.FreieDateigriffeProzent = FreieDateigriffe();
    utsname name{};
    if (uname(&name) == 0) {
        z.System = name.sysname;
        z.Maschine = name.machine;
    }
    return z;
}
