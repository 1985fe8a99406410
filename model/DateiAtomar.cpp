#include "model/DateiAtomar.h"

#include "model/Modelldatei.h"

#include <cerrno>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Voller Datenträger heißt "kann nicht verlängert werden", alles andere verweigert das System.
int Schreibfehlerstatus(int fehler) {
    return (fehler == ENOSPC || fehler == EFBIG || fehler == EDQUOT) ? StromSchreibFehler
                                                                     : StromZugriffsfehler;
}

// Ein symbolischer Link bleibt bestehen; ersetzt wird die Datei, auf die er zeigt.
std::string Zielpfad(const std::string& dateiname) {
    std::error_code fehler;
    if (fs::is_symlink(dateiname, fehler)) {
        const fs::path echt = fs::weakly_canonical(dateiname, fehler);
        if (!fehler) return echt.string();
    }
    return dateiname;
}

int OeffneTemporaer(const std::string& ziel, std::string& name) {
    // Eine liegengebliebene Datei gleichen Namens wird nicht angetastet.
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = ziel + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(versuch);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Liefert 0 oder errno; schreibt write nichts, ist der Datenträger voll.
int SchreibeAlles(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + geschrieben, bytes.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return ENOSPC;
        geschrieben += static_cast<std::size_t>(n);
    }
    return 0;
}

void SynchronisiereVerzeichnis(const std::string& datei) {
    fs::path ordner = fs::path(datei).parent_path();
    if (ordner.empty()) ordner = ".";
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

int SchreibeDateiAtomar(const std::string& dateiname, std::span<const std::uint8_t> bytes) {
    int systemfehler = 0;
    return SchreibeDateiAtomar(dateiname, bytes, systemfehler);
}

int SchreibeDateiAtomar(const std::string& dateiname, std::span<const std::uint8_t> bytes,
                        int& systemfehler) {
    systemfehler = 0;
    const std::string ziel = Zielpfad(dateiname);
    struct stat alt {};
    const bool vorhanden = ::stat(ziel.c_str(), &alt) == 0;
    if (vorhanden && S_ISDIR(alt.st_mode)) {
        systemfehler = EISDIR;
        return StromInitError;
    }

    std::string temporaer;
    const int fd = OeffneTemporaer(ziel, temporaer);
    if (fd < 0) {
        systemfehler = errno;
        return StromInitError;
    }
    // Die neue Datei behält die Rechte der alten.
    if (vorhanden) ::fchmod(fd, alt.st_mode & 07777);

    int fehler = SchreibeAlles(fd, bytes);
    if (fehler == 0 && ::fsync(fd) != 0) fehler = errno;
    if (::close(fd) != 0 && fehler == 0) fehler = errno;
    int status = fehler == 0 ? StromOk : Schreibfehlerstatus(fehler);
    if (status == StromOk && ::rename(temporaer.c_str(), ziel.c_str()) != 0) {
        fehler = errno;
        status = StromInitError;
    }
    if (status != StromOk) {
        systemfehler = fehler;
        ::unlink(temporaer.c_str());
        return status;
    }
    SynchronisiereVerzeichnis(ziel);
    return StromOk;
}
