#include "app/ui/Programmstart.h"

int main(int argc, char** argv) {
    return StarteKelvora(argc, argv);
}
