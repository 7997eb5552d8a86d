/*
 * Keeps one process-wide current root and key, and turns the status answers of the System backend
 * into values or named errors. Opening or creating builds a new key aside and installs it through
 * Make_Current, which first closes the old one; reads and writes then go to whatever key is
 * current. Each operation on that key holds the recursive lock through a Guard, so a caller can
 * hold its own Guard over a longer sequence. Backend problems collect in a separate list until
 * they are taken.
 */
#include "foundation/windows_registry.hpp"

#include "foundation/windows_registry_system.hpp"

#include <mutex>

namespace Windows::Registry {

namespace {

struct State {
    // Recursive because operations nest: Open_Current holds it while Make_Current calls
    // Close_Current_Key, which locks again.
    std::recursive_mutex Lock;
    System::Current Key; // its Root is the current root
    // Guards Problems alone, so the backend can report while an operation holds Lock, and taking
    // the list never waits for a store access. Lock is not acquired while this one is held.
    std::mutex Problems_Lock;
    std::vector<std::string> Problems;
};

// Never destroyed, so that a user of the registry among the program's
// last acts still finds it.
State& The_State()
{
    static State* S = new State;
    return *S;
}

System::Current Root_Of(Root_Key Root)
{
    System::Current Key;
    Key.Root = Root;
    return Key;
}

void Make_Current(const System::Current& Key)
{
    // Must come before the assignment, which would otherwise overwrite a handle still to be
    // closed. Callers already hold a Guard.
    Close_Current_Key();
    The_State().Key = Key;
}

// Open_Key_Wide; false when the key cannot be opened.
bool Open_Current(const std::u16string& Key_Name)
{
    Guard Hold;
    // Filled in locally, so a failed open returns with the previous key still current and open.
    System::Current Key = Root_Of(The_State().Key.Root);
    if (!Key_Name.empty()) {
        if (!System::Open(Key.Root, Key_Name, Key.Handle)) return false;
        Key.Is_Root = false;
        Key.Path = Key_Name;
    }
    Make_Current(Key);
    return true;
}

} // namespace

Guard::Guard() { The_State().Lock.lock(); }
Guard::~Guard() { The_State().Lock.unlock(); }

void Set_Root(Root_Key Root)
{
    Guard Hold;
    Make_Current(Root_Of(Root));
}

Root_Key Current_Root()
{
    Guard Hold;
    return The_State().Key.Root;
}

void Open_Key(const std::string& Key_Name) { Open_Key_Wide(System::Wide_Of(Key_Name)); }

void Open_Key_Wide(const std::u16string& Key_Name)
{
    if (!Open_Current(Key_Name)) throw Key_Not_Found();
}

bool Try_Open_Key(const std::string& Key_Name) { return Open_Current(System::Wide_Of(Key_Name)); }

void Close_Current_Key()
{
    Guard Hold;
    State& S = The_State();
    // A root has no handle of its own to close.
    if (!S.Key.Is_Root) System::Close(S.Key.Handle);
    S.Key = Root_Of(S.Key.Root);
}

std::u16string Current_Key_Name()
{
    Guard Hold;
    return The_State().Key.Is_Root ? std::u16string() : The_State().Key.Path;
}

std::uint32_t Get_Dword(const std::string& Name)
{
    Guard Hold;
    std::uint32_t Type = 0;
    std::string Data;
    // With room for 4 bytes, longer data answers More_Data, which ends as Entry_Not_Found before
    // the type is looked at.
    if (System::Query(The_State().Key, Name, 4, Type, Data) != System::Status::Success) throw Entry_Not_Found();
    if (Type != System::Type_Dword) throw Wrong_Type();
    // Shorter data is padded with zero high bytes, so the loop can index all four: the single byte
    // 05 reads as 5.
    Data.resize(4, '\0');
    std::uint32_t Value = 0;
    // The lowest byte is stored first, so bytes 78 56 34 12 give 0x12345678.
    for (int I = 3; I >= 0; --I) Value = (Value << 8) | static_cast<unsigned char>(Data[I]);
    return Value;
}

std::string Get_String(const std::string& Name)
{
    Guard Hold;
    std::uint32_t Type = 0;
    std::string Data;
    // The 250 bytes include the terminating NUL. Size is judged before type, so a long value of
    // another type raises Overflow, not Wrong_Type.
    System::Status Status = System::Query(The_State().Key, Name, 250, Type, Data);
    if (Status == System::Status::More_Data) throw Overflow();
    if (Status != System::Status::Success) throw Entry_Not_Found();
    if (Type != System::Type_String) throw Wrong_Type();
    // Data may be stored without a NUL, and only one is removed.
    if (!Data.empty() && Data.back() == '\0') Data.pop_back();
    return Data;
}

std::string Get_Whole_String(const std::string& Name)
{
    Guard Hold;
    std::uint32_t Type = 0;
    std::string Data;
    System::Status Status = System::Status::More_Data;
    // Starting from More_Data forces the first query; the room then doubles, so a 600-byte value
    // is read on the third try, at 1024.
    for (std::size_t Capacity = 256; Status == System::Status::More_Data; Capacity *= 2) {
        // Registry values are limited to far less than this; a store that
        // keeps answering "more data" is not asked for ever.
        if (Capacity > (std::size_t(1) << 30)) throw Overflow();
        Status = System::Query(The_State().Key, Name, Capacity, Type, Data);
    }
    if (Status != System::Status::Success) throw Entry_Not_Found();
    if (Type != System::Type_String) throw Wrong_Type();
    if (!Data.empty() && Data.back() == '\0') Data.pop_back();
    return Data;
}

void Create_Key(const std::string& Path)
{
    Guard Hold;
    System::Current Key = Root_Of(The_State().Key.Root);
    if (!Path.empty()) {
        if (!System::Create(Key.Root, Path, Key.Handle)) throw Key_Creation_Failure();
        Key.Is_Root = false;
        Key.Path = System::Wide_Of(Path);
    }
    Make_Current(Key);
}

void Set_Dword(const std::string& Name, std::uint32_t Value)
{
    Guard Hold;
    std::string Data(4, '\0');
    for (int I = 0; I < 4; ++I) Data[I] = static_cast<char>((Value >> (8 * I)) & 0xFF);
    if (!System::Set(The_State().Key, Name, System::Type_Dword, Data)) throw Entry_Creation_Failure();
}

void Set_String(const std::string& Name, const std::string& Value)
{
    Guard Hold;
    std::string Data = Value;
    // The NUL is part of the stored data: "abc" takes 4 bytes.
    Data += '\0';
    if (!System::Set(The_State().Key, Name, System::Type_String, Data)) throw Entry_Creation_Failure();
}

int Value_Kind(const std::string& Name)
{
    try {
        // Taken inside the try, so that even a failure to lock answers 0.
        Guard Hold;
        std::uint32_t Type = 0;
        std::string Data;
        // Capacity 0 asks for the type alone.
        if (System::Query(The_State().Key, Name, 0, Type, Data) != System::Status::Success) return 0;
        return Type == System::Type_String ? 2 : Type == System::Type_Dword ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

std::vector<std::string> Take_Problems()
{
    State& S = The_State();
    std::lock_guard<std::mutex> Hold(S.Problems_Lock);
    std::vector<std::string> Result;
    // Swapping under the lock empties the list in one step, so each problem is handed out once.
    Result.swap(S.Problems);
    return Result;
}

void System::Report_Problem(const std::string& Problem)
{
    State& S = The_State();
    std::lock_guard<std::mutex> Hold(S.Problems_Lock);
    S.Problems.push_back(Problem);
}

} // namespace Windows::Registry
