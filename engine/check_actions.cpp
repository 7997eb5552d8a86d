// The actions of the checks parser that feed the defect checks: each reads
// the event's data through the parser's accessors and hands it on.

#include "engine/code_not_reachable.hpp"
#include "engine/declarations.hpp"
#include "engine/granularity.hpp"
#include "engine/instances.hpp"
#include "engine/non_short_circuit.hpp"
#include "engine/null_pointer.hpp"
#include "engine/recursive_entry_call.hpp"
#include "engine/subunit_uses.hpp"
#include "engine/units.hpp"

namespace Scrutor::Vorn {

namespace {

// The token accepted last: the identifier being declared or referenced.
Token_Place Token_Of(Checks_Parser& P)
{
    // The place travels with the name because a finding may come long after the token, as an
    // unused declaration does, and still has to show where the name stood.
    return {P.Token_Text(), P.Token_Line(), P.Token_Column(), P.Token_Line_Text()};
}

} // namespace

void Checks_Actions::At_Statement(Checks_Parser& P) { Code_Not_Reachable::At_Statement(P.Statement_Event()); }

void Checks_Actions::Statements_Scope(Checks_Parser& P)
{
    Code_Not_Reachable::Exempt_Statements([&] { P.Statements_Continuation(); });
}

void Checks_Actions::At_If(Checks_Parser& P) { Null_Pointer::At_If(P.If_Event()); }
// A parse that Stop ends inside a condition does not reach End_Condition;
// Non_Short_Circuit::Start_File keeps what is left over from the next file.
void Checks_Actions::Start_Condition(Checks_Parser&) { Non_Short_Circuit::Start_Condition(); }
void Checks_Actions::End_Condition(Checks_Parser&) { Non_Short_Circuit::End_Condition(); }
void Checks_Actions::At_Operand(Checks_Parser& P) { Non_Short_Circuit::At_Operand(P.Operand_Name()); }
// The qualifier is needed: inside this member a plain At_And_Then would name the member itself.
// Vorn here is the enclosing Scrutor::Vorn, not the console's ::Vorn.
void Checks_Actions::At_And_Then(Checks_Parser&) { Vorn::At_And_Then(); }
void Checks_Actions::At_Or_Else(Checks_Parser&) { Vorn::At_Or_Else(); }
// Ada evaluates both operands of a plain "and", so in "X /= null and X.all = 1" the null test does
// not protect X.all, as it would with "and then".
void Checks_Actions::At_And(Checks_Parser&) { Non_Short_Circuit::At_And(); }
void Checks_Actions::At_Or(Checks_Parser&) { Non_Short_Circuit::At_Or(); }
void Checks_Actions::At_Relation(Checks_Parser& P) { Vorn::At_Relation(P.Token_Text()); }
void Checks_Actions::At_Equal_Null(Checks_Parser& P) { Vorn::At_Equal_Null(P.Hook_Name()); }
void Checks_Actions::At_Not_Equal_Null(Checks_Parser& P) { Vorn::At_Not_Equal_Null(P.Hook_Name()); }
void Checks_Actions::At_Access(Checks_Parser& P) { Vorn::At_Access(P.Hook_Name()); }
void Checks_Actions::At_Name_Reference(Checks_Parser& P) { Null_Pointer::At_Name_Reference(P.Hook_Name()); }
void Checks_Actions::Open_Parenthesis(Checks_Parser&) { Non_Short_Circuit::Open_Parenthesis(); }
void Checks_Actions::Close_Parenthesis(Checks_Parser&) { Non_Short_Circuit::Close_Parenthesis(); }

// The Granularity actions hand over no data; what they tell the check is which event came, and in
// what order.
void Checks_Actions::Granularity_Enter(Checks_Parser&) { Granularity::Enter(); }
void Checks_Actions::Granularity_Leave(Checks_Parser&) { Granularity::Leave(); }
void Checks_Actions::Granularity_Check(Checks_Parser&) { Granularity::Check(); }
void Checks_Actions::Other_Content(Checks_Parser&) { Granularity::Other_Content(); }
void Checks_Actions::At_Adding_Operator(Checks_Parser&) { Granularity::At_Adding_Operator(); }
void Checks_Actions::At_Multiplying_Operator(Checks_Parser&) { Granularity::At_Multiplying_Operator(); }
void Checks_Actions::At_Size_Attribute(Checks_Parser&) { Granularity::At_Size_Attribute(); }

void Checks_Actions::At_Call(Checks_Parser& P)
{
    // Calls and entry declarations pass through the same accessors and the same conversion, so
    // that the two can be compared. The parameter names go along because Ada lets entries of one
    // name differ in their parameters.
    Recursive_Entry_Call::At_Call(P.Entry_Name(), Recursive_Entry_Call::Parameter_Names::Of(P.Entry_Parameter_Names()));
}
void Checks_Actions::At_Entry_Declaration(Checks_Parser& P)
{
    Recursive_Entry_Call::At_Entry(P.Entry_Name(), Recursive_Entry_Call::Parameter_Names::Of(P.Entry_Parameter_Names()));
}
void Checks_Actions::At_Statements(Checks_Parser&) { Recursive_Entry_Call::At_Statements(); }

void Checks_Actions::Declare_Name(Checks_Parser& P) { Declarations::Declare_Name(Token_Of(P)); }
void Checks_Actions::Declare_Loop_Parameter(Checks_Parser& P) { Declarations::Declare_Loop_Parameter(Token_Of(P)); }
void Checks_Actions::Declare_Type(Checks_Parser& P) { Declarations::Declare_Type(Token_Of(P)); }
void Checks_Actions::At_Declaration(Checks_Parser& P) { Declarations::At_Declaration(P.Declaration_Class()); }
// A use is passed without its place: an unused name is reported where it was declared, so the text
// is enough here.
void Checks_Actions::Use_Name(Checks_Parser& P) { Declarations::Use_Name(P.Last_Name()); }
void Checks_Actions::Use_Object(Checks_Parser& P) { Declarations::Use_Object(P.Token_Text()); }
void Checks_Actions::Use_Exception(Checks_Parser& P) { Declarations::Use_Exception(P.Last_Name()); }
void Checks_Actions::At_Pragma(Checks_Parser& P) { Declarations::At_Pragma(P.Last_Name()); }

void Checks_Actions::Block_Scope(Checks_Parser& P)
{
    // The block is parsed inside the call to In_Scope, so the names it declares belong to that
    // scope, and nested scopes follow the nesting of the C++ calls.
    Declarations::In_Scope([&] { P.Block_Continuation(); });
}
void Checks_Actions::Entry_Body_Scope(Checks_Parser& P)
{
    Declarations::In_Scope([&] { P.Entry_Body_Continuation(); });
}
void Checks_Actions::Loop_Scope(Checks_Parser& P)
{
    Declarations::In_Scope([&] { P.Loop_Parameter_Continuation(); });
}
void Checks_Actions::Package_Body_Scope(Checks_Parser& P)
{
    Declarations::In_Scope([&] { P.Package_Body_Continuation(); });
}
void Checks_Actions::Subprogram_Body_Scope(Checks_Parser& P)
{
    Declarations::In_Scope([&] { P.Subprogram_Body_Continuation(); });
}
void Checks_Actions::Task_Body_Scope(Checks_Parser& P)
{
    // Task bodies, like private parts below, have their own entry into Declarations; sending them
    // through In_Scope would hide from it which construct was opened.
    Declarations::In_Task_Body_Scope([&] { P.Task_Body_Continuation(); });
}
void Checks_Actions::Private_Part_Scope(Checks_Parser& P)
{
    Declarations::In_Private_Part([&] { P.Private_Part_Continuation(); });
}

void Checks_Actions::At_Body_Stub(Checks_Parser& P)
{
    // Next_Stub is not told which stub is meant, so stubs and uses are matched by order alone.
    // Call it once per stub, in source order, or later stubs get the uses of another.
    if (const Subunit_Names* Uses = Subunits::Next_Stub()) {
        // Both checks need the uses: a local declaration or a with'ed unit may be used in the
        // subunit alone and would otherwise look unused.
        Declarations::At_Subunit(*Uses);
        Units::At_Subunit(*Uses);
    } else {
        // Here nothing is known of what the subunit uses, so the checks learn only that a stub
        // stands here, and Units also its name.
        Declarations::At_Body_Stub();
        Units::At_Body_Stub(P.Opened_Name());
    }
}

void Checks_Actions::Add_Declared_Unit(Checks_Parser& P) { Units::Add_Declared_Unit(Token_Of(P)); }
void Checks_Actions::Add_With_Unit(Checks_Parser& P) { Units::Add_With_Unit(Token_Of(P)); }
void Checks_Actions::Add_Reference(Checks_Parser& P) { Units::Add_Reference(P.Token_Text()); }

} // namespace Scrutor::Vorn
