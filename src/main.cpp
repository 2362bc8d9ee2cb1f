// zandor: the administration of a small-animal show.
#include <cstdio>

int main() {
    std::puts("Zandor versie 2023.5");
    return 0;
}
