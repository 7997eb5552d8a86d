#include "engine/engine_state.hpp"

namespace Scrutor::Vorn {

Engine_State& State()
{
    static Engine_State state;
    return state;
}

} // namespace Scrutor::Vorn
