// Probe of the windowed program: a second process that finds Marlock's
// main window and works it through Win32 alone, as a user would: it types
// into the "Look in:" box, chooses menu items, clicks Search and Stop,
// answers the save dialog, double-clicks a finding and closes the window;
// it reads the status line, the button and the result tree (the tree
// through the tree reader, in the program's process: tests/probe/
// tree_reader.hpp). Built with the tests, not shipped. Its scenarios are
// those of searches, reports and findings opened (probe_search.hpp), of
// the tree's expand-all key (probe_expand_all.hpp) and the random actions
// on the tree (probe_random.hpp); what they share is marlock_probe.hpp.
//
//   marlock_probe first-run DIR           the window as a first run shows it; DIR is the current folder
//   marlock_probe search ROOT SUMMARY     Skip Read Only Files on, a search of ROOT ending with SUMMARY
//   marlock_probe search-again ROOT SUMMARY  a search of ROOT with the options as they are
//   marlock_probe tree OUT                the result tree, expanded, written to OUT
//   marlock_probe save FILE               File > Save As... FILE
//   marlock_probe save-types TYPE...      the save dialog lists the file types TYPE..., in order
//   marlock_probe save-long NAME TEXT FILE NAME typed into the save dialog gets a message box
//                                         beginning with TEXT; then File > Save As... FILE
//   marlock_probe open TEXT TRACE ARGS... double-clicks the finding TEXT; the editor's trace holds ARGS
//   marlock_probe open-then-search TEXT ROOT SUMMARY  double-clicks the finding TEXT; then a search of ROOT
//                                         ends with SUMMARY
//   marlock_probe stop ROOT               a search of ROOT stopped at its first progress
//   marlock_probe stop-findings ROOT CSV  a search of ROOT, where every file has a finding, stopped once the
//                                         tree shows many; the tree then holds the findings of report CSV
//   marlock_probe close ROOT              the window closed while a search of ROOT runs
//   marlock_probe close-now               the window closed as it stands: the program ends within 5 s
//   marlock_probe restart ROOT            the settings of the last run shown again, then File > Close
//   marlock_probe quit                    File > Close
//   marlock_probe time ROOT               a search of ROOT; prints the seconds up to its summary
//   marlock_probe report-tree ROOT CSV    a search of ROOT to its summary; the tree, every item expanded,
//                                         holds the findings of report CSV
//   marlock_probe save-typed NAME         NAME typed into the save dialog saves a report there
//   marlock_probe stop-at-once ROOT       a search of ROOT stopped by a click as soon as the button reads "Stop"
//   marlock_probe next-search BIG SMALL SUMMARY  a search of BIG, then one of SMALL ending with SUMMARY;
//                                         prints the times, the window answers throughout
//   marlock_probe close-after ROOT        a search of ROOT, then the window closed; prints the times
//   marlock_probe expand-all ROOT KIND ITEMS [CSV]  a search of ROOT, then the expand-all key on the kind
//                                         KIND: it shows ITEMS rows at once, the window answering, the time
//                                         taken until the tree stops changing; prints the times; with CSV the
//                                         tree then holds the findings of that report
//   marlock_probe expand-kind KIND ITEMS  the key on KIND in the tree as it stands shows it whole as
//                                         expand-all does; the status line then shows the search's summary
//   marlock_probe expand-big ROOT KIND LEFT [CSV]  as expand-all on a kind too big to show whole: its work
//                                         ends with LEFT files left collapsed, the window answering; with CSV
//                                         what the tree shows then agrees with that report
//   marlock_probe expand-first ROOT KIND  a search of ROOT, then the key on the one file of KIND, never
//                                         expanded: its first slice puts in at most a slice's items, the
//                                         window answering, and its work ends with its note
//   marlock_probe expand-interrupted ROOT KIND  the key on KIND after a search of ROOT, and during its
//                                         work the key again, Search, the key, Stop, the key and Close:
//                                         each taken at once, "Search aborted by user" stays on the status
//                                         line after the key's work, the Close ends the program within 5 s
//   marlock_probe expand-in-search ROOT KIND FINDINGS  the key on KIND during a search of ROOT once the
//                                         kind counts FINDINGS, too many to show whole: the search ends during
//                                         the key's work, and its summary stays on the status line after it
//   marlock_probe expand-timed ROOT KIND LIMIT [CLOSE_AFTER]  for the benchmark: the key on KIND after a
//                                         search of ROOT; prints the seconds to its work's end, or with
//                                         CLOSE_AFTER those from a Close given then to the program's end
//   marlock_probe expand-settled ROOT KIND every|rows [LIMIT [THEN]]  for the benchmark: the key on KIND
//                                         after a search of ROOT; prints the seconds until the tree stops
//                                         changing; then the same for the key on the kind THEN
//   marlock_probe expand-again ROOT KIND every|rows [LIMIT]  as expand-settled, then the kind collapsed by
//                                         its key "-" and the key "*" on it again, timed the same way
//   marlock_probe random-keys SEED COUNT ROOT STOPPABLE FOLDER  a search of ROOT, its report saved into
//                                         FOLDER, then COUNT random actions under SEED on items shown: the keys
//                                         "*", "-", "+", clicks on expand buttons, the key again during its work,
//                                         Search during it, a search of STOPPABLE with the key and Stop; after
//                                         each, what the tree shows agrees with the report; a failure prints the
//                                         seed and the actions so far
//   marlock_probe floor-settled KIND every|rows [LIMIT]  the same on the floor program's tree
//                                         (bench/tree_floor.cpp), which holds the kinds without a search
//   marlock_probe floor-close             the floor program's window closed as it stands
//
// The modes floor-... find the floor program's window instead of Marlock's.
// Prints one line per check; exit status 1 when a check failed.

