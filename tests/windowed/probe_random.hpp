#pragma once
// The probe's random actions on the result tree under a seed, each checked
// against the search's report.

#include <windows.h>

#include <string>
#include <vector>

namespace Probe::Marlock {

// A run of random actions on the result tree under the seed Seed: a search
// of Root to its summary, its plain-text report saved into Folder, then
// Count actions as a user may take them, each on an item shown at random:
// the expand-all key "*", "-" and "+" of the number pad, a click on an
// item's expand button, the key again during the key's work, a Search
// during the key's work, and a search of Stoppable (long enough to stop)
// with the key during it, then Stop. After each the probe waits for the
// tree to settle and checks what the user sees: every kind, file, finding
// and source line shown is the report's (of the last search, saved again
// after a search of Stoppable), an item shown expanded shows all the items
// below it in the report, in their order, and an item with items below it
// its expand button; the expand-all key leaves its item expanded, the tree
// within the key's limit and the status line saying what it left
// collapsed (or the search's outcome, written during the key's work); each
// key is taken within Expanding_Answer_Limit and the window answers within
// it throughout (within Answer_Limit during a search). A failed check ends
// the run with the seed and the actions so far, from which the run is
// played again.
void Random_Keys(HWND main, std::uint64_t seed, int count, const std::string& root, const std::string& stoppable,
                 const std::string& folder);

} // namespace Probe::Marlock
