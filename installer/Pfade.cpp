/*
 * Splits, completes and checks paths purely as text, without touching the file system. Both "/"
 * and "\" count as separators, and a letter followed by ":" counts as a drive. Splitting and
 * joining serve the program and target paths, while the name checks keep script entries below the
 * target directory.
 */
#include "installer/Pfade.h"

namespace {

bool IstTrenner(char c) {
    return c == '/' || c == '\\';
}

bool HatLaufwerk(std::string_view p) {
    return p.size() >= 2 && p[1] == ':' &&
           ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
}

} // namespace

Pfadteile TeilePfad(std::string_view pfad) {
    Pfadteile teile;
    // The drive goes first, so "C:PROG.EXE" yields "C:", an empty directory and "PROG.EXE".
    if (HatLaufwerk(pfad)) {
        teile.Laufwerk = std::string(pfad.substr(0, 2));
        pfad.remove_prefix(2);
    }
    const std::size_t letzter = pfad.find_last_of("/\\");
    if (letzter != std::string_view::npos) {
        teile.Verzeichnis = std::string(pfad.substr(0, letzter + 1));
        pfad.remove_prefix(letzter + 1);
    }
    teile.Name = std::string(pfad);
    return teile;
}

std::string MitTrenner(std::string_view pfad) {
    std::string p(pfad);
    if (!p.empty() && IstTrenner(p.back())) return p;
    // Ohne "/" gilt die alte Schreibweise; "" wird so "\\", kein Wurzelverzeichnis.
    const bool windows = HatLaufwerk(p) || p.find('/') == std::string::npos;
    p += windows ? '\\' : '/';
    return p;
}

std::string MitHeim(std::string_view pfad, std::string_view heim) {
    if (pfad == "~") return std::string(heim);
    if (pfad.size() >= 2 && pfad[0] == '~' && pfad[1] == '/') {
        std::string p(heim);
        // The rest still begins with "/", so a trailing one in heim would double it; heim "/" and
        // "~/x" give "/x".
        if (!p.empty() && p.back() == '/') p.pop_back();
        return p + std::string(pfad.substr(1));
    }
    return std::string(pfad);
}

bool IstEinfacherName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string SichererUnterpfad(std::string_view name) {
    if (name.empty() || IstTrenner(name.front()) || HatLaufwerk(name)) return "";
    std::string pfad;
    std::size_t anfang = 0;
    // Empty parts and "." drop out, so "A\.\B" becomes "A/B". Any ".." rejects the whole name,
    // even where the path would stay inside. A name made only of "." returns empty, just like a
    // rejected one.
    while (anfang <= name.size()) {
        std::size_t ende = name.find_first_of("/\\", anfang);
        if (ende == std::string_view::npos) ende = name.size();
        const std::string_view teil = name.substr(anfang, ende - anfang);
        if (teil == "..") return "";
        if (!teil.empty() && teil != ".") {
            if (!pfad.empty()) pfad += '/';
            pfad += teil;
        }
        anfang = ende + 1;
    }
    // System calls end a path at the first null character and would use a shorter one than was
    // checked.
    if (pfad.find('\0') != std::string::npos) return "";
    return pfad;
}
