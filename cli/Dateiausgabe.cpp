/*
 * Collects characters in a 64 KiB buffer and writes them to the descriptor when it is full,
 * flushed or closed; a failed write leaves its errno in Fehler and stops further writing.
 */
#include "cli/Dateiausgabe.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

Dateiausgabe::Dateiausgabe() : Puffer(1 << 16) {
    setp(Puffer.data(), Puffer.data() + Puffer.size());
}

Dateiausgabe::~Dateiausgabe() {
    Schliesse();
}

bool Dateiausgabe::Oeffne(const std::string& pfad) {
    Fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (Fd < 0) Fehler = errno;
    return Fd >= 0;
}

bool Dateiausgabe::Leere() {
    const char* p = pbase();
    while (p < pptr() && Fehler == 0) {
        // write may take fewer bytes than asked; the loop then sends the rest.
        const ssize_t n = ::write(Fd, p, static_cast<std::size_t>(pptr() - p));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fehler = errno;
        if (n == 0) Fehler = ENOSPC;
        if (n > 0) p += n;
    }
    // The buffer is emptied even after a failure, dropping what was not written.
    setp(Puffer.data(), Puffer.data() + Puffer.size());
    return Fehler == 0;
}

Dateiausgabe::int_type Dateiausgabe::overflow(int_type zeichen) {
    if (Fd < 0 || !Leere()) return traits_type::eof();
    if (traits_type::eq_int_type(zeichen, traits_type::eof())) return traits_type::not_eof(zeichen);
    *pptr() = traits_type::to_char_type(zeichen);
    pbump(1);
    return zeichen;
}

int Dateiausgabe::sync() {
    return Fd >= 0 && Leere() ? 0 : -1;
}

bool Dateiausgabe::Schliesse() {
    if (Fd < 0) return Fehler == 0;
    Leere();
    if (::close(Fd) != 0 && Fehler == 0) Fehler = errno;
    // With -1, a second call, such as the destructor's, does not close again.
    Fd = -1;
    return Fehler == 0;
}
