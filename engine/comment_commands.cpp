#include "engine/comment_commands.hpp"

#include "engine/engine_state.hpp"
#include "engine/instances.hpp"

namespace Scrutor::Vorn {

namespace {

const char* const Keyword_Images[] = {
    "KEYWORD_CNR", "KEYWORD_ENR",   "KEYWORD_IOR",     "KEYWORD_NSC",        "KEYWORD_NP",
    "KEYWORD_REC", "KEYWORD_UD",    "KEYWORD_UU",      "KEYWORD_WG",         "KEYWORD_STYLE",
    "KEYWORD_NONE", "KEYWORD_TORVANE", "KEYWORD_TORVANE_95", "KEYWORD_OSSORY",
};
static_assert(sizeof Keyword_Images / sizeof *Keyword_Images == Comment_Keyword_Count);
static_assert(static_cast<int>(Comment_Keyword::KEYWORD_OSSORY) + 1 == Comment_Keyword_Count);

const char* const Symbol_Images[] = {",", ":"};
static_assert(sizeof Symbol_Images / sizeof *Symbol_Images == Comment_Symbol_Count);

// The defect each suppression keyword marks, by the keyword's position.
constexpr Defect_Kind Marked_Kind[] = {
    Defect_Kind::CODE_NOT_REACHABLE,        // CNR
    Defect_Kind::EXCEPTION_NOT_RAISED,      // ENR
    Defect_Kind::ILLOGICAL_OPERATOR_RENAME, // IOR
    Defect_Kind::NON_SHORT_CIRCUIT,         // NSC
    Defect_Kind::NULL_POINTER,              // NP
    Defect_Kind::RECURSIVE_ENTRY_CALL,      // REC
    Defect_Kind::UNUSED_DECLARATION,        // UD
    Defect_Kind::UNUSED_UNIT,               // UU
    Defect_Kind::WRONG_GRANULARITY,         // WG
};
static_assert(sizeof Marked_Kind / sizeof *Marked_Kind == static_cast<int>(Comment_Keyword::KEYWORD_STYLE));

// STYLE ":" name, after STYLE: installs the named preset.
void Style_Command(Comment_Parser& Cmd)
{
    if (!Cmd.Accept_Symbol(Comment_Symbol::Colon)) return;
    const Ada95::Style_Options* preset;
    if (Cmd.Accept_Keyword(Comment_Keyword::KEYWORD_TORVANE)) preset = &Ada95::TORVANE;
    else if (Cmd.Accept_Keyword(Comment_Keyword::KEYWORD_TORVANE_95)) preset = &Ada95::TORVANE_95;
    else if (Cmd.Accept_Keyword(Comment_Keyword::KEYWORD_NONE)) preset = &Ada95::Default_Style;
    else if (Cmd.Accept_Keyword(Comment_Keyword::KEYWORD_OSSORY)) preset = &Ada95::OSSORY;
    else return;
    Engine_State& s = State();
    s.Current_Style = *preset;
    s.Style_Command_Seen = true;
    A95().Set_Parser_Style(s.Current_Style);
}

// keyword { "," keyword } ":" reason: the marks reach the file's list all
// together or not at all.
void Suppression_Command(Comment_Parser& Cmd)
{
    if (Cmd.At_End()) return;
    Engine_State& s = State();
    Mark_List marks;
    for (;;) {
        for (int k = 0; k < static_cast<int>(Comment_Keyword::KEYWORD_STYLE); ++k) {
            if (Cmd.Accept_Keyword(static_cast<Comment_Keyword>(k))) {
                marks.Append(Mark{Marked_Kind[k], s.Line_Count});
                break;
            }
        }
        if (Cmd.Accept_Symbol(Comment_Symbol::Colon)) {
            Mark_List::Splice(marks, s.Mark_List_Of_File, true);
            return;
        }
        if (!Cmd.Accept_Symbol(Comment_Symbol::Comma) || Cmd.At_End()) return;
    }
}

} // namespace

const char* Image(Comment_Keyword Keyword) { return Keyword_Images[static_cast<int>(Keyword)]; }
const char* Symbol_Image(Comment_Symbol Symbol) { return Symbol_Images[static_cast<int>(Symbol)]; }

void Process_Comment_Command(std::string_view Text)
{
    try {
        Comment_Parser& cmd = Cmd();
        cmd.Set_Line(Text);
        if (State().Style_Checks && cmd.Accept_Keyword(Comment_Keyword::KEYWORD_STYLE)) Style_Command(cmd);
        else Suppression_Command(cmd);
    } catch (...) {
        // A command that cannot be read has no effect.
    }
}

} // namespace Scrutor::Vorn
