/*
 * Writes a file under a temporary name and moves it over the target only once everything has
 * succeeded. The order is Oeffne, any number of Schreibe calls, then Uebernimm; without the last
 * step, Verwirf or the destructor deletes the temporary file. SchreibeDatei wraps this sequence
 * for complete texts.
 */
#include "installer/Zieldatei.h"

#include "installer/Pfade.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

Zieldatei::~Zieldatei() {
    Verwirf();
}

bool Zieldatei::Oeffne(const std::string& pfad) {
    Verwirf();
    const Pfadteile teile = TeilePfad(pfad);
    if (teile.Name.empty()) return false;
    ziel_ = pfad;
    // The temporary file lies in the target's directory because rename cannot cross file systems.
    // mkstemp replaces the X characters in place.
    temporaer_ = teile.Laufwerk + teile.Verzeichnis + "." + teile.Name + ".XXXXXX";
    fd_ = ::mkstemp(temporaer_.data());
    // Without a created file the name must go, or Verwirf would try to delete it.
    if (fd_ < 0) temporaer_.clear();
    return fd_ >= 0;
}

bool Zieldatei::Schreibe(const std::uint8_t* daten, std::size_t anzahl) {
    if (fd_ < 0) return false;
    while (anzahl > 0) {
        const ssize_t n = ::write(fd_, daten, anzahl);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may accept fewer bytes than asked, so the loop continues with the rest.
        daten += n;
        anzahl -= static_cast<std::size_t>(n);
    }
    return true;
}

bool Zieldatei::Uebernimm(mode_t rechte) {
    if (fd_ < 0) return false;
    bool gut = ::fchmod(fd_, rechte) == 0;
    // The call stands before "&& gut" so that it runs even after an earlier failure; close below
    // depends on the same order. Syncing before the rename keeps the target name from pointing to
    // unwritten data after a crash.
    gut = ::fsync(fd_) == 0 && gut;
    gut = ::close(fd_) == 0 && gut;
    fd_ = -1;
    if (gut && std::rename(temporaer_.c_str(), ziel_.c_str()) == 0) {
        // The temporary name no longer exists, so the destructor must not unlink it.
        temporaer_.clear();
        return true;
    }
    Verwirf();
    return false;
}

void Zieldatei::Verwirf() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporaer_.empty()) ::unlink(temporaer_.c_str());
    temporaer_.clear();
}

bool SchreibeDatei(const std::string& pfad, const std::string& inhalt) {
    Zieldatei datei;
    return datei.Oeffne(pfad) &&
           datei.Schreibe(reinterpret_cast<const std::uint8_t*>(inhalt.data()), inhalt.size()) &&
           datei.Uebernimm(0644);
}

namespace {

mode_t RechteNachModus(mode_t modus) {
    // One execute bit is enough, whoever it belongs to: 0700 gives 0755, 0640 gives 0644.
    return (modus & 0111) != 0 ? 0755 : 0644;
}

} // namespace

mode_t RechteNachQuelle(int fd) {
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) return 0644;
    return RechteNachModus(info.st_mode);
}

mode_t RechteNachQuelle(const std::string& pfad) {
    struct stat info {};
    if (::stat(pfad.c_str(), &info) != 0) return 0644;
    return RechteNachModus(info.st_mode);
}
