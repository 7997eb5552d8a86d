#pragma once
// The console's findings store: its answer to the engine's findings sink. It
// keeps every finding of the run in the order the engine hands them over and
// gives them back one by one, first in, first out. Beside it: the console's
// fixed check switches and the two calls that start a check with them.

#include "engine/check_driver.hpp"
#include "engine/findings_sink.hpp"
#include "engine/generic_list.hpp"
#include "foundation/text_list.hpp"
#include "parser/style_options.hpp"

#include <string>
#include <string_view>

namespace Scrutor {

// One finding as the console prints it. The windowed program's store has a
// record of the same name, Error::Finding (windowed/findings_store.hpp),
// whose Message is the finding's source line instead: the console keeps the
// kind's name here and no source text.
struct Finding {
    std::string File;
    std::string Message; // the kind's name in title case, such as "Null Pointer"
    int Line = 0;        // 0: the whole file
    int Column = 0;      // No_Column: none

    bool operator==(const Finding& Other) const
    {
        return File == Other.File && Message == Other.Message && Line == Other.Line &&
               Column == Other.Column;
    }
};

struct Finding_Traits : Generic_List::Default_Traits<Finding> {
    static constexpr const char* Name = "SCRUTOR.ERROR_LIST";
};
using Error_List = Generic_List::Item<Finding, Finding_Traits>;

// The sink operations. The source-line text of a finding is not kept, and a
// NO_STYLE_CHECKS note leaves no trace.
void Set_Current_File(std::string_view File);
void Add_Defect(Defect_Kind Kind, int Line, int Column, std::string_view Text);
void Add_Style_Violation(Style_Kind Kind, int Line, int Column, std::string_view Text);
void Note_Style_Command();

// The store as a findings sink.
Findings_Sink& Console_Sink();

// Takes the first finding out of the store; false when it is empty, and the
// finding last taken stays as it was.
bool Next_Error();
// The fields of the finding last taken.
const std::string& Error_File();
int Error_Line();
int Error_Column();
const std::string& Error_Text();

// The NONE style with the rules of the console's default kinds on
// (Console_Default): declaration overloading, variables in specifications,
// portable characters, goto statements, package use clauses and task
// exception handlers.
Ada95::Style_Options Console_Options();

// The console's switches: no implementation-defined attributes, no report
// of unused marks, style checks on, Console_Options.
inline Check_Switches Console_Switches(bool Is_Adq)
{
    Check_Switches Switches;
    Switches.Gnat_Extensions = false;
    Switches.Report_Marks = false;
    Switches.Is_Adq = Is_Adq;
    Switches.Style_Checks = true;
    Switches.Options = Console_Options();
    return Switches;
}

// Start a run and check a pair, or one file, with the console's switches;
// Subunits: what the subunits of the file's (the body's) stubs use.
// (Written here, so that the store's own object needs no parser: a program
// that only keeps findings, such as the console's tests, links without the
// parser instances.)
inline void Console_Check_Pair(const std::string& Spec, const std::string& Impl, const Text::List& Spec_Names,
                               const Text::List& Impl_Names, bool Is_Adq, const Subunit_Uses* Subunits = nullptr)
{
    Start(0, Console_Sink());
    Check_Switches Switches = Console_Switches(Is_Adq);
    Switches.Subunits = Subunits;
    Check_Pair(Spec, Impl, Spec_Names, Impl_Names, Switches);
}

inline void Console_Check_Single(const std::string& File, const Text::List& Names, bool Is_Adq,
                                 const Subunit_Uses* Subunits = nullptr)
{
    Start(0, Console_Sink());
    Check_Switches Switches = Console_Switches(Is_Adq);
    Switches.Subunits = Subunits;
    Check_File(File, Names, Switches);
}

} // namespace Scrutor
