// The console program's memory on large and odd sources: a file of 4 GB
// that is mostly unwritten (a sparse file of NULs without a line end), as
// the file to check and as its specification, a source that grows while it
// is read, a long line after a large part of code, a large legal source,
// every kind of line end and a byte-order mark. Each run gives its usual
// lines and holds no more than a bounded amount of memory however large its
// file: the source is read in pieces and only up to the size it had when
// it was opened.

#include "foundation/testing/test_support.hpp"
#include "tests/console/program_runner.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using End_To_End::Finding_Line;

// The sanitizers' own memory is part of the process's, so that the bound
// holds only for a build without them; their runs are slower, so the large
// files are smaller there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool Bounds_Checked = false;
constexpr std::size_t Megabytes = 1;
#else
constexpr bool Bounds_Checked = true;
constexpr std::size_t Megabytes = 12;
#endif

// How much the writer appends at most to a file that grows.
constexpr std::uint64_t Growth = std::uint64_t{Megabytes} << 24;

// Far above what a run holds (under 2 MB), far below what a run that held
// its file whole would need for the large files (twice their size).
constexpr long Bound_Kb = 16 * 1024;

// Far more than any of these runs takes, far less than a hung one.
constexpr int Time_Limit = 30;

constexpr std::uint64_t Sparse_Size = std::uint64_t{4} << 30;

// A procedure of Count "null;" statements, with Middle between them and its end.
std::string Procedure(const std::string& Name, std::size_t Count, const std::string& Middle = "")
{
    std::string Text = "procedure " + Name + " is\nbegin\n";
    Text.reserve(Count * 9 + Middle.size() + 64);
    for (std::size_t I = 0; I < Count; ++I) Text += "   null;\n";
    return Text + Middle + "end " + Name + ";\n";
}

// Statements of about Megabytes MB.
const std::size_t Many = Megabytes * 1024 * 1024 / 9;

struct Memory_Case {
    const char* What;
    std::string Folder; // the current folder of the run, in the fixture
    std::string File;
    std::vector<std::string> Expected;
    bool Grows = false; // a writer appends to File while the program runs
};

class Vorn_Memory : public ::testing::Test {
protected:
    // Head, then NULs up to Sparse_Size that take no room on the disk.
    bool Write_Sparse(const std::string& Name, const std::string& Head) const
    {
        Test_Support::Write_File(Scratch / Name, Head);
        const int Fd = ::open(Test_Support::Native(Scratch / Name).c_str(), O_WRONLY);
        const bool Done = Fd >= 0 && ::ftruncate(Fd, static_cast<off_t>(Sparse_Size)) == 0;
        if (Fd >= 0) ::close(Fd);
        return Done;
    }

    Test_Support::Scratch_Folder Scratch;
};

TEST_F(Vorn_Memory, Bounded_By_A_Line_Whatever_The_File)
{
    for (const char* Folder : {"sparse", "pair", "grow", "long", "legal", "ends", "mark"})
        fs::create_directories(Scratch.Native_Path(Folder));
    const std::string Head = "procedure S is\nbegin\n   null;\nend S;\n";
    if (!Write_Sparse("sparse\\s.adb", Head) || !Write_Sparse("pair\\s.ads", Head))
        GTEST_SKIP() << "the file system of " << Scratch.Path() << " makes no file of 4 GB";
    Test_Support::Write_File(Scratch / "pair\\s.adb", "package body S is\nend S;\n");
    // Blank lines follow, as the writer appends more of them.
    Test_Support::Write_File(Scratch / "grow\\g.adb", Procedure("G", Many / 4) + std::string(4096, '\n'));
    Test_Support::Write_File(Scratch / "long\\l.adb", Procedure("L", Many, std::string(1 << 20, 'x') + "\n"));
    Test_Support::Write_File(Scratch / "legal\\big.adb", Procedure("Big", Many));
    // LF, CR LF, a CR of its own (a control character, read as a blank)
    // and a last line without a line end.
    Test_Support::Write_File(Scratch / "ends\\e.adb", "procedure E is\r\n"
                                                       "begin\n"
                                                       "   goto E;\r\n"
                                                       "\r   goto E;\n"
                                                       "   null;\r   goto E;\r\r\n"
                                                       "end E;");
    Test_Support::Write_File(Scratch / "mark\\m.adb",
                             "\xEF\xBB\xBFprocedure M is\r\nbegin\r\n   goto M;\r\nend M;\r\n");

    const int Long_Line = static_cast<int>(Many + 3);
    const std::vector<Memory_Case> Cases = {
        {"a sparse file of 4 GB", "sparse", "s.adb", {Finding_Line("s.adb", 5, 400, "Line Too Long")}},
        {"a sparse file of 4 GB as the specification", "pair", "s.adb",
         {Finding_Line("s.ads", 5, 400, "Line Too Long")}},
        {"a file that grows while it is read", "grow", "g.adb", {"VORN completed successfully."}, true},
        {"a long line after a large part", "long", "l.adb", {Finding_Line("l.adb", Long_Line, 400, "Line Too Long")}},
        {"a large legal source", "legal", "big.adb", {"VORN completed successfully."}},
        {"every line end",
         "ends",
         "e.adb",
         {Finding_Line("e.adb", 3, 4, "No Goto Statements"), Finding_Line("e.adb", 4, 5, "No Goto Statements"),
          Finding_Line("e.adb", 5, 13, "No Goto Statements")}},
        {"a byte-order mark", "mark", "m.adb", {Finding_Line("m.adb", 3, 4, "No Goto Statements")}},
    };
    for (const Memory_Case& C : Cases) {
        // The writer appends blank lines as fast as it can until the run
        // ends (or the file has grown by 192 MB): a reader that followed it
        // would hold a hundred megabytes or more.
        std::atomic<bool> Run_Ended{false};
        std::thread Writer;
        if (C.Grows) {
            Writer = std::thread([&] {
                const int Fd = ::open(Scratch.Native_Path(C.Folder + "/" + C.File).c_str(), O_WRONLY | O_APPEND);
                if (Fd < 0) return;
                std::string Blank_Lines;
                while (Blank_Lines.size() < 64 * 1024) Blank_Lines += std::string(63, ' ') + "\n";
                for (std::uint64_t Written = 0; !Run_Ended && Written < Growth;
                     Written += Blank_Lines.size())
                    if (::write(Fd, Blank_Lines.data(), Blank_Lines.size()) < 0) break;
                ::close(Fd);
            });
        }
        const End_To_End::Run_Result R = End_To_End::Run_Program(
            VORN_PROGRAM, {C.File, ""}, Scratch.Native_Path(C.Folder).string(),
            {{"OSSORY_REGISTRY_CURRENT_USER", (Scratch.Native_Path() / "none.reg").string()},
             {"OSSORY_REGISTRY_LOCAL_MACHINE", (Scratch.Native_Path() / "none.reg").string()}},
            Time_Limit);
        Run_Ended = true;
        if (Writer.joinable()) Writer.join();
        std::string Expected;
        for (const std::string& Line : C.Expected) Expected += Line + "\n";
        EXPECT_FALSE(R.Timed_Out) << C.What;
        EXPECT_EQ(R.Output, Expected) << C.What;
        EXPECT_EQ(R.Errors, "") << C.What;
        EXPECT_EQ(R.Status, 1 - static_cast<int>(C.Expected[0] == "VORN completed successfully.")) << C.What;
        if (Bounds_Checked) {
            EXPECT_LE(R.Peak_Memory_Kb, Bound_Kb) << C.What;
        }
        EXPECT_GT(R.Peak_Memory_Kb, 0) << C.What;
    }
}

} // namespace
