#pragma once
// The engine's parser instances: the checks parser A95, the preparation
// parser A95_Prepare and the comment-command tokenizer Cmd, and the actions
// bound to each. Scrutor::Initialise creates A95 and Cmd; A95_Prepare is
// created on its first use.

#include "engine/comment_commands.hpp"
#include "parser/ada95_parser.hpp"
#include "parser/keyword_parser.hpp"

#include <string>
#include <string_view>

namespace Scrutor::Vorn {

struct Checks_Actions;
struct Prepare_Actions;
using Checks_Parser = Ada95::Ada95_Parser<Checks_Actions>;
using Prepare_Parser = Ada95::Ada95_Parser<Prepare_Actions>;

// The actions of the checks parser. Events that no check uses stay the
// empty ones of Null_Actions. The actions of the defect checks are defined
// in check_actions.cpp.
struct Checks_Actions : Ada95::Null_Actions {
    void Read_Source_Line(Checks_Parser& P, int Max, std::string_view Quotes, std::string_view& Line,
                          int& Line_Number);
    void Report_Problem(Checks_Parser& P);

    // Unreachable code.
    void At_Statement(Checks_Parser& P);
    void Statements_Scope(Checks_Parser& P);
    // Null pointers, non-short-circuit expressions, granularity.
    void At_If(Checks_Parser& P);
    void Start_Condition(Checks_Parser& P);
    void End_Condition(Checks_Parser& P);
    void At_Operand(Checks_Parser& P);
    void At_And_Then(Checks_Parser& P);
    void At_Or_Else(Checks_Parser& P);
    void At_And(Checks_Parser& P);
    void At_Or(Checks_Parser& P);
    void At_Relation(Checks_Parser& P);
    void At_Equal_Null(Checks_Parser& P);
    void At_Not_Equal_Null(Checks_Parser& P);
    void At_Access(Checks_Parser& P);
    void At_Name_Reference(Checks_Parser& P);
    void Open_Parenthesis(Checks_Parser& P);
    void Close_Parenthesis(Checks_Parser& P);
    void Granularity_Enter(Checks_Parser& P);
    void Granularity_Leave(Checks_Parser& P);
    void Granularity_Check(Checks_Parser& P);
    void Other_Content(Checks_Parser& P);
    void At_Adding_Operator(Checks_Parser& P);
    void At_Multiplying_Operator(Checks_Parser& P);
    void At_Size_Attribute(Checks_Parser& P);
    // Recursive entry calls.
    void At_Call(Checks_Parser& P);
    void At_Entry_Declaration(Checks_Parser& P);
    void At_Statements(Checks_Parser& P);
    // Declarations and their scopes.
    void Declare_Name(Checks_Parser& P);
    void Declare_Loop_Parameter(Checks_Parser& P);
    void Declare_Type(Checks_Parser& P);
    void At_Declaration(Checks_Parser& P);
    void Private_Part_Scope(Checks_Parser& P);
    void Use_Name(Checks_Parser& P);
    void Use_Object(Checks_Parser& P);
    void Use_Exception(Checks_Parser& P);
    void At_Pragma(Checks_Parser& P);
    void Block_Scope(Checks_Parser& P);
    void Entry_Body_Scope(Checks_Parser& P);
    void Loop_Scope(Checks_Parser& P);
    void Package_Body_Scope(Checks_Parser& P);
    void Subprogram_Body_Scope(Checks_Parser& P);
    void Task_Body_Scope(Checks_Parser& P);
    void At_Body_Stub(Checks_Parser& P);
    // Units.
    void Add_Declared_Unit(Checks_Parser& P);
    void Add_With_Unit(Checks_Parser& P);
    void Add_Reference(Checks_Parser& P);
};

// The actions of the preparation parser: the line reader, no problems, the
// box default of a formal subprogram; its scope actions only call their
// continuations.
struct Prepare_Actions : Ada95::Null_Actions {
    void Read_Source_Line(Prepare_Parser& P, int Max, std::string_view Quotes, std::string_view& Line,
                          int& Line_Number);
    void Report_Problem(Prepare_Parser& P);
    void At_Box_Default(Prepare_Parser& P);
};

Checks_Parser& A95();
Prepare_Parser& A95_Prepare();

// What the comment-command tokenizer knows of its words.
struct Comment_Words {
    using Keyword = Comment_Keyword;
    using Symbol = Comment_Symbol;
    static constexpr int Keyword_Count = Comment_Keyword_Count;
    static constexpr int Symbol_Count = Comment_Symbol_Count;
    static constexpr int Line_Limit = 255;
    static constexpr bool Latin_1 = false;
    static std::string_view Keyword_Image(Keyword K) { return Image(K); }
    static std::string_view Symbol_Image(Symbol S) { return Vorn::Symbol_Image(S); }
    static const Text_Parser::Tables& Kernel_Tables() { return Comment_Kernel_Tables(); }
};

// The comment-command tokenizer: its line source delivers nothing, so its
// input is exactly the text set into it.
using Comment_Parser = Ada95::Keyword_Parser<Comment_Words>;

Comment_Parser& Cmd();

// Creates A95 and Cmd anew and drops A95_Prepare, which its next use
// creates anew (by Scrutor::Initialise).
void Create_Instances();

// The word lists of an Ada parser instance (constant tables).
const Ada95::Word_Lists& Word_Tables();

} // namespace Scrutor::Vorn

// The two parsers are compiled once, in instances.cpp.
extern template class Ada95::Ada95_Parser<Scrutor::Vorn::Checks_Actions>;
extern template class Ada95::Ada95_Parser<Scrutor::Vorn::Prepare_Actions>;
