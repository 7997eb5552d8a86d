#pragma once
// The probe's scenarios of the expand-all key ("*" of the number pad) on
// the result tree: on kinds it shows whole and on kinds too big for it, its
// first slice, what a user does during its work, and the benchmark's
// timings.

#include <windows.h>

#include <string>
#include <vector>

namespace Probe::Marlock {

// A search of Root to its summary, then the tree's expand-all key on the
// top-level item Kind, as a user presses it: the kind shows Items rows at
// once, every item below it expanded but those without children, the
// window answering meanwhile, the time taken up to when the tree has
// stopped changing; prints the times. With Report, the tree, every item
// expanded, then holds the findings of that report.
void Expand_All(HWND main, const std::string& root, const std::string& kind, int items, const std::string& report);

// The expand-all key on Kind in the tree as it stands, after a key that
// left items collapsed elsewhere: Kind is shown whole as Expand_All has it,
// and the status line gives way to the search's summary again.
void Expand_Kind(HWND main, const std::string& kind, int items);

// A search of Root to its summary, then the expand-all key on Kind, too big
// to show whole: the key is taken at once, the window answers meanwhile,
// and its work ends with the status line saying what it left collapsed,
// Left of the kind's files. Prints the times; with Report, what the tree
// shows then agrees with that report.
void Expand_Big(HWND main, const std::string& root, const std::string& kind, int left, const std::string& report);

// A search of Root to its summary, then the expand-all key on the one file
// of Kind, of more findings than a slice of the key puts in: expanding the
// kind puts the file into the tree, never expanded, so that at the end of
// the key's first slice the control tells the program of the file's first
// expansion as of a user's, and the program must not answer it with all
// the file's findings at once. The key and a question for the tree's count
// of items are sent together: the window answers the question as soon as
// it has taken the key, before the next slice. The first slice puts in at
// most a slice's items, the window answers within Expanding_Answer_Limit
// throughout, and the key's work ends with its note of what it left
// collapsed. Then the file collapsed by "-" and the key on it again, each
// key with its character after it as the keyboard sends it: the window
// answers as fast while all the rows of the file are shown again. It reads
// the count and the status line, and no items.
void Expand_First_Slice(HWND main, const std::string& root, const std::string& kind);

// A search of Root, and the expand-all key on Kind while the search runs,
// once the kind counts Findings, more than the key can show and so many
// that little of the search is left: the key is taken at once, and the
// search ends by itself during the key's work. Its summary stays on the
// status line once that work has ended.
void Expand_During_Search(HWND main, const std::string& root, const std::string& kind, int findings);

// A search of Root to its summary, then the expand-all key on Kind, too big
// to show whole, and while its work goes on, as a user may: the key again,
// Search (which clears the tree and searches as usual), the key on Kind as
// it comes again during that search, Stop, and the key again with a Close
// after it. Each is taken within a second, the window answers meanwhile,
// "Search aborted by user" stays on the status line after the key's work,
// and the Close ends the program within 5 s.
void Expand_Interrupted(HWND main, const std::string& root, const std::string& kind);

// For the benchmark, a search of Root to its summary and the expand-all
// key on Kind, at most Limit seconds for each figure: the seconds from the
// key to the end of its work (when the tree has held the same number of
// items for 2 s) and the longest wait for the window to answer meanwhile;
// with Close_After, a Close given that many seconds after the key instead,
// and the seconds from it to the program's end (a program that has not
// ended by then is ended).
void Expand_Timed(HWND main, const std::string& root, const std::string& kind, double limit, double close_after);

// For the benchmark, a search of Root to its summary and the expand-all
// key on Kind, timed until the tree has settled (Settle_Key); then, with
// Then, the key on that kind, timed the same way.
void Expand_Settled(HWND main, const std::string& root, const std::string& kind, bool every_item, double limit,
                    const std::string& then);

// For the benchmark, Expand_Settled, then the kind collapsed by its key
// ("-" of the number pad) and the expand-all key on it again, timed until
// the tree has settled once more, as a user who looks again does.
void Expand_Again(HWND main, const std::string& root, const std::string& kind, bool every_item, double limit);

// The same for the floor program (bench/tree_floor.cpp), whose tree holds
// the kinds at once: the key on Kind, half a second after the window has
// shown it, timed until the tree has settled.
void Floor_Settled(HWND main, const std::string& kind, bool every_item, double limit);

} // namespace Probe::Marlock
