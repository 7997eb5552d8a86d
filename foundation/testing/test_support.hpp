#pragma once
// Helpers of the tests (of the foundation and of the subsystems above it):
// scratch folders and files, and a fresh registry for each test. Tests never
// touch the user's real settings: on Linux the registry roots are files in a
// scratch folder (named by OSSORY_REGISTRY_CURRENT_USER and
// OSSORY_REGISTRY_LOCAL_MACHINE); on Windows the tests use only the keys
// that Fresh_Registry empties.

#include "foundation/windows_registry.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace Test_Support {

// The key below which registry tests keep their keys.
inline const std::string Test_Key = "Software\\Ossory Test";
// The log's key of the test program, whose product name is Foundation Tests.
inline const std::string Log_Key = "Software\\Ossory\\Foundation Tests";

// A folder of its own for one test, removed with everything in it: the
// scratch folder of every test program. Its name (in the system's folder
// for temporary files) holds the process id and a count, so that test
// programs run at the same time never share one.
class Scratch_Folder {
public:
    Scratch_Folder();
    ~Scratch_Folder();
    Scratch_Folder(const Scratch_Folder&) = delete;
    Scratch_Folder& operator=(const Scratch_Folder&) = delete;

    // The folder, and a name inside it joined with a backslash as the
    // system's callers join them.
    const std::string& Path() const { return Folder; }
    std::string operator/(const std::string& Name) const { return Folder + "\\" + Name; }
    // The folder, and a name inside it ("/" between its folders), as the
    // standard library names them on this platform.
    std::filesystem::path Native_Path() const { return std::filesystem::path(Folder); }
    std::filesystem::path Native_Path(const std::string& Name) const
    {
        return std::filesystem::path(Folder) / std::filesystem::path(Name).make_preferred();
    }

    // Writes Lines (each ended by CR LF) to Name below the folder, making
    // the folders on the way; returns the file's name.
    std::string Write(const std::string& Name, const std::vector<std::string>& Lines) const;
    void Make_Read_Only(const std::string& Name) const;

private:
    std::string Folder;
};

inline std::filesystem::path Native(const std::string& Name)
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

// Writes Bytes as they stand (no line-end translation) to the file at
// Path, making the folders on the way: how every test writes its files.
// Throws std::runtime_error when the file cannot be written.
void Write_Bytes(const std::filesystem::path& Path, std::string_view Bytes);

// The same for a name as the system's callers write it (Native).
inline void Write_File(const std::string& Name, const std::string& Bytes) { Write_Bytes(Native(Name), Bytes); }

// The bytes of the file at Path as they stand; empty when it cannot be read.
inline std::string Read_Bytes(const std::filesystem::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

// The same for a name as the system's callers write it (Native).
inline std::string Read_File(const std::string& Name) { return Read_Bytes(Native(Name)); }

inline bool Exists(const std::string& Name)
{
    std::error_code Ignored;
    return std::filesystem::exists(Native(Name), Ignored);
}

// The id of the test program's process.
unsigned long Process_Id();

// The lines of a text, each ended by CR LF; a last line without its CR LF
// comes back as "no line end: " and its text, so that a check sees it.
std::vector<std::string> Lines_Of(const std::string& Text);

// Empties Keys under both roots and makes HKEY_CURRENT_USER the current
// root. On Linux both roots become empty files in a new scratch folder. Each
// test program names only its own keys, so that test programs run at once
// under one Windows registry leave each other's keys alone.
void Fresh_Registry(const std::vector<std::string>& Keys);

// The foundation tests' fresh registry: Test_Key and Log_Key emptied, and
// on Windows the value "Ossory Test Value" of HKEY_CURRENT_USER deleted.
void Fresh_Registry();

// On Linux the files of the two roots after Fresh_Registry.
std::string Registry_File(Windows::Registry::Root_Key Root);

#ifndef _WIN32
// Makes the file at Path, which exists, one that cannot be opened for
// reading: no permissions, or, for a superuser whom permissions do not bind,
// a link in its place to a setting of the kernel that may only be written.
// False when neither makes such a file here.
bool Make_Unopenable(const std::filesystem::path& Path);
#endif

// Stores a value of any type below Root, for cases the writers of the
// module cannot make.
void Set_Raw_Value(Windows::Registry::Root_Key Root, const std::string& Path, const std::string& Name,
                   std::uint32_t Type, const std::string& Data);

} // namespace Test_Support
