/*
 * Asks statvfs for the free bytes and, as long as the call fails, climbs one directory at a time
 * until it succeeds or the root has failed too.
 */
#include "installer/Laufwerke.h"

#include <sys/statvfs.h>

std::optional<std::int64_t> Dateisysteme::FreieBytes(const std::string& pfad) {
    if (pfad.empty() || pfad[0] != '/') return std::nullopt;
    std::string p = pfad;
    for (;;) {
        struct statvfs info {};
        if (::statvfs(p.c_str(), &info) == 0) {
            const auto frei = static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
            return frei > static_cast<unsigned long long>(INT64_MAX)
                       ? INT64_MAX
                       : static_cast<std::int64_t>(frei);
        }
        // Noch nicht angelegt: das Verzeichnis darüber fragen.
        while (p.size() > 1 && p.back() == '/') p.pop_back();
        // "/opt/neu/" has lost its trailing slash by now, so the next attempts are "/opt" and then
        // "/".
        const std::size_t trenner = p.find_last_of('/');
        if (p == "/" || trenner == std::string::npos) return std::nullopt;
        p = trenner == 0 ? "/" : p.substr(0, trenner);
    }
}
