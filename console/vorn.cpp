/*
 * Turns the command-line arguments into one check, its output lines and an exit status. The file's
 * name and existence are tested first; then unit analysis runs, and its plan decides whether the
 * file is checked alone, with its specification or not at all. Analyse has to run before the plan,
 * the irregular names and the specification's name are asked for, since those calls name no file.
 * Findings are fetched one by one at the end, after the check has returned.
 */
#include "console/vorn.hpp"

#include "console/findings_store.hpp"
#include "engine/finding_kinds.hpp"
#include "foundation/log.hpp"
#include "foundation/text.hpp"
#include "foundation/windows_files.hpp"
#include "unit_analysis/spec_search.hpp"
#include "unit_analysis/torvane_unit.hpp"

namespace Vorn {

void Initialise() { Log::Start(false); }

void Log_Irregular_Names(const std::string& Kind, const Text::List& Names)
{
    for (const std::string& Name : Names) Log::Put("Irregular " + Kind + " Name => " + Name);
}

int Main_Procedure(const std::vector<std::string>& Arguments,
                   const std::function<void(std::string_view)>& Write_Line)
{
    // Starts true so that a branch that only writes a message ends with status 1; a branch that
    // runs a check clears it, and a single finding sets it again.
    bool Failed = true;
    if (Arguments.size() < 2) {
        Write_Line("VORN: Parameter missing!");
        return 1;
    }
    const std::string& File = Arguments[0];
    const std::string& Search_Path = Arguments[1];
    // Names go to standard output, as to the log, printable.
    const std::string Shown = Text::Printable(File);

    // The extension is tested before the file is looked for, so a name without one gets this
    // message even when no such file exists.
    if (Torvane_Unit::File_Extension(File).empty()) {
        Write_Line("VORN: Missing file extension for " + Shown);
    } else if (!Windows::Files::File_Exists(File, false)) {
        Write_Line("VORN: File \"" + Shown + "\" not found!");
    } else if (!Torvane_Unit::Is_Ada_Source(File)) {
        Write_Line("VORN: Unknown file extension for " + Shown);
    } else {
        Torvane_Unit::Analyse(File, Search_Path);
        const bool Is_Adq = Torvane_Unit::Is_Adq_File(File);
        switch (Torvane_Unit::Planned_Check()) {
        case Torvane_Unit::Check_Plan::Alone:
        case Torvane_Unit::Check_Plan::Specification_Not_Needed: {
            const Text::List Names = Torvane_Unit::Irregular_Specification_Names();
            Log_Irregular_Names("Specification", Names);
            Failed = false;
            Scrutor::Console_Check_Single(File, Names, Is_Adq, &Torvane_Unit::Stub_Subunits());
            break;
        }
        case Torvane_Unit::Check_Plan::Specification_Missing:
            Write_Line("VORN: Specification for \"" + Shown + "\" not found!");
            break;
        case Torvane_Unit::Check_Plan::With_Specification: {
            const std::string Spec = Torvane_Unit::Specification_File();
            const Text::List Spec_Names = Torvane_Unit::Irregular_Specification_Names();
            const Text::List Impl_Names = Torvane_Unit::Irregular_Implementation_Names();
            Log_Irregular_Names("Specification", Spec_Names);
            Log_Irregular_Names("Implementation", Impl_Names);
            Failed = false;
            // The embedded-SQL switch of the body holds for both files.
            Scrutor::Console_Check_Pair(Spec, File, Spec_Names, Impl_Names, Is_Adq, &Torvane_Unit::Stub_Subunits());
            break;
        }
        }
    }

    // The findings in the order the check added them.
    while (Scrutor::Next_Error()) {
        Write_Line("VORN \"" + Text::Printable(Scrutor::Error_File()) + "/" + Position_Image(Scrutor::Error_Line()) + "/" +
                   Position_Image(Scrutor::Error_Column()) + "\" " + Scrutor::Error_Text());
        Failed = true;
    }
    if (Failed) return 1;
    Write_Line("VORN completed successfully.");
    return 0;
}

} // namespace Vorn
