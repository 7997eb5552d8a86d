#include "engine/engine_state.hpp"

namespace Scrutor::Vorn {

Engine_State& State()
{
    // Never destroyed: the program's end has nothing of it to release.
    static Engine_State& state = *new Engine_State;
    return state;
}

} // namespace Scrutor::Vorn
