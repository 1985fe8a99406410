// INSTALL: Programmstart.
#include "installer/ui/Installerstart.h"

int main(int argc, char** argv) {
    return StarteInstaller(argc, argv);
}
