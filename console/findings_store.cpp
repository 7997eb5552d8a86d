/*
 * Queues findings between the engine, which adds them through a sink, and the console, which takes
 * them out one at a time. All functions share one state for the whole process. The file set last
 * is stamped on each finding added after it, so Set_Current_File has to come before the adds.
 * Next_Error fills the slot that the four accessors read.
 */
#include "console/findings_store.hpp"

#include "foundation/strings.hpp"

namespace Scrutor {

namespace {

// The console's package state.
struct Store_State {
    Error_List Errors;
    std::string Current_File;
    Finding Current_Error;
};

Store_State& Store()
{
    static Store_State state;
    return state;
}

void Append(const char* Image, int Line, int Column)
{
    Store_State& s = Store();
    s.Errors.Append(Finding{s.Current_File, Strings::Image_To_Title(Image), Line, Column});
}

} // namespace

void Set_Current_File(std::string_view File) { Store().Current_File.assign(File); }

void Add_Defect(Defect_Kind Kind, int Line, int Column, std::string_view /*Text*/)
{
    Append(Image(Kind), Line, Column);
}

void Add_Style_Violation(Style_Kind Kind, int Line, int Column, std::string_view /*Text*/)
{
    if (Kind == Style_Kind::NO_STYLE_CHECKS) return;
    Append(Image(Kind), Line, Column);
}

void Note_Style_Command() {}

Findings_Sink& Console_Sink()
{
    static Function_Sink<Set_Current_File, Add_Defect, Add_Style_Violation, Note_Style_Command> sink;
    return sink;
}

bool Next_Error()
{
    Store_State& s = Store();
    if (s.Errors.Is_Empty()) return false;
    // Copied before the removal, because the accessors return references into Current_Error; their
    // values change with the next successful call.
    s.Current_Error = s.Errors.First();
    s.Errors.Remove_First();
    return true;
}

const std::string& Error_File() { return Store().Current_Error.File; }
int Error_Line() { return Store().Current_Error.Line; }
int Error_Column() { return Store().Current_Error.Column; }
const std::string& Error_Text() { return Store().Current_Error.Message; }

Ada95::Style_Options Console_Options()
{
    Ada95::Style_Options options = Ada95::NONE;
    for (int K = 0; K < Style_Kind_Count; ++K) {
        const auto Kind = static_cast<Style_Kind>(K);
        if (Console_Default(Kind)) Set_Style_Rule(options, Kind, true, Ada95::NONE);
    }
    return options;
}

} // namespace Scrutor
