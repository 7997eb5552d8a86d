// The word tables of the engine's Ada parsers (and of unit analysis'): the
// standard word lists, built once.

#include "engine/instances.hpp"

namespace Scrutor::Vorn {

const Ada95::Word_Lists& Word_Tables()
{
    // Built once; every parser instance copies them into tables of its own.
    static const Ada95::Word_Lists Lists = Ada95::Standard_Word_Lists();
    return Lists;
}

} // namespace Scrutor::Vorn
