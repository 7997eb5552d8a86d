#include "engine/comment_commands.hpp"

#include "engine/engine_state.hpp"
#include "engine/instances.hpp"
#include "foundation/enum_rows.hpp"
#include "parser/kernel_tables.hpp"

#include <array>

namespace Scrutor::Vorn {

namespace {

using K = Comment_Keyword;

// Marks no defect: the keywords from STYLE on, which are not suppression
// keywords (an internal error cannot be silenced).
constexpr Defect_Kind No_Mark = Defect_Kind::INTERNAL_ERROR;

// Each keyword's image and the defect that the marks of a suppression
// keyword silence.
struct Keyword_Row {
    Comment_Keyword Key;
    const char* Image;
    Defect_Kind Marked;
};
constexpr Keyword_Row Keywords[] = {
    {K::KEYWORD_CNR, "KEYWORD_CNR", Defect_Kind::CODE_NOT_REACHABLE},
    {K::KEYWORD_ENR, "KEYWORD_ENR", Defect_Kind::EXCEPTION_NOT_RAISED},
    {K::KEYWORD_IOR, "KEYWORD_IOR", Defect_Kind::ILLOGICAL_OPERATOR_RENAME},
    {K::KEYWORD_NSC, "KEYWORD_NSC", Defect_Kind::NON_SHORT_CIRCUIT},
    {K::KEYWORD_NP, "KEYWORD_NP", Defect_Kind::NULL_POINTER},
    {K::KEYWORD_REC, "KEYWORD_REC", Defect_Kind::RECURSIVE_ENTRY_CALL},
    {K::KEYWORD_UD, "KEYWORD_UD", Defect_Kind::UNUSED_DECLARATION},
    {K::KEYWORD_UU, "KEYWORD_UU", Defect_Kind::UNUSED_UNIT},
    {K::KEYWORD_WG, "KEYWORD_WG", Defect_Kind::WRONG_GRANULARITY},
    {K::KEYWORD_STYLE, "KEYWORD_STYLE", No_Mark},
    {K::KEYWORD_NONE, "KEYWORD_NONE", No_Mark},
    {K::KEYWORD_TORVANE, "KEYWORD_TORVANE", No_Mark},
    {K::KEYWORD_TORVANE_95, "KEYWORD_TORVANE_95", No_Mark},
    {K::KEYWORD_OSSORY, "KEYWORD_OSSORY", No_Mark},
};
static_assert(Enum_Rows::In_Order(Keywords, Comment_Keyword_Count), "one row per keyword, in its order");

// The suppression keywords are those before STYLE, each marking a defect.
constexpr int Suppression_Keyword_Count = static_cast<int>(K::KEYWORD_STYLE);
constexpr bool Only_Suppression_Keywords_Mark()
{
    for (int k = 0; k < Comment_Keyword_Count; ++k)
        if ((Keywords[k].Marked != No_Mark) != (k < Suppression_Keyword_Count)) return false;
    return true;
}
static_assert(Only_Suppression_Keywords_Mark(), "each keyword before STYLE, and no other, marks a defect");

// Every defect that the checks report can be silenced, by exactly one
// keyword; an internal error and a syntax error cannot.
constexpr bool Each_Reported_Defect_Has_One_Keyword()
{
    for (int d = 0; d < Defect_Kind_Count; ++d) {
        const auto kind = static_cast<Defect_Kind>(d);
        int keywords = 0;
        for (const Keyword_Row& row : Keywords)
            if (row.Marked == kind) ++keywords;
        const bool silenced = kind != Defect_Kind::INTERNAL_ERROR && kind != Defect_Kind::SYNTAX_ERROR;
        if (silenced && keywords != 1) return false;
        if (!silenced && kind != No_Mark && keywords != 0) return false;
    }
    return true;
}
static_assert(Each_Reported_Defect_Has_One_Keyword(), "one suppression keyword per reported defect kind");

constexpr Enum_Rows::Row<Comment_Symbol, const char*> Symbol_Images[] = {
    {Comment_Symbol::Comma, ","},
    {Comment_Symbol::Colon, ":"},
};
static_assert(Enum_Rows::In_Order(Symbol_Images, Comment_Symbol_Count), "one text per symbol, in its order");

// The tokenizer's tables of the images above.
constexpr auto Keyword_Texts = Ada95::Kernel_Texts(Keywords, &Keyword_Row::Image);
constexpr auto Symbol_Texts = Ada95::Kernel_Texts(Symbol_Images);
constexpr auto Fixed_Tables = Ada95::Make_Kernel_Tables<Keyword_Texts, Symbol_Texts>();
constexpr Text_Parser::Tables Fixed_View = Fixed_Tables.View();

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
        for (int k = 0; k < Suppression_Keyword_Count; ++k) {
            if (Cmd.Accept_Keyword(static_cast<Comment_Keyword>(k))) {
                marks.Append(Mark{Keywords[k].Marked, s.Marks_Of, s.Line_Count});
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

const char* Image(Comment_Keyword Keyword) { return Enum_Rows::Row_Of(Keywords, Keyword).Image; }

std::string_view Keyword_Text(Defect_Kind Kind)
{
    constexpr std::string_view Prefix = "KEYWORD_";
    for (int k = 0; k < Suppression_Keyword_Count; ++k)
        if (Keywords[k].Marked == Kind) return std::string_view(Keywords[k].Image).substr(Prefix.size());
    return {};
}

const char* Symbol_Image(Comment_Symbol Symbol) { return Enum_Rows::Row_Of(Symbol_Images, Symbol).Data; }

const Text_Parser::Tables& Comment_Kernel_Tables() { return Fixed_View; }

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
