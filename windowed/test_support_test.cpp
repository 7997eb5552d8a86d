// The helpers of test_support.hpp common to both targets.

#include "windowed/test_support.hpp"

#include "foundation/windows_registry.hpp"

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>

namespace Windowed_Test {

namespace Registry = Windows::Registry;

// Turns a name joined with backslashes into one the file system understands: on Linux
// "/tmp/t\src\a.adb" becomes "/tmp/t/src/a.adb". The other helpers pass their names through here
// before touching a file.
std::filesystem::path Native(const std::string& Name)
{
#ifdef _WIN32
    return std::filesystem::path(Name);
#else
    std::string Slashed = Name;
    for (char& Ch : Slashed)
        if (Ch == '\\') Ch = '/';
    return std::filesystem::path(Slashed);
#endif
}

// The random number keeps test programs running side by side apart, and the atomic count keeps
// folders within one program apart, also when threads create them.
Scratch_Folder::Scratch_Folder()
{
    static std::atomic<int> Count{0};
    std::random_device Seed;
    const std::filesystem::path P = std::filesystem::temp_directory_path() /
        ("marlock-test-" + std::to_string(Seed()) + "-" + std::to_string(Count++));
    std::filesystem::create_directories(P);
    Folder = P.string();
}

// Uses the error_code forms for changing permissions and for removal, so that a file that will not
// go leaves a remnant instead of an exception leaving the destructor.
Scratch_Folder::~Scratch_Folder()
{
    std::error_code Ignored;
    // Read-only files must be writable again before they can go (Windows).
    for (auto& E : std::filesystem::recursive_directory_iterator(Native(Folder), Ignored))
        std::filesystem::permissions(E.path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, Ignored);
    std::filesystem::remove_all(Native(Folder), Ignored);
}

// Binary mode keeps the line ends exact on both systems; in text mode Windows would turn CR LF
// into CR CR LF. The lines "a" and "b" give six bytes, and no lines give an empty file. An
// existing file is replaced.
std::string Scratch_Folder::Write(const std::string& Name, const std::vector<std::string>& Lines) const
{
    const std::string Full = *this / Name;
    std::filesystem::create_directories(Native(Full).parent_path());
    std::ofstream Out(Native(Full), std::ios::binary | std::ios::trunc);
    for (const std::string& L : Lines) Out << L << "\r\n";
    return Full;
}

// Takes the write permission from owner, group and others alike; the destructor gives the owner's
// back.
void Scratch_Folder::Make_Read_Only(const std::string& Name) const
{
    std::filesystem::permissions(Native(*this / Name),
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
}

// Returns the bytes unchanged, CR included. A file that cannot be opened gives "", just as an
// empty one does.
std::string Read_File(const std::string& Name)
{
    std::ifstream In(Native(Name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

namespace {

// The product key comes without a trailing backslash here, unlike Settings::Key_Path (""): ""
// gives "Software\Ossory\Marlock Tests", "Options" gives "Software\Ossory\Marlock Tests\Options".
std::string Path_Of(const std::string& Section)
{
    return "Software\\Ossory\\" + Product + (Section.empty() ? "" : "\\" + Section);
}

Registry::Root_Key Key_Of(Root R) { return R == Root::Current_User ? Registry::Root_Key::Current_User : Registry::Root_Key::Local_Machine; }

// Runs Work on the key of Section below R, then makes the key that was
// current before current again, so that the settings code under test does
// not notice.
template <class Work>
auto On_Key(Root R, const std::string& Section, bool Create, Work&& Do)
{
    // Declared before Back and so destroyed after it: the registry stays held until the old key is
    // current again.
    Registry::Guard Hold;
    const Registry::Root_Key Old_Root = Registry::Current_Root();
    const std::u16string Old_Key = Registry::Current_Key_Name();
    // Restoring in a destructor covers the exits by exception too, for instance when storing a
    // value in Do throws.
    struct Restore {
        Registry::Root_Key Root;
        std::u16string Key;
        ~Restore()
        {
            // Root first, since the key name is only meaningful below the root it was taken from.
            Registry::Set_Root(Root);
            // The old key may be gone or may never have been opened; an exception leaving this
            // destructor would end the program.
            try {
                Registry::Open_Key_Wide(Key);
            } catch (...) {
            }
        }
    } Back{Old_Root, Old_Key};
    Registry::Set_Root(Key_Of(R));
    bool Open = true;
    try {
        if (Create) Registry::Create_Key(Path_Of(Section));
        else Registry::Open_Key(Path_Of(Section));
    } catch (...) {
        // A key that is missing is an answer, not an error: Do learns of it through its argument.
        Open = false;
    }
    return Do(Open);
}

} // namespace

// Create is false in the reading helpers, so that looking for a value does not make the key it
// would lie in.
bool Has_Value(Root R, const std::string& Section, const std::string& Name)
{
    return On_Key(R, Section, false, [&](bool Open) { return Open && Registry::Value_Kind(Name) != 0; });
}

// Gives "" for a missing key, a missing value, a failed read and a stored empty text; Has_Value
// tells the stored one apart.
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

// Gives -1 when there is nothing to read. A stored 0xFFFFFFFF also comes back as -1, so a test for
// that number needs Has_Value as well.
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
        // Negative numbers keep their bits: -1 is stored as 0xFFFFFFFF, which Dword_Value turns
        // back into -1.
        Registry::Set_Dword(Name, static_cast<std::uint32_t>(Value));
        return 0;
    });
}

} // namespace Windowed_Test
