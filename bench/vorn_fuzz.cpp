// A libFuzzer target: the fuzzer's bytes become a source file that the
// console's main procedure checks, the way `vorn FILE SEARCH_PATH` does
// (unit analysis, then the check of a body with its specification or of a
// file alone, with the embedded-SQL switch for an .adq file).
//
// The first byte chooses the file: its low two bits the extension (.adb,
// .ads, .ada, .adq), bit 2 a specification. With bit 3 the file is checked
// the way the windowed program's search checks it instead: unused marks
// reported, bit 4 admits the implementation-defined attributes, bit 5 starts
// from the TORVANE style rather than the console's; its findings are checked
// for a sane position. With it, the bytes after the
// first "\n@@SPEC@@\n" are the specification, written in the same folder as
// the unit named after the first "body" of the file (a guess good enough to
// make pairs). The rest of the bytes is the file.
//
// A run fails on a crash, a sanitizer report, an exception that escapes the
// main procedure, an exit status other than 0 or 1, or a line the console
// never writes.
//
// Build with clang, apart from the normal build (see README.md, Fuzzing).

#include "console/vorn.hpp"

#include "console/findings_store.hpp"
#include "engine/check_driver.hpp"
#include "engine/initialise.hpp"
#include "unit_analysis/spec_search.hpp"
#include "unit_analysis/torvane_unit.hpp"

#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string Folder;

void Write(const std::string& Name, std::string_view Bytes)
{
    std::FILE* F = std::fopen(Name.c_str(), "wb");
    if (!F) std::abort();
    if (!Bytes.empty() && std::fwrite(Bytes.data(), 1, Bytes.size(), F) != Bytes.size()) std::abort();
    std::fclose(F);
}

// The unit of the first "body" in Text: its name in lower case with every
// "." made "-", the stem of its specification's file; "unit" when none.
std::string Body_Unit(std::string_view Text)
{
    std::string Lower(Text);
    for (char& C : Lower) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    const std::size_t At = Lower.find("body");
    if (At == std::string::npos) return "unit";
    std::size_t I = At + 4;
    while (I < Lower.size() && (Lower[I] == ' ' || Lower[I] == '\t' || Lower[I] == '\n' || Lower[I] == '\r')) ++I;
    std::string Name;
    while (I < Lower.size() && Name.size() < 64 &&
           (std::isalnum(static_cast<unsigned char>(Lower[I])) || Lower[I] == '_' || Lower[I] == '.')) {
        Name += Lower[I] == '.' ? '-' : Lower[I];
        ++I;
    }
    return Name.empty() ? "unit" : Name;
}

bool Is_Console_Line(std::string_view Line)
{
    if (Line.find('\n') != std::string_view::npos) return false;
    return Line == "VORN completed successfully." || Line.substr(0, 6) == "VORN \"" || Line.substr(0, 6) == "VORN: ";
}

// A finding at a line before the first or a column before the first.
void Check_Position(int Line, int Column)
{
    if (Line < 0 || (Column != Scrutor::No_Column && Column < 1)) {
        std::fprintf(stderr, "finding at %d/%d\n", Line, Column);
        std::abort();
    }
}

class Checking_Sink final : public Scrutor::Findings_Sink {
public:
    void Set_Current_File(std::string_view) override {}
    void Add_Defect(Scrutor::Defect_Kind, int Line, int Column, std::string_view) override
    {
        Check_Position(Line, Column);
    }
    void Add_Style_Violation(Scrutor::Style_Kind, int Line, int Column, std::string_view) override
    {
        Check_Position(Line, Column);
    }
    void Note_Style_Command() override {}
};

// The check of the windowed program's search, without its front end.
void Windowed_Check(const std::string& File, bool Gnat_Extensions, bool Torvane)
{
    static Checking_Sink Sink;
    Torvane_Unit::Analyse(File, Folder);
    const bool Is_Adq = Torvane_Unit::Is_Adq_File(File);
    Scrutor::Check_Switches Switches;
    Switches.Gnat_Extensions = Gnat_Extensions;
    Switches.Report_Marks = true;
    Switches.Is_Adq = Is_Adq;
    Switches.Options = Torvane ? Ada95::TORVANE : Scrutor::Console_Options();
    Switches.Subunits = &Torvane_Unit::Stub_Subunits();
    Scrutor::Start(0, Sink);
    if (Torvane_Unit::Planned_Check() != Torvane_Unit::Check_Plan::With_Specification)
        Scrutor::Check_File(File, Torvane_Unit::Irregular_Specification_Names(), Switches);
    else
        Scrutor::Check_Pair(Torvane_Unit::Specification_File(), File, Torvane_Unit::Irregular_Specification_Names(),
                            Torvane_Unit::Irregular_Implementation_Names(), Switches);
}

// The folder goes with the process, at its normal end (every job of a run
// of many ends so). After a crash or a timeout it stays, with the input.
void Remove_Folder()
{
    std::error_code Failure;
    std::filesystem::remove_all(Folder, Failure);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char Template[] = "/tmp/vorn_fuzz_XXXXXX";
    if (!mkdtemp(Template)) std::abort();
    Folder = Template;
    std::atexit(Remove_Folder);
    // No registry of the user's: no log.
    setenv("HOME", Folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", Folder.c_str(), 1);
    Torvane_Unit::Initialise();
    Scrutor::Initialise();
    Vorn::Initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size == 0) return 0;
    static const char* const Extensions[] = {".adb", ".ads", ".ada", ".adq"};
    const unsigned Flags = Data[0];
    std::string_view Text(reinterpret_cast<const char*>(Data + 1), Size - 1);
    std::string_view Spec;
    const bool With_Spec = (Flags & 4) != 0;
    if (With_Spec) {
        constexpr std::string_view Separator = "\n@@SPEC@@\n";
        const std::size_t At = Text.find(Separator);
        if (At != std::string_view::npos) {
            Spec = Text.substr(At + Separator.size());
            Text = Text.substr(0, At);
        }
    }
    const std::string File = Folder + "/" + Body_Unit(Text) + Extensions[Flags & 3];
    const std::string Spec_File = Folder + "/" + Body_Unit(Text) + ".ads";
    const bool Spec_Written = With_Spec && Spec_File != File;
    Write(File, Text);
    if (Spec_Written) Write(Spec_File, Spec);

    if (Flags & 8) {
        Windowed_Check(File, (Flags & 16) != 0, (Flags & 32) != 0);
        unlink(File.c_str());
        if (Spec_Written) unlink(Spec_File.c_str());
        return 0;
    }
    const int Status = Vorn::Main_Procedure({File, Folder}, [](std::string_view Line) {
        if (!Is_Console_Line(Line)) {
            std::fprintf(stderr, "not a console line: %.*s\n", static_cast<int>(Line.size()), Line.data());
            std::abort();
        }
    });
    if (Status != 0 && Status != 1) std::abort();

    unlink(File.c_str());
    if (Spec_Written) unlink(Spec_File.c_str());
    return 0;
}
