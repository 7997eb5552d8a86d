// The word tables of the engine's Ada parsers (and of unit analysis'): the
// standard word lists, constant tables made when the program is built.

#include "engine/instances.hpp"

namespace Scrutor::Vorn {

const Ada95::Word_Lists& Word_Tables()
{
    // Every parser instance consults them where they are.
    return Ada95::Standard_Word_Lists();
}

} // namespace Scrutor::Vorn
