#include "engine/granularity.hpp"

#include "engine/reporting.hpp"

namespace Scrutor::Vorn::Granularity {

namespace {

struct Granularity_State {
    // Open bracketed constructs.
    int Bracket_Depth = 0;
    // An operator, relation, range or choice bar since the flags were last
    // cleared.
    bool Has_Other_Content = false;
    // A Size attribute since the flags were last cleared.
    bool Has_Size_Attribute = false;
};

Granularity_State& The_State()
{
    // Never destroyed: the program's end has nothing of it to release.
    static Granularity_State& state = *new Granularity_State;
    return state;
}

// The end of an element: a bare Size in an element of the outermost
// construct is reported at the "," or ")" just accepted.
void Element_Test()
{
    Granularity_State& s = The_State();
    if (s.Bracket_Depth == 1 && !s.Has_Other_Content && s.Has_Size_Attribute) {
        s.Has_Other_Content = false;
        s.Has_Size_Attribute = false;
        Report_Defect_Here(Defect_Kind::WRONG_GRANULARITY);
    }
}

} // namespace

void Start_File() { The_State() = Granularity_State(); }

void Enter()
{
    Granularity_State& s = The_State();
    if (s.Bracket_Depth == 0) s.Has_Other_Content = false;
    s.Has_Size_Attribute = false;
    ++s.Bracket_Depth;
}

void Leave()
{
    Element_Test();
    Granularity_State& s = The_State();
    if (s.Bracket_Depth > 0) --s.Bracket_Depth;
}

void Check() { Element_Test(); }

void At_Adding_Operator() { The_State().Has_Other_Content = true; }
void At_Multiplying_Operator() { The_State().Has_Other_Content = true; }
void At_Relation() { The_State().Has_Other_Content = true; }
void Other_Content() { The_State().Has_Other_Content = true; }

void At_Size_Attribute() { The_State().Has_Size_Attribute = true; }

} // namespace Scrutor::Vorn::Granularity
