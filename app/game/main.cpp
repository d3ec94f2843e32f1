// brannok: the game in a window.
#include <cstdio>

int main() {
    std::fprintf(stderr, "brannok: the windowed game is not built yet; run brannok-sim\n");
    return 2;
}
