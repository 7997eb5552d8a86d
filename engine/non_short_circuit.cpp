#include "engine/non_short_circuit.hpp"

#include "engine/granularity.hpp"
#include "engine/null_pointer.hpp"
#include "engine/reporting.hpp"
#include "foundation/text.hpp"

#include <string>
#include <vector>

namespace Scrutor::Vorn::Non_Short_Circuit {

namespace {

struct Operand {
    std::string Name;
    int Depth = 0; // Paren_Depth when the operand was completed
};

// An operand kept back until it is known whether it is needed: it holds
// its slot of Operands from the moment it is first set.
struct Pending_Operand {
    bool Set = false;
    int Slot = 0;
    Operand Value;
};

constexpr int Max_Operands = 100;

struct Expression_State {
    bool Active = false;
    // Parameter, index and attribute-argument lists open since the
    // expression began.
    int Paren_Depth = 0;
    // The left side holds a relational operator other than "=".
    bool Relation_Seen = false;
    int Operand_Count = 0; // slots in use, the pending operands included
    // Slots that belong to the left side of the last plain AND or OR.
    int Left_Count = 0;
    // The last operand before the relation, and the last one after it on
    // the left side.
    Pending_Operand Relation_Operand;
    Pending_Operand Last_Left_Operand;
    // Slot N at index N - 1; the slots are made as they are first used
    // and kept for later expressions.
    std::vector<Operand> Operands;
    std::vector<std::string> Null_Names;     // "=" NULL since the last OR ELSE
    std::vector<std::string> Non_Null_Names; // "/=" NULL since the last AND THEN

    Operand& Slot(int N)
    {
        if (static_cast<size_t>(N) > Operands.size()) Operands.resize(static_cast<size_t>(N));
        return Operands[static_cast<size_t>(N - 1)];
    }

    // Sets a pending operand, taking a new slot for it when it has none.
    void Keep(Pending_Operand& Pending, std::string_view Name)
    {
        if (!Pending.Set && Operand_Count < Max_Operands) ++Operand_Count;
        if (!Pending.Set) Pending.Slot = Operand_Count;
        Pending.Set = true;
        Pending.Value.Name.assign(Name.data(), Name.size());
        Pending.Value.Depth = Paren_Depth;
    }

    // Writes a pending operand into its slot.
    void Store(Pending_Operand& Pending)
    {
        if (!Pending.Set) return;
        if (Pending.Slot >= 1) Slot(Pending.Slot) = Pending.Value;
        Pending.Set = false;
    }

    void Restart_Operands()
    {
        Operand_Count = 0;
        Left_Count = 0;
        Relation_Seen = false;
        Relation_Operand.Set = false;
        Last_Left_Operand.Set = false;
    }
};

Expression_State& The_State()
{
    // Never destroyed: the program's end has nothing of it to release.
    static Expression_State& state = *new Expression_State;
    return state;
}

} // namespace

void Start_File()
{
    // As at the start of an expression, with none open.
    Start_Condition();
    End_Condition();
}

void Start_Condition()
{
    Expression_State& s = The_State();
    s.Active = true;
    s.Paren_Depth = 0;
    s.Restart_Operands();
    s.Null_Names.clear();
    s.Non_Null_Names.clear();
}

void End_Condition() { The_State().Active = false; }

void At_Relation(std::string_view Operator)
{
    Expression_State& s = The_State();
    if (s.Active && s.Left_Count == 0 && Operator != "=") s.Relation_Seen = true;
}

void At_And() { The_State().Left_Count = The_State().Operand_Count; }
void At_Or() { The_State().Left_Count = The_State().Operand_Count; }

void At_And_Then()
{
    Expression_State& s = The_State();
    s.Restart_Operands();
    s.Non_Null_Names.clear();
}

void At_Or_Else()
{
    Expression_State& s = The_State();
    s.Restart_Operands();
    s.Null_Names.clear();
}

void Open_Parenthesis() { ++The_State().Paren_Depth; }

void Close_Parenthesis()
{
    Expression_State& s = The_State();
    if (s.Paren_Depth > 0) --s.Paren_Depth;
}

void At_Equal_Null(std::string_view Name)
{
    Expression_State& s = The_State();
    if (s.Active) s.Null_Names.emplace_back(Name);
}

void At_Not_Equal_Null(std::string_view Name)
{
    Expression_State& s = The_State();
    if (s.Active) s.Non_Null_Names.emplace_back(Name);
}

void At_Access(std::string_view Name)
{
    Expression_State& s = The_State();
    if (!s.Active) return;
    if (Null_Pointer::Any_Leads_To(s.Null_Names, Name) || Null_Pointer::Any_Leads_To(s.Non_Null_Names, Name))
        Report_Defect_Here(Defect_Kind::NON_SHORT_CIRCUIT);
}

void At_Operand(std::string_view Name)
{
    Expression_State& s = The_State();
    if (!s.Active) return;
    // Of the first operand of a chain only the name before the relation and
    // the last one of the left side are kept.
    if (!s.Relation_Seen) {
        s.Keep(s.Relation_Operand, Name);
        return;
    }
    s.Store(s.Relation_Operand);
    if (s.Left_Count == 0) {
        s.Keep(s.Last_Left_Operand, Name);
        return;
    }
    // Right of a plain AND or OR: every operand is kept and compared with
    // those of the left side.
    s.Store(s.Last_Left_Operand);
    if (s.Operand_Count < Max_Operands) {
        ++s.Operand_Count;
        s.Slot(s.Operand_Count).Name.assign(Name.data(), Name.size());
        s.Slot(s.Operand_Count).Depth = s.Paren_Depth;
    }
    const Operand& last = s.Slot(s.Operand_Count);
    for (int i = 1; i <= s.Left_Count && i <= Max_Operands; ++i) {
        const Operand& left = s.Slot(i);
        if (left.Depth == 0 && left.Depth < last.Depth && Text::Equal(left.Name, last.Name, false)) {
            Report_Defect_Here(Defect_Kind::NON_SHORT_CIRCUIT);
            return;
        }
    }
}

} // namespace Scrutor::Vorn::Non_Short_Circuit

namespace Scrutor::Vorn {

void At_And_Then()
{
    Non_Short_Circuit::At_And_Then();
    Null_Pointer::At_And_Then();
}

void At_Or_Else()
{
    Non_Short_Circuit::At_Or_Else();
    Null_Pointer::At_Or_Else();
}

void At_Relation(std::string_view Operator)
{
    Non_Short_Circuit::At_Relation(Operator);
    Granularity::At_Relation();
}

void At_Access(std::string_view Name)
{
    Non_Short_Circuit::At_Access(Name);
    Null_Pointer::At_Access(Name);
}

void At_Equal_Null(std::string_view Name)
{
    Non_Short_Circuit::At_Equal_Null(Name);
    Null_Pointer::At_Equal_Null(Name);
}

void At_Not_Equal_Null(std::string_view Name)
{
    Non_Short_Circuit::At_Not_Equal_Null(Name);
    Null_Pointer::At_Not_Equal_Null(Name);
}

} // namespace Scrutor::Vorn
