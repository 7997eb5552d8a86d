#pragma once
// Package Error: the windowed program's answer to the engine's findings
// sink. It keeps every finding of a search in one list per defect kind and
// per style kind, shows them in the result tree on the program's page,
// counts them, opens a finding in the editor on a double click, and owns
// the "List Unchecked Style" switch, which decides whether the
// NO_STYLE_CHECKS notes are kept. Its errors are the findings of the checks
// (as in the console's Scrutor::Error_List), not failures of the program;
// reports.hpp adds the report writers to the same package.
//
// The tree follows the lists in batches: the sink calls record the tree's
// changes, and Show_Findings hands those of every finding since the last
// batch to the window task at once, each kind's count rewritten once. A
// search makes thousands of findings a second, and every message to the
// window task costs far more than checking a small file. The tree's
// control holds only what the user has expanded (Create_Deferred), so that
// clearing the tree for the next search, and closing the window, cost what
// was shown, not what was found.
//
// Tree: the defect kinds found and "Style Violations" at the top, sorted by
// their text; the style kinds found, sorted, below "Style Violations"; below
// each kind its files in arrival order, below each file its findings, below
// each finding the text of its source line.
//
// The sink calls run on the search job; the double click and the reports on
// the action task. The lists are locked, so that a double click during a
// search reads a complete finding.

#include "engine/finding_kinds.hpp"
#include "engine/findings_sink.hpp"
#include "engine/generic_list.hpp"
#include "toolkit/gui.hpp"

#include <mutex>
#include <string>
#include <string_view>

namespace Error {

// One finding of a search. Unlike the console's Scrutor::Finding, whose
// Message is the kind's name, Message here is the text of the finding's
// source line: the kind is that of the list that holds the finding.
struct Finding {
    std::string Path; // the file current when the finding arrived
    int Line = 0;     // 0: the whole file
    int Column = 0;   // Scrutor::No_Column: none
    std::string Message; // the source line with its blanks reduced

    bool operator==(const Finding& Other) const
    {
        return Path == Other.Path && Line == Other.Line && Column == Other.Column && Message == Other.Message;
    }
};

struct Finding_Traits : Generic_List::Default_Traits<Finding> {
    static constexpr const char* Name = "ERROR.REPORT_LIST";
};
using Report_List = Generic_List::Item<Finding, Finding_Traits>;

// The page on which Reset makes the tree.
void Set_Page(Gui::Tab_Page* Page);

// Start-up and every Search: makes the tree the first time, then empties
// the tree, the lists and the counts; the current file is "Unknown file".
void Reset();

// The sink operations.
void Set_Current_File(std::string_view File);
void Add_Defect(Scrutor::Defect_Kind Kind, int Line, int Column, std::string_view Text);
void Add_Style_Violation(Scrutor::Style_Kind Kind, int Line, int Column, std::string_view Text);
void Note_Style_Command();

// The store as the engine's findings sink.
Scrutor::Findings_Sink& Sink();

// Puts the findings that the tree does not show yet into it, in one batch;
// nothing when there are none. The search job calls it with each progress
// and at the end of a search.
void Show_Findings();

// Findings of the search so far.
int Total_Count();

// The tree's double-click action: opens the finding that Data refers to in
// the editor at its line and column; nothing for items without a finding
// and for a finding whose file does not exist. The log says why a file
// could not be opened.
void Open_In_Editor(int Data);

// The arguments that start the editor at Line and Column (column 1 when
// the finding has none): "-XMovAbs(L,C)" when the product version begins
// with "CodeWright", otherwise "/L/C".
std::string Editor_Arguments(int Line, int Column, const std::string& Product_Version);

// The "List Unchecked Style" switch. Install puts its item into the Options
// popup when the current section holds its value (the section "Options" is
// current); Save writes it when it exists or is on.
void Install_Unchecked_Style(Gui::Popup Options_Popup);
void Save_Unchecked_Style();
bool Unchecked_Style_Item_Exists();
bool Unchecked_Style();

// "Null Pointer", "Line Too Long".
std::string Defect_Title(Scrutor::Defect_Kind Kind);
std::string Style_Title(Scrutor::Style_Kind Kind);

// S without blanks at both ends and with every run of blanks made one.
std::string Reduce_Blanks(std::string_view S);

// For the tests: the state at program start (no tree, no switch item).
void Reset_Package_State();

// Read access to the lists for the reports: hold a Reading while using them.
class Reading {
public:
    Reading();
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    const Report_List& Defects(Scrutor::Defect_Kind Kind) const;
    const Report_List& Styles(Scrutor::Style_Kind Kind) const;
    int Style_Total() const;
    int Total_Count() const;

private:
    std::unique_lock<std::mutex> Hold;
};

} // namespace Error
