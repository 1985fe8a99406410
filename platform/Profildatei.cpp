#include "platform/Profildatei.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <unordered_set>

namespace {

bool IstLeerraum(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view Beschnitten(std::string_view s) {
    while (!s.empty() && (IstLeerraum(s.front()) || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (IstLeerraum(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

char Klein(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool GleichOhneFall(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Klein(a[i]) != Klein(b[i])) return false;
    return true;
}

// Name eines Abschnittskopfs "[name]"; nichts, wenn die Zeile keiner ist.
std::optional<std::string_view> Abschnittsname(std::string_view zeile) {
    std::string_view s = Beschnitten(zeile);
    if (s.empty() || s.front() != '[') return std::nullopt;
    s.remove_prefix(1);
    std::size_t zu = s.find(']');
    if (zu != std::string_view::npos) s = s.substr(0, zu);
    return Beschnitten(s);
}

bool IstKommentar(std::string_view zeile) {
    std::string_view s = Beschnitten(zeile);
    return !s.empty() && s.front() == ';';
}

// Der Schlüssel einer Zeile "schlüssel=wert"; nichts bei Kommentaren und
// Zeilen ohne "=".
std::optional<std::string_view> Schluesselname(std::string_view zeile) {
    if (IstKommentar(zeile)) return std::nullopt;
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos) return std::nullopt;
    return Beschnitten(zeile.substr(0, gleich));
}

// Nur bis zum ersten Zeilenumbruch: ein Wert darf die Datei nicht umbauen.
std::string_view EineZeile(std::string_view s) {
    std::size_t ende = s.find_first_of("\r\n");
    return ende == std::string_view::npos ? s : s.substr(0, ende);
}

} // namespace

int ProfilZahl(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IstLeerraum(text[i])) ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negativ = text[i] == '-';
        ++i;
    }
    long long wert = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        wert = wert * 10 + (text[i] - '0');
        if (wert > static_cast<long long>(INT_MAX) + 1) wert = static_cast<long long>(INT_MAX) + 1;
    }
    if (negativ) wert = -wert;
    if (wert > INT_MAX) wert = INT_MAX;
    return static_cast<int>(wert);
}

void Profildatei::SetzeInhalt(std::string_view inhalt) {
    zeilen_.clear();
    gesperrt_ = false;
    std::size_t anfang = 0;
    while (anfang < inhalt.size()) {
        std::size_t nl = inhalt.find('\n', anfang);
        if (nl == std::string_view::npos) {
            zeilen_.push_back({std::string(inhalt.substr(anfang)), ""});
            break;
        }
        std::string_view text = inhalt.substr(anfang, nl - anfang);
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
            zeilen_.push_back({std::string(text), "\r\n"});
        } else {
            zeilen_.push_back({std::string(text), "\n"});
        }
        anfang = nl + 1;
    }
}

std::string Profildatei::Inhalt() const {
    std::string s;
    for (const auto& z : zeilen_) s += z.Text + z.Ende;
    return s;
}

bool Profildatei::Lade(const std::string& pfad) {
    zeilen_.clear();
    gesperrt_ = false;
    std::error_code fehler;
    auto status = std::filesystem::status(pfad, fehler);
    if (status.type() == std::filesystem::file_type::not_found) return true;
    if (fehler || !std::filesystem::is_regular_file(status)) {
        gesperrt_ = true;
        return false;
    }
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) {
        gesperrt_ = true;
        return false;
    }
    std::string inhalt(Hoechstgroesse + 1, '\0');
    ein.read(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    auto gelesen = static_cast<std::size_t>(ein.gcount());
    if (ein.bad() || gelesen > Hoechstgroesse) {
        gesperrt_ = true;
        return false;
    }
    inhalt.resize(gelesen);
    SetzeInhalt(inhalt);
    return true;
}

bool Profildatei::Speichere(const std::string& pfad) const {
    if (gesperrt_) return false;
    std::string vorlage = pfad + ".XXXXXX";
    int fd = mkstemp(vorlage.data());
    if (fd < 0) return false;
    // Rechte einer vorhandenen Datei übernehmen, sonst die üblichen.
    struct stat alt {};
    mode_t rechte = ::stat(pfad.c_str(), &alt) == 0 ? (alt.st_mode & 07777) : 0644;
    fchmod(fd, rechte);
    const std::string inhalt = Inhalt();
    std::size_t geschrieben = 0;
    bool gut = true;
    while (geschrieben < inhalt.size()) {
        ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) continue;
            gut = false;
            break;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) gut = false;
    if (::close(fd) != 0) gut = false;
    if (gut && std::rename(vorlage.c_str(), pfad.c_str()) == 0) return true;
    std::remove(vorlage.c_str());
    return false;
}

