// kelvora-sim: Programmstart.
#include "cli/Halde.h"
#include "cli/KelvoraSim.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    RichteHaldeEin();
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> argumente(argv + (argc > 0 ? 1 : 0), argv + argc);
    return KelvoraSim(argumente, std::cout, std::cerr, Modellende::DemSystemUeberlassen);
}
