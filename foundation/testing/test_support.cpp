// The platform-independent part of the test helpers.

#include "foundation/testing/test_support.hpp"

#include "foundation/windows_registry_system.hpp"

#include <atomic>
#include <stdexcept>

namespace Test_Support {

Scratch_Folder::Scratch_Folder()
{
    // Counts across all folders of the process; being atomic, it hands two threads different
    // numbers.
    static std::atomic<int> Serial{0};
    const std::string Head = "scrutor-test-" + std::to_string(Process_Id()) + "-";
    std::filesystem::path Base = std::filesystem::temp_directory_path();
    // A folder left behind by an earlier process of the same id is passed over.
    for (int Attempt = 0; Attempt < 1000; ++Attempt) {
        std::filesystem::path Candidate = Base / (Head + std::to_string(Serial++));
        // False means that the folder already exists, and the next number is tried; other failures
        // throw.
        if (std::filesystem::create_directory(Candidate)) {
            Folder = Candidate.string();
            return;
        }
    }
    throw std::runtime_error("no scratch folder");
}

Scratch_Folder::~Scratch_Folder()
{
    std::error_code Ignored;
    // Read-only files would stay behind on Windows.
    for (auto& Entry : std::filesystem::recursive_directory_iterator(Folder, Ignored))
        std::filesystem::permissions(Entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, Ignored);
    // A failure here leaves the folder behind and goes unreported, since an exception leaving a
    // destructor would end the program.
    std::filesystem::remove_all(Folder, Ignored);
}

std::string Scratch_Folder::Write(const std::string& Name, const std::vector<std::string>& Lines) const
{
    // The joined name has a backslash; Write_File passes it through Native, which turns it into a
    // slash outside Windows.
    const std::string Full = *this / Name;
    std::string Bytes;
    for (const std::string& Line : Lines) Bytes += Line + "\r\n";
    Write_File(Full, Bytes);
    return Full;
}

void Write_Bytes(const std::filesystem::path& Path, std::string_view Bytes)
{
    if (Path.has_parent_path()) {
        std::error_code Ignored;
        // A failure here is not lost: the file cannot be opened then, and the check at the end
        // throws.
        std::filesystem::create_directories(Path.parent_path(), Ignored);
    }
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    // Closing flushes the buffer, so a write that fails this late is still seen by the check
    // below.
    Out.close();
    // A fixture that is not there would make a test pass or fail for
    // another reason than its own.
    if (!Out) throw std::runtime_error("cannot write the test file " + Path.string());
}

void Scratch_Folder::Make_Read_Only(const std::string& Name) const
{
    // Only the write bits are removed; the read permissions stay as they were.
    std::filesystem::permissions(Native(*this / Name),
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
}

std::vector<std::string> Lines_Of(const std::string& Text)
{
    std::vector<std::string> Lines;
    std::size_t Start = 0;
    // "a\r\nb" gives "a" and "no line end: b"; an empty text gives no lines, and a text that ends
    // in CR LF gives no extra empty one.
    while (Start < Text.size()) {
        std::size_t End = Text.find("\r\n", Start);
        if (End == std::string::npos) {
            Lines.push_back("no line end: " + Text.substr(Start));
            break;
        }
        Lines.push_back(Text.substr(Start, End - Start));
        Start = End + 2;
    }
    return Lines;
}

void Set_Raw_Value(Windows::Registry::Root_Key Root, const std::string& Path, const std::string& Name,
                   std::uint32_t Type, const std::string& Data)
{
    namespace System = Windows::Registry::System;
    Windows::Registry::Guard Hold;
    System::Current Key;
    Key.Root = Root;
    // An empty Path means the root itself, which is neither created nor closed here.
    Key.Is_Root = Path.empty();
    Key.Path = System::Wide_Of(Path);
    if (!Key.Is_Root && !System::Create(Root, Path, Key.Handle)) throw std::runtime_error("cannot create " + Path);
    // The result is kept so that the key is closed before a failure is thrown.
    bool Stored = System::Set(Key, Name, Type, Data);
    if (!Key.Is_Root) System::Close(Key.Handle);
    if (!Stored) throw std::runtime_error("cannot store " + Name);
}

} // namespace Test_Support
