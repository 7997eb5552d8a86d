#include "windowed/settings.hpp"

#include "foundation/unsigned.hpp"
#include "foundation/windows.hpp"

#include <optional>

namespace Settings {

namespace Registry = Windows::Registry;
using Registry::Root_Key;

namespace {

struct State {
    int Company_Selector = 1;
    std::string Product_Key;
    std::string Current_Path;
    // Whether the current section's key is open. When it is not, the
    // registry's current key is some other key (or the root), which must
    // never receive the section's values.
    bool Section_Open = false;
    std::optional<bool> Machine_Wide;
};

State& The_State()
{
    static State* S = new State; // also used by the program's last acts
    return *S;
}

Root_Key Home_Root() { return Machine_Wide() ? Root_Key::Local_Machine : Root_Key::Current_User; }

// The path as the registry takes it: without the "\" that ends the
// product key's path.
std::string Registry_Path(const std::string& Path)
{
    std::string P = Path;
    while (!P.empty() && P.back() == '\\') P.pop_back();
    return P;
}

// Makes Root current and opens the current section's path below it.
void Open_Section_In(Root_Key Root)
{
    State& S = The_State();
    Registry::Set_Root(Root);
    S.Section_Open = false;
    try {
        Registry::Open_Key(Registry_Path(S.Current_Path));
        S.Section_Open = true;
    } catch (const Registry::Key_Not_Found&) {
    }
}

template <class Value, class Reader>
bool Read_Here(const std::string& Name, Value& Result, Reader&& Read)
{
    if (!The_State().Section_Open) return false;
    try {
        Result = Read(Name);
        return true;
    } catch (const Registry::Entry_Not_Found&) {
    } catch (const Registry::Wrong_Type&) {
    } catch (const Registry::Overflow&) {
    }
    return false;
}

// Step 1 and 2 of the readers: the current key, then for an interactive
// user the machine-wide key; false when the value is in neither.
template <class Value, class Reader>
bool Read_Anywhere(const std::string& Name, Value& Result, Reader&& Read)
{
    if (Read_Here(Name, Result, Read)) return true;
    if (Machine_Wide()) return false;
    Open_Section_In(Root_Key::Local_Machine);
    const bool Found = Read_Here(Name, Result, Read);
    Open_Section_In(Root_Key::Current_User);
    return Found;
}

void Require_Open()
{
    if (!The_State().Section_Open) throw Registry::Entry_Creation_Failure();
}

} // namespace

std::string Company_Name(int Selector) { return Selector == 0 ? "Velmar" : "Ossory"; }

void Initialize(int Selector, const std::string& Product)
{
    Guard Hold;
    State& S = The_State();
    S.Company_Selector = Selector;
    S.Product_Key = Product + "\\";
    Set_Section("");
}

bool Machine_Wide()
{
    State& S = The_State();
    Guard Hold;
    if (!S.Machine_Wide) S.Machine_Wide = Windows::Is_Non_Interactive();
    return *S.Machine_Wide;
}

void Set_Machine_Wide(bool Value)
{
    Guard Hold;
    The_State().Machine_Wide = Value;
}

std::string Key_Path(const std::string& Section)
{
    Guard Hold;
    const State& S = The_State();
    return "Software\\" + Company_Name(S.Company_Selector) + "\\" + S.Product_Key + Section;
}

const std::string& Current_Path() { return The_State().Current_Path; }

void Set_Section(const std::string& Section)
{
    Guard Hold;
    State& S = The_State();
    S.Current_Path = Key_Path(Section);
    Registry::Set_Root(Home_Root());
    try {
        Registry::Create_Key(Registry_Path(S.Current_Path));
    } catch (const Registry::Key_Creation_Failure&) {
    }
    Open_Section_In(Home_Root());
}

std::string Read_String(const std::string& Name, const std::string& Default)
{
    Guard Hold;
    std::string Value;
    if (Read_Anywhere(Name, Value, [](const std::string& N) { return Registry::Get_Whole_String(N); }))
        return Value;
    Write_String(Name, Default);
    return Default;
}

int Read_Integer(const std::string& Name, int Default)
{
    Guard Hold;
    std::uint32_t Value = 0;
    if (Read_Anywhere(Name, Value, [](const std::string& N) { return Registry::Get_Dword(N); }))
        return Unsigned::To_Integer_32(Value);
    Write_Dword(Name, Default);
    return Default;
}

void Write_String(const std::string& Name, const std::string& Value)
{
    Guard Hold;
    Require_Open();
    Registry::Set_String(Name, Value);
}

void Write_Dword(const std::string& Name, int Value)
{
    Guard Hold;
    Require_Open();
    Registry::Set_Dword(Name, Unsigned::To_Unsigned_32(Value));
}

bool Value_Exists(const std::string& Name)
{
    Guard Hold;
    return The_State().Section_Open && Registry::Value_Kind(Name) != 0;
}

} // namespace Settings
