// Marlock: the windowed program. Searches folder trees for Ada sources,
// shows the findings in a tree, opens them in an editor and saves reports.
// The packages start in the order they depend on one another; the program
// goes on in its tasks and ends when they have all ended.

#include "engine/initialise.hpp"
#include "foundation/log.hpp"
#include "toolkit/gui.hpp"
#include "unit_analysis/torvane_unit.hpp"
#include "windowed/control.hpp"

#include <exception>

int main()
{
    try {
        Gui::Initialise();
        Torvane_Unit::Initialise();
        Scrutor::Initialise();
        Control::Initialise();
        Control::Start();
        Gui::Await_Tasks();
        Control::Finish();
        return 0;
    } catch (...) {
        try {
            Log::Put_Exception("Marlock", std::current_exception());
        } catch (...) {
        }
        return 1;
    }
}
