// The windowed tests' readers and writers of the test product's settings.

#include "windowed/testing/test_support.hpp"

#include "foundation/windows_registry.hpp"

#include <cstdint>

namespace Windowed_Test {

namespace Registry = Windows::Registry;

namespace {

std::string Path_Of(const std::string& Section)
{
    // An empty Section yields the product key itself without a trailing backslash, while "Search"
    // yields Software\Ossory\Marlock Tests\Search.
    return Product_Key + (Section.empty() ? "" : "\\" + Section);
}

Registry::Root_Key Key_Of(Root R) { return R == Root::Current_User ? Registry::Root_Key::Current_User : Registry::Root_Key::Local_Machine; }

// Runs Work on the key of Section below R, then makes the key that was
// current before current again, so that the settings code under test does
// not notice.
template <class Work>
auto On_Key(Root R, const std::string& Section, bool Create, Work&& Do)
{
    // Declared before Back, so it is destroyed after it: the old key is current again before Hold
    // ends.
    Registry::Guard Hold;
    const Registry::Root_Key Old_Root = Registry::Current_Root();
    const std::u16string Old_Key = Registry::Current_Key_Name();
    struct Restore {
        Registry::Root_Key Root;
        std::u16string Key;
        // The root comes first because the key name is opened below it. A key that cannot be
        // reopened is ignored, since an exception leaving a destructor would end the program.
        ~Restore()
        {
            Registry::Set_Root(Root);
            try {
                Registry::Open_Key_Wide(Key);
            } catch (...) {
            }
        }
    } Back{Old_Root, Old_Key};
    Registry::Set_Root(Key_Of(R));
    bool Open = true;
    try {
        // Readers pass Create as false, so asking for a value does not bring its key into being.
        if (Create) Registry::Create_Key(Path_Of(Section));
        else Registry::Open_Key(Path_Of(Section));
    } catch (...) {
        Open = false;
    }
    // Back restores the old key after Do has returned, and also when Do throws.
    return Do(Open);
}

} // namespace

bool Has_Value(Root R, const std::string& Section, const std::string& Name)
{
    return On_Key(R, Section, false, [&](bool Open) { return Open && Registry::Value_Kind(Name) != 0; });
}

std::string String_Value(Root R, const std::string& Section, const std::string& Name)
{
    return On_Key(R, Section, false, [&](bool Open) {
        try {
            return Open ? Registry::Get_Whole_String(Name) : std::string();
        } catch (...) {
            return std::string();
        }
    });
}

// Gives -1 when the key cannot be opened or the read throws; a stored 0xFFFFFFFF reads as -1 too.
int Dword_Value(Root R, const std::string& Section, const std::string& Name)
{
    return On_Key(R, Section, false, [&](bool Open) {
        try {
            return Open ? static_cast<int>(Registry::Get_Dword(Name)) : -1;
        } catch (...) {
            return -1;
        }
    });
}

void Put_String(Root R, const std::string& Section, const std::string& Name, const std::string& Value)
{
    On_Key(R, Section, true, [&](bool) {
        Registry::Set_String(Name, Value);
        return 0;
    });
}

void Put_Dword(Root R, const std::string& Section, const std::string& Name, int Value)
{
    On_Key(R, Section, true, [&](bool) {
        // A negative number wraps to its unsigned form: -1 is written as 0xFFFFFFFF, which
        // Dword_Value turns back into -1.
        Registry::Set_Dword(Name, static_cast<std::uint32_t>(Value));
        return 0;
    });
}

} // namespace Windowed_Test
