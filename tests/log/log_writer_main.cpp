// Starts the log and writes one record for each argument.

#include "foundation/log.hpp"

int main(int Argument_Count, char** Arguments)
{
    Log::Start(false);
    for (int I = 1; I < Argument_Count; ++I) Log::Put(Arguments[I]);
    return 0;
}
