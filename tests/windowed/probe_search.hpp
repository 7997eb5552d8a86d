#pragma once
// The probe's scenarios of searches, reports and findings opened: a search
// to its summary, its result tree, the save dialog as a user works it, a
// finding opened in the editor, stopped searches, the window closed.

#include <windows.h>

#include <string>
#include <vector>

namespace Probe::Marlock {

// The window as a first run shows it: "Look in:" shows Folder, the
// current folder, and no "Reference Path:" box, the button "Search", the
// tree and the status line empty.
void First_Run(HWND main, const std::string& folder);

// Skip Read Only Files switched on, then a search of Root ending with
// Summary.
void Search(HWND main, const std::string& root, const std::string& summary);

// A search of Root with the options as they are, ending with Summary.
void Search_Again(HWND main, const std::string& root, const std::string& summary);

// The result tree, every item expanded, written to Out as an outline
// indented by two spaces a level.
void Write_Tree(HWND main, const std::string& out);

// The save dialog offers Types, in this order; cancelled.
void Save_Types(HWND main, const std::vector<std::string>& types);

// A name the file system cannot take typed into the save dialog: the
// program says so in a message box, whose text begins with Message, and
// stays usable; then a report saved as File.
void Save_Long_Name(HWND main, const std::string& name, const std::string& message, const std::string& file);

// A name typed into the save dialog key by key: the report is saved there.
void Save_Typed(HWND main, const std::string& name);

// A double click on the finding Text: the editor registered for its
// file is started, and its trace, the file Trace, holds Arguments one a
// line.
void Open(HWND main, const std::string& text, const std::string& trace, const std::vector<std::string>& arguments);

// A double click on the finding Text, then a search of Root, which ends
// with Summary: the window takes clicks after it, whatever became of the
// file. A click on Search while the double click's action still runs is
// dropped, so the probe clicks again until the search shows; the status
// line is cleared first, so that the summary of the search before does
// not count.
void Open_Then_Search(HWND main, const std::string& text, const std::string& root, const std::string& summary);

// A search of Root stopped at its first progress.
void Stop(HWND main, const std::string& root);

// A search of Root, where every file has a finding, stopped once the tree
// shows many: the tree then holds the findings of every file counted, those
// of the report Report saved then.
void Stop_With_Findings(HWND main, const std::string& root, const std::string& report);

// A click on Stop as soon as the button reads "Stop", while the action that
// started the search may still run: the search stops.
void Stop_At_Once(HWND main, const std::string& root);

// A search of Root; prints the seconds up to its summary.
void Time_Search(HWND main, const std::string& root);

// A search of Big, then one of Small ending with Summary, which ends at
// once; prints the times, the window answering throughout.
void Next_Search(HWND main, const std::string& big, const std::string& small, const std::string& summary);

// A full search: every item of the tree expanded, it holds the report's findings.
void Report_Tree(HWND main, const std::string& root, const std::string& report);

// A search of Root, then the window closed: the program ends within 5 s;
// prints the times.
void Close_After(HWND main, const std::string& root);

// The window closed as it stands: the program ends within 5 s.
void Close_Now(HWND main);

// The window closed while a search of Root runs: the program ends.
void Close_During_Search(HWND main, const std::string& root);

// File > Close ends the program.
void Quit(HWND main);

// The settings of the last run shown again (the search root Root, the
// rule book's "Reference Path:" box), then File > Close.
void Restart(HWND main, const std::string& root);

} // namespace Probe::Marlock
