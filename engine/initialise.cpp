/*
 * Sets both styles in the engine state to NONE before Create_Instances builds the parsers.
 */
#include "engine/initialise.hpp"

#include "engine/engine_state.hpp"
#include "engine/instances.hpp"

namespace Scrutor {

void Initialise()
{
    Vorn::Engine_State& s = Vorn::State();
    s.Current_Style = Ada95::NONE;
    s.File_Style = Ada95::NONE;
    Vorn::Create_Instances();
}

} // namespace Scrutor
