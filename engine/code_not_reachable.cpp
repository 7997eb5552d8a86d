#include "engine/code_not_reachable.hpp"

#include "engine/reporting.hpp"
#include "parser/event_codes.hpp"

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

} // namespace

void At_Statement(Ada95::Statement_Kind Event)
{
    using Ada95::Statement_Kind;
    Flags& f = The_Flags();
    // Each unreachable stretch is reported once, at its first statement.
    if (Event == Statement_Kind::Label) {
        f.Reachable = true;
        f.Return_Reachable = true;
    } else if (Event == Statement_Kind::Return) {
        if (!f.Return_Reachable) {
            f.Return_Reachable = true;
            Report_Defect_Here(Defect_Kind::CODE_NOT_REACHABLE);
        }
    } else if (!f.Reachable) {
        f.Reachable = true;
        Report_Defect_Here(Defect_Kind::CODE_NOT_REACHABLE);
    }

    if (Event == Statement_Kind::Raise) {
        f.Reachable = false;
    } else if (Event == Statement_Kind::Exit || Event == Statement_Kind::Return) {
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
