// vorn FILE SEARCH_PATH: checks FILE, with its specification when it is a
// body that needs one, and prints one line per finding on standard output.

#include "console/vorn.hpp"

#include "engine/initialise.hpp"
#include "foundation/log.hpp"
#include "unit_analysis/torvane_unit.hpp"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

void Write_Line(std::string_view Line)
{
    std::fwrite(Line.data(), 1, Line.size(), stdout);
    std::fputc('\n', stdout);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        Torvane_Unit::Initialise();
        Scrutor::Initialise();
        Vorn::Initialise();
        const std::vector<std::string> Arguments(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
        const int Status = Vorn::Main_Procedure(Arguments, Write_Line);
        std::fflush(stdout);
        return Status;
    } catch (...) {
        // The last resort: whatever escapes is logged, and the run has failed.
        try {
            Log::Put_Exception("Vorn", std::current_exception());
        } catch (...) {
        }
        std::fflush(stdout);
        return 1;
    }
}
