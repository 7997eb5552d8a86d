// A stand-in editor for the windowed program's test under Wine, registered
// for the extension of the findings' files: it writes the arguments it was
// started with, one per line, to the file that MARLOCK_TEST_EDITOR_TRACE
// names, and ends. Built with the tests, not shipped.

#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const char* trace = std::getenv("MARLOCK_TEST_EDITOR_TRACE");
    if (!trace) return 2;
    char part[MAX_PATH + 8];
    std::snprintf(part, sizeof part, "%s.part", trace);
    FILE* file = std::fopen(part, "wb");
    if (!file) return 1;
    for (int i = 1; i < argc; ++i) std::fprintf(file, "%s\n", argv[i]);
    std::fclose(file);
    // The whole trace appears at once.
    return MoveFileExA(part, trace, MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