#include "tests/windowed/marlock_probe.hpp"
#include "tests/windowed/probe_expand_all.hpp"
#include "tests/windowed/probe_random.hpp"
#include "tests/windowed/probe_search.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Probe;
using namespace Probe::Marlock;

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const std::vector<std::string> args(argv + std::min(argc, 2), argv + argc);
    Wait_Limit = 60000;
    Code_Page = CP_ACP;
    const bool floor = mode.compare(0, 6, "floor-") == 0;
    const char* const title = floor ? Floor_Title : Title;
    HWND main = Find_Main(title, 180000);
    // The result tree is the last control the start-up makes.
    const bool shown = main != nullptr && Await([&] { return Tree(main) != nullptr; });
    Check(shown, std::string("the main window \"") + title + "\" is shown with its controls" +
                     Seen(shown, main ? "it has no result tree" : "no such window within 180 s"));
    if (!main) return Exit_Status();
    if (mode == "first-run" && args.size() == 1)
        First_Run(main, args[0]);
    else if (mode == "search" && args.size() == 2)
        Search(main, args[0], args[1]);
    else if (mode == "search-again" && args.size() == 2)
        Search_Again(main, args[0], args[1]);
    else if (mode == "tree" && args.size() == 1)
        Write_Tree(main, args[0]);
    else if (mode == "save" && args.size() == 1)
        Save(main, args[0]);
    else if (mode == "save-types" && !args.empty())
        Save_Types(main, args);
    else if (mode == "save-long" && args.size() == 3)
        Save_Long_Name(main, args[0], args[1], args[2]);
    else if (mode == "open" && args.size() >= 2)
        Open(main, args[0], args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    else if (mode == "open-then-search" && args.size() == 3)
        Open_Then_Search(main, args[0], args[1], args[2]);
    else if (mode == "stop" && args.size() == 1)
        Stop(main, args[0]);
    else if (mode == "stop-findings" && args.size() == 2)
        Stop_With_Findings(main, args[0], args[1]);
    else if (mode == "close" && args.size() == 1)
        Close_During_Search(main, args[0]);
    else if (mode == "close-now" && args.empty())
        Close_Now(main);
    else if (mode == "restart" && args.size() == 1)
        Restart(main, args[0]);
    else if (mode == "quit" && args.empty())
        Quit(main);
    else if (mode == "time" && args.size() == 1)
        Time_Search(main, args[0]);
    else if (mode == "report-tree" && args.size() == 2)
        Report_Tree(main, args[0], args[1]);
    else if (mode == "save-typed" && args.size() == 1)
        Save_Typed(main, args[0]);
    else if (mode == "stop-at-once" && args.size() == 1)
        Stop_At_Once(main, args[0]);
    else if (mode == "next-search" && args.size() == 3)
        Next_Search(main, args[0], args[1], args[2]);
    else if (mode == "close-after" && args.size() == 1)
        Close_After(main, args[0]);
    else if (mode == "expand-all" && (args.size() == 3 || args.size() == 4))
        Expand_All(main, args[0], args[1], std::atoi(args[2].c_str()), args.size() == 4 ? args[3] : "");
    else if (mode == "expand-kind" && args.size() == 2)
        Expand_Kind(main, args[0], std::atoi(args[1].c_str()));
    else if (mode == "expand-big" && (args.size() == 3 || args.size() == 4))
        Expand_Big(main, args[0], args[1], std::atoi(args[2].c_str()), args.size() == 4 ? args[3] : "");
    else if (mode == "expand-interrupted" && args.size() == 2)
        Expand_Interrupted(main, args[0], args[1]);
    else if (mode == "expand-first" && args.size() == 2)
        Expand_First_Slice(main, args[0], args[1]);
    else if (mode == "expand-in-search" && args.size() == 3)
        Expand_During_Search(main, args[0], args[1], std::atoi(args[2].c_str()));
    else if (mode == "expand-timed" && (args.size() == 3 || args.size() == 4))
        Expand_Timed(main, args[0], args[1], std::atof(args[2].c_str()),
                     args.size() == 4 ? std::atof(args[3].c_str()) : -1);
    else if (mode == "expand-settled" && args.size() >= 3 && args.size() <= 5)
        Expand_Settled(main, args[0], args[1], args[2] == "every", args.size() >= 4 ? std::atof(args[3].c_str()) : 300,
                       args.size() == 5 ? args[4] : "");
    else if (mode == "expand-again" && (args.size() == 3 || args.size() == 4))
        Expand_Again(main, args[0], args[1], args[2] == "every", args.size() == 4 ? std::atof(args[3].c_str()) : 300);
    else if (mode == "random-keys" && args.size() == 5)
        Random_Keys(main, std::strtoull(args[0].c_str(), nullptr, 10), std::atoi(args[1].c_str()), args[2], args[3],
                    args[4]);
    else if (mode == "floor-settled" && (args.size() == 2 || args.size() == 3))
        Floor_Settled(main, args[0], args[1] == "every", args.size() == 3 ? std::atof(args[2].c_str()) : 300);
    else if (mode == "floor-close" && args.empty())
        Close_Now(main);
    else {
        std::fputs("usage: marlock_probe first-run|search|search-again|tree|save|save-types|save-long|open|"
                   "open-then-search|stop|stop-findings|close|close-now|restart|quit|time|report-tree|save-typed|stop-at-once|"
                   "next-search|close-after|expand-all|expand-kind|expand-big|expand-first|expand-interrupted|"
                   "expand-in-search|expand-timed|"
                   "expand-settled|expand-again|random-keys|floor-settled|floor-close ...\n",
                   stderr);
        return 2;
    }
    return Exit_Status();
}
