// The actions of the unit-analysis parser.

#include "unit_analysis/unit_state.hpp"

#include "unit_analysis/torvane_unit.hpp"

#include "parser/ada95_parser_impl.hpp"

// Turns the parser's events into changes of the one package state that State() returns. Name
// events move spellings between the collected and referenced names, with clauses fill the
// dependency list, and declarations, uses and stubs go on to the subunit reader. The scope actions
// put guards around a parser continuation, so nested events reach the state while the guards of
// their enclosing scopes are alive. Stop, thrown in Stop_Mode, leaves the parse through those same
// guards.
template class Ada95::Ada95_Parser<Torvane_Unit::Unit_Actions>;

namespace Torvane_Unit {

namespace {

// A subprogram or task body, parsed by Continue.
void Other_Body(Unit_Parser& P, void (Unit_Parser::*Continue)())
{
    Unit_State& S = State();
    Library_Units& Units = S.Units;
    // Asked before Inside is made, so that the answer is about the place where this body stands
    // and not about its own inside.
    if (Units.At_Library_Level()) Units.Other_Body_Begins();
    const Library_Units::Body_Guard Inside(Units);
    Subunit_Reader::Body_Guard Read(S.Subunits, P.Opened_Name(), P.Subunit_Parent_Name());
    (P.*Continue)();
    // Reached only when the continuation returns; an exception such as Stop skips it, and Read is
    // then destroyed without having been completed.
    Read.Completed();
}

} // namespace

void Unit_Actions::Report_Problem(Unit_Parser& P)
{
    // Unit analysis reports no problems; syntax errors end the parse quietly.
    if (P.Problem_Code() != Ada95::Parser_Problem::Bad_Identifier_Case) return;
    // Unit_Marked is not tested, so names are still collected after the mark, which outside
    // Stop_Mode has cleared the earlier ones.
    State().Collected_Names.Prepend(P.Last_Name());
}

void Unit_Actions::Declared_In_Specification(Unit_Parser& P)
{
    Unit_State& S = State();
    if (S.Unit_Marked) {
        // Declarations after the mark are not looked at; a marked
        // dependency ends at its first one.
        if (S.Stop_Mode) throw Stop();
        return;
    }
    const std::string_view Name = P.Token_Text();
    if (P.Is_Regular_Name(Name)) return;

    // Both tests are exact.
    if (!S.Collected_Names.Contains(Name) || S.Referenced_Names.Contains(Name)) return;
    S.Referenced_Names.Prepend(Name);
    S.Collected_Names.Delete(Name);
}

void Unit_Actions::At_With_Clause_Name(Unit_Parser& P) { State().Dependency_List.Append(P.Operand_Name()); }

void Unit_Actions::At_Private_Part(Unit_Parser&)
{
    if (State().Stop_Mode) throw Stop();
}

void Unit_Actions::Add_Declared_Unit(Unit_Parser& P)
{
    Unit_State& S = State();
    Library_Units& Units = S.Units;
    // The parser's Unit_Flag_2 is clear from PACKAGE BODY (or TASK BODY,
    // PROTECTED BODY) to the end of the compilation unit.
    if (Units.At_Library_Level() && !P.Unit_Flag_2()) Units.Unit_Declared_In_Body(P.Token_Text());
    // Told at every level, unlike the note above; the argument is true when the parser has a
    // parent name, as in a subunit.
    S.Subunits.Unit_Declared(!P.Subunit_Parent_Name().empty());
}

void Unit_Actions::At_Library_Package_Specification(Unit_Parser& P)
{
    State().Units.Specification_Begins(P.Opened_Name());
}

void Unit_Actions::Declare_Name(Unit_Parser& P) { State().Subunits.Declare_Name(P.Token_Text()); }
void Unit_Actions::At_Declaration(Unit_Parser& P) { State().Subunits.At_Declaration(P.Declaration_Class()); }
void Unit_Actions::Declare_Type(Unit_Parser& P) { State().Subunits.Declare_Type(P.Token_Text()); }
void Unit_Actions::Declare_Loop_Parameter(Unit_Parser& P) { State().Subunits.Declare_Loop_Parameter(P.Token_Text()); }
void Unit_Actions::Use_Object(Unit_Parser& P) { State().Subunits.Use_Object(P.Token_Text()); }
void Unit_Actions::Use_Name(Unit_Parser& P) { State().Subunits.Use_Type(P.Last_Name()); }
void Unit_Actions::Use_Exception(Unit_Parser& P) { State().Subunits.Use_Exception(P.Last_Name()); }
// The entity of a pragma Import counts as raised, as in the check.
void Unit_Actions::At_Pragma(Unit_Parser& P) { State().Subunits.Use_Exception(P.Last_Name()); }
void Unit_Actions::Add_Reference(Unit_Parser& P) { State().Subunits.Reference(P.Token_Text()); }
void Unit_Actions::At_Body_Stub(Unit_Parser& P) { State().Subunits.At_Body_Stub(P.Opened_Name()); }

void Unit_Actions::Package_Body_Scope(Unit_Parser& P)
{
    Unit_State& S = State();
    Library_Units& Units = S.Units;
    // Unlike Other_Body, this hands the name on to the library units.
    if (Units.At_Library_Level()) Units.Package_Body_Begins(P.Opened_Name());
    const Library_Units::Body_Guard Inside(Units);
    Subunit_Reader::Body_Guard Read(S.Subunits, P.Opened_Name(), P.Subunit_Parent_Name());
    P.Package_Body_Continuation();
    Read.Completed();
}

void Unit_Actions::Subprogram_Body_Scope(Unit_Parser& P) { Other_Body(P, &Unit_Parser::Subprogram_Body_Continuation); }
void Unit_Actions::Task_Body_Scope(Unit_Parser& P) { Other_Body(P, &Unit_Parser::Task_Body_Continuation); }

void Unit_Actions::Entry_Body_Scope(Unit_Parser& P)
{
    Unit_State& S = State();
    Library_Units& Units = S.Units;
    if (Units.At_Library_Level()) Units.Other_Body_Begins();
    const Library_Units::Body_Guard Inside(Units);
    // An entry body opens a region without a name, so there is nothing to complete, yet it still
    // counts as an open body for Units.
    const Subunit_Reader::Region_Guard Read(S.Subunits);
    P.Entry_Body_Continuation();
}

void Unit_Actions::Block_Scope(Unit_Parser& P)
{
    // Units is left alone: a block is no body, and the library level does not change with it.
    const Subunit_Reader::Region_Guard Read(State().Subunits);
    P.Block_Continuation();
}

void Unit_Actions::Loop_Scope(Unit_Parser& P)
{
    const Subunit_Reader::Region_Guard Read(State().Subunits);
    P.Loop_Parameter_Continuation();
}

void Unit_Actions::Private_Part_Scope(Unit_Parser& P)
{
    const Subunit_Reader::Private_Part_Guard Read(State().Subunits);
    P.Private_Part_Continuation();
}

} // namespace Torvane_Unit
