/*
 * Keeps one position in the stubs of the file being parsed: a File_Guard points it at that file's
 * uses and puts the former position back when it goes, so guards nest, and Next_Stub moves it on
 * by one.
 */
#include "engine/subunit_uses.hpp"

#include <climits>

namespace Scrutor {

namespace {

void Add_Counts(std::unordered_map<std::string, int>& Into, const std::unordered_map<std::string, int>& From)
{
    for (const auto& [Name, Count] : From) {
        int& Total = Into[Name];
        // The room left is compared before adding, so that the sum does not overflow: 2147483647
        // merged with 1 stays 2147483647.
        Total = Total > INT_MAX - Count ? INT_MAX : Total + Count;
    }
}

// The stubs of the file being parsed.
struct Stub_State {
    const Subunit_Uses* Uses = nullptr;
    std::size_t Next = 0;
};

Stub_State& The_State()
{
    // Never destroyed: the program's end has nothing of it to release.
    static Stub_State& state = *new Stub_State;
    return state;
}

} // namespace

void Subunit_Names::Merge(const Subunit_Names& Other)
{
    Add_Counts(Objects, Other.Objects);
    Add_Counts(Types, Other.Types);
    Add_Counts(Exceptions, Other.Exceptions);
    References.insert(Other.References.begin(), Other.References.end());
}

namespace Vorn::Subunits {

File_Guard::File_Guard(const Subunit_Uses* Uses) : Saved_Uses(The_State().Uses), Saved_Next(The_State().Next)
{
    The_State().Uses = Uses;
    The_State().Next = 0;
}

File_Guard::~File_Guard()
{
    The_State().Uses = Saved_Uses;
    The_State().Next = Saved_Next;
}

const Subunit_Names* Next_Stub()
{
    Stub_State& s = The_State();
    // The position advances even without uses or past the last stub, where the answer is null.
    const std::size_t Stub = s.Next++;
    return s.Uses == nullptr ? nullptr : s.Uses->Of_Stub(Stub);
}

} // namespace Vorn::Subunits

} // namespace Scrutor
