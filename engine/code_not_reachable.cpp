#include "engine/code_not_reachable.hpp"

#include "engine/reporting.hpp"

namespace Scrutor::Vorn::Code_Not_Reachable {

namespace {

struct Flags {
    // A statement at this point of the current sequence can be reached.
    bool Reachable = true;
    // A return statement at this point can be reached (a raise leaves it).
    bool Return_Reachable = true;
};

Flags& The_Flags()
{
    static Flags flags;
    return flags;
}

constexpr std::uint8_t Label_Event = 12;
constexpr std::uint8_t Exit_Event = 8;
constexpr std::uint8_t Raise_Event = 16;
constexpr std::uint8_t Return_Event = 18;

} // namespace

void At_Statement(std::uint8_t Event)
{
    Flags& f = The_Flags();
    // Each unreachable stretch is reported once, at its first statement.
    if (Event == Label_Event) {
        f.Reachable = true;
        f.Return_Reachable = true;
    } else if (Event == Return_Event) {
        if (!f.Return_Reachable) {
            f.Return_Reachable = true;
            Report_Defect_Here(Defect_Kind::CODE_NOT_REACHABLE);
        }
    } else if (!f.Reachable) {
        f.Reachable = true;
        Report_Defect_Here(Defect_Kind::CODE_NOT_REACHABLE);
    }

    if (Event == Raise_Event) {
        f.Reachable = false;
    } else if (Event == Exit_Event || Event == Return_Event) {
        f.Reachable = false;
        f.Return_Reachable = false;
    }
}

Sequence_Guard::Sequence_Guard()
{
    Flags& f = The_Flags();
    Saved_Reachable = f.Reachable;
    Saved_Return_Reachable = f.Return_Reachable;
    f.Reachable = true;
    f.Return_Reachable = true;
}

Sequence_Guard::~Sequence_Guard()
{
    Flags& f = The_Flags();
    f.Reachable = Saved_Reachable;
    f.Return_Reachable = Saved_Return_Reachable;
}

} // namespace Scrutor::Vorn::Code_Not_Reachable
