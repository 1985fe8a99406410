// packe: packt Dateien für eine Verteilung (SZDD) und nennt die gepackten Namen.
//   packe ZIELVERZEICHNIS DATEI...
#include "installer/Szdd.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Aufruf: packe ZIELVERZEICHNIS DATEI...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const std::string name = PackeDatei(argv[i], argv[1]);
        if (name.empty()) {
            std::fprintf(stderr, "packe: %s konnte nicht gepackt werden\n", argv[i]);
            return 1;
        }
        std::printf("%s\n", name.c_str());
    }
    return 0;
}