long Profildatei::FindeAbschnitt(std::string_view abschnitt) const {
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        auto name = Abschnittsname(zeilen_[i].Text);
        if (name && GleichOhneFall(*name, abschnitt)) return static_cast<long>(i);
    }
    return -1;
}

long Profildatei::FindeSchluessel(long kopf, std::string_view schluessel) const {
    for (auto i = static_cast<std::size_t>(kopf) + 1; i < zeilen_.size(); ++i) {
        const std::string& t = zeilen_[i].Text;
        if (Abschnittsname(t)) break;
        const auto name = Schluesselname(t);
        if (name && GleichOhneFall(*name, schluessel)) return static_cast<long>(i);
    }
    return -1;
}

std::optional<std::string> Profildatei::LiesText(std::string_view abschnitt,
                                                 std::string_view schluessel) const {
    long kopf = FindeAbschnitt(abschnitt);
    if (kopf < 0) return std::nullopt;
    long z = FindeSchluessel(kopf, schluessel);
    if (z < 0) return std::nullopt;
    std::string_view t = zeilen_[static_cast<std::size_t>(z)].Text;
    std::string_view wert = Beschnitten(t.substr(t.find('=') + 1));
    if (wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') &&
        wert.back() == wert.front())
        wert = wert.substr(1, wert.size() - 2);
    return std::string(wert);
}

int Profildatei::LiesGanzzahl(std::string_view abschnitt, std::string_view schluessel,
                              int vorgabe) const {
    auto text = LiesText(abschnitt, schluessel);
    return text ? ProfilZahl(*text) : vorgabe;
}

std::vector<std::string> Profildatei::Schluessel(std::string_view abschnitt) const {
    std::vector<std::string> liste;
    std::unordered_set<std::string> gesehen;
    long kopf = FindeAbschnitt(abschnitt);
    if (kopf < 0) return liste;
    for (auto i = static_cast<std::size_t>(kopf) + 1; i < zeilen_.size(); ++i) {
        const std::string& t = zeilen_[i].Text;
        if (Abschnittsname(t)) break;
        const auto name = Schluesselname(t);
        if (!name || name->empty()) continue;
        std::string klein(*name);
        for (char& c : klein) c = Klein(c);
        if (gesehen.insert(std::move(klein)).second) liste.emplace_back(*name);
    }
    return liste;
}

std::string Profildatei::Zeilenende() const {
    for (const auto& z : zeilen_)
        if (!z.Ende.empty()) return z.Ende;
    return "\n";
}

void Profildatei::SchreibeText(std::string_view abschnitt, std::string_view schluessel,
                               std::string_view wert) {
    abschnitt = EineZeile(abschnitt);
    schluessel = EineZeile(schluessel);
    wert = EineZeile(wert);
    const std::string neueZeile = std::string(schluessel) + "=" + std::string(wert);
    const std::string ende = Zeilenende();

    long kopf = FindeAbschnitt(abschnitt);
    if (kopf >= 0) {
        long z = FindeSchluessel(kopf, schluessel);
        if (z >= 0) {
            zeilen_[static_cast<std::size_t>(z)].Text = neueZeile;
            return;
        }
        // Hinter die letzte nicht leere Zeile des Abschnitts.
        auto letzte = static_cast<std::size_t>(kopf);
        for (std::size_t i = letzte + 1; i < zeilen_.size(); ++i) {
            if (Abschnittsname(zeilen_[i].Text)) break;
            if (!Beschnitten(zeilen_[i].Text).empty()) letzte = i;
        }
        if (zeilen_[letzte].Ende.empty()) zeilen_[letzte].Ende = ende;
        zeilen_.insert(zeilen_.begin() + static_cast<long>(letzte) + 1, Zeile{neueZeile, ende});
        return;
    }
    if (!zeilen_.empty()) {
        if (zeilen_.back().Ende.empty()) zeilen_.back().Ende = ende;
        if (!Beschnitten(zeilen_.back().Text).empty()) zeilen_.push_back({"", ende});
    }
    zeilen_.push_back({"[" + std::string(abschnitt) + "]", ende});
    zeilen_.push_back({neueZeile, ende});
}
