#pragma once
// Helpers of the windowed program's tests: scratch folders with source
// files, and a fresh registry for the test product "Marlock Tests" (on Linux
// the two roots are files in a scratch folder; on Windows the product's
// keys are emptied under both roots).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Windowed_Test {

// The product name of the test program's version block.
inline const std::string Product = "Marlock Tests";

// A folder of its own for one test, removed with everything in it. Names
// inside it are joined with a backslash, as the program joins them.
class Scratch_Folder {
public:
    Scratch_Folder();
    ~Scratch_Folder();
    Scratch_Folder(const Scratch_Folder&) = delete;
    Scratch_Folder& operator=(const Scratch_Folder&) = delete;

    const std::string& Path() const { return Folder; }
    std::string operator/(const std::string& Name) const { return Folder + "\\" + Name; }

    // Writes Lines (each ended by CR LF) to Name below the folder, making
    // the folders on the way; returns the file's name.
    std::string Write(const std::string& Name, const std::vector<std::string>& Lines) const;
    void Make_Read_Only(const std::string& Name) const;

private:
    std::string Folder;
};

std::filesystem::path Native(const std::string& Name);
std::string Read_File(const std::string& Name);

// Empties the test product's settings under both roots and selects
// HKEY_CURRENT_USER; on Linux both roots become empty files.
void Fresh_Registry();

// Reads a value below Software\Ossory\Marlock Tests\<Section> of Root
// without the settings code: its text ("" when absent), or its number.
enum class Root { Current_User, Local_Machine };
bool Has_Value(Root R, const std::string& Section, const std::string& Name);
std::string String_Value(Root R, const std::string& Section, const std::string& Name);
int Dword_Value(Root R, const std::string& Section, const std::string& Name);
void Put_String(Root R, const std::string& Section, const std::string& Name, const std::string& Value);
void Put_Dword(Root R, const std::string& Section, const std::string& Name, int Value);

} // namespace Windowed_Test
