#include <cstdio>

int main() {
    std::printf("Ворник 4.1.2\n");
    return 0;
}
