// Prints the first numbers the random generator gives in a fresh process, as a draw by
// lot right after the program starts would take them.
#include "platform/sys/clock.h"

#include <cstdio>

int main()
{
    for (int i = 0; i < 8; ++i)
        std::printf("%.17g\n", sys::random());
    return 0;
}
