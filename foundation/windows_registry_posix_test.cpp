// Linux only: the registry files behind Windows.Registry.

#include "foundation/windows_registry.hpp"
#include "foundation/windows_registry_system.hpp"

#include "foundation/testing/test_support.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {

namespace Registry = Windows::Registry;
using Registry::Root_Key;
using Test_Support::Read_File;
using Test_Support::Write_File;

// Gives each test a fresh store and an empty list of problems, so that tests can compare whole
// files and exact problem counts.
class Registry_Posix : public ::testing::Test {
protected:
    void SetUp() override
    {
        Test_Support::Fresh_Registry();
        // Taking the problems also clears them; any left from before would add to the counts the
        // tests check.
        Registry::Take_Problems();
        User_File = Test_Support::Registry_File(Root_Key::Current_User);
    }
    void TearDown() override { Test_Support::Fresh_Registry(); }

    // Names of what lies beside the user file, without their paths. A set makes comparisons
    // independent of the order in which the folder is listed.
    std::set<std::string> Folder_Entries() const
    {
        std::set<std::string> Names;
        for (auto& Entry : std::filesystem::directory_iterator(std::filesystem::path(User_File).parent_path()))
            Names.insert(Entry.path().filename().string());
        return Names;
    }

    std::string User_File;
};

TEST_F(Registry_Posix, The_Documented_File_Form)
{
    Registry::Create_Key("Software\\Ossory\\Vorn");
    Registry::Set_String("Log", "/var/log/vorn.log");
    Registry::Set_Dword("Log Limit", 100000);
    // A dword is written as eight lower-case hexadecimal digits, so 100000 becomes 000186a0.
    EXPECT_EQ("REGEDIT4\n\n[Software\\Ossory\\Vorn]\n\"Log\"=\"/var/log/vorn.log\"\n\"Log Limit\"=dword:000186a0\n",
              Read_File(User_File));
    // Comparing the exact set also catches a leftover temporary file: only the store and its lock
    // file may remain.
    EXPECT_EQ((std::set<std::string>{"current_user.reg", "current_user.reg.lock"}), Folder_Entries());
}

TEST_F(Registry_Posix, A_Missing_File_Is_An_Empty_Root)
{
    // The empty path names the root, which opens even though no file stands behind it.
    Registry::Open_Key("");
    EXPECT_THROW(Registry::Open_Key("Software"), Registry::Key_Not_Found);
    EXPECT_THROW(Registry::Get_String("Log"), Registry::Entry_Not_Found);
    EXPECT_EQ(0, Registry::Value_Kind("Log"));
    EXPECT_FALSE(Test_Support::Exists(User_File)); // reading creates nothing
    EXPECT_TRUE(Registry::Take_Problems().empty());
}

TEST_F(Registry_Posix, A_Malformed_File_Is_Reported_Once_And_Still_Read)
{
    Write_File(User_File, "[Software\\Ossory\\Vorn]\n\"Log\"=\"/tmp/v.log\"\n\"Log Limit\"=12\n");
    Registry::Open_Key("Software\\Ossory\\Vorn");
    EXPECT_EQ("/tmp/v.log", Registry::Get_String("Log"));
    EXPECT_THROW(Registry::Get_Dword("Log Limit"), Registry::Entry_Not_Found);
    std::vector<std::string> Problems = Registry::Take_Problems();
    ASSERT_EQ(1u, Problems.size());
    EXPECT_EQ("Registry file " + User_File + ", line 3: not a value: \"Log Limit\"=12", Problems[0]);
    // The file has not changed since the last report, so reading it again adds no problem.
    Registry::Get_String("Log");
    EXPECT_TRUE(Registry::Take_Problems().empty());

    // A writer keeps the line it cannot read; the changed file is reported anew.
    Registry::Set_String("Log", "/tmp/w.log");
    // Only the replaced value differs: the unreadable line stays in its place and no REGEDIT4 line
    // is put on top.
    EXPECT_EQ("[Software\\Ossory\\Vorn]\n\"Log\"=\"/tmp/w.log\"\n\"Log Limit\"=12\n", Read_File(User_File));
    EXPECT_EQ("/tmp/w.log", Registry::Get_String("Log"));
    EXPECT_EQ(1u, Registry::Take_Problems().size());
}

TEST_F(Registry_Posix, Rewriting_Keeps_The_Files_Mode_And_Link)
{
    Write_File(User_File + ".real", "REGEDIT4\n");
    ::chmod((User_File + ".real").c_str(), 0640);
    ::symlink((User_File + ".real").c_str(), User_File.c_str());
    // Renaming a new file over the link would leave a regular file there, and a new file in place
    // of the target could lose mode 0640. The checks below catch both.
    Registry::Create_Key("Software\\Ossory\\Vorn");
    struct stat Link, Real;
    // lstat looks at the link itself, stat at the file it points to.
    ASSERT_EQ(0, ::lstat(User_File.c_str(), &Link));
    ASSERT_EQ(0, ::stat((User_File + ".real").c_str(), &Real));
    EXPECT_TRUE(S_ISLNK(Link.st_mode));
    // The mask drops the file type bits and leaves the permission bits.
    EXPECT_EQ(0640u, Real.st_mode & 07777);
    EXPECT_EQ("REGEDIT4\n\n[Software\\Ossory\\Vorn]\n", Read_File(User_File + ".real"));
}

TEST_F(Registry_Posix, Processes_Writing_At_Once_Lose_Nothing)
{
    // The created key stays current in this process, and fork copies that state, so the children
    // write to it without opening it.
    Registry::Create_Key("Software\\Ossory Test");
    const int Writers = 4, Values = 25;
    std::vector<pid_t> Children;
    for (int W = 0; W < Writers; ++W) {
        pid_t Child = ::fork();
        ASSERT_GE(Child, 0);
        if (Child == 0) {
            // The child must not leave this block by an exception, or it would go on running the
            // parent's test code. _exit ends it at once, without the fixture's TearDown, which
            // would otherwise run while other children still write.
            int Status = 0;
            try {
                for (int V = 0; V < Values; ++V)
                    Registry::Set_String("W" + std::to_string(W) + "V" + std::to_string(V), std::to_string(V));
            } catch (...) {
                Status = 1;
            }
            ::_exit(Status);
        }
        Children.push_back(Child);
    }
    for (pid_t Child : Children) {
        int Status = 0;
        ::waitpid(Child, &Status, 0);
        // WEXITSTATUS means something only after a normal exit, so WIFEXITED is asked first; a
        // child killed by a signal fails there.
        EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
    }
    // The names are distinct, 4 times 25 or 100 in all, from W0V0 to W3V24. A writer that rewrote
    // the file from a stale copy would drop another's values, and Get_String would throw here.
    for (int W = 0; W < Writers; ++W)
        for (int V = 0; V < Values; ++V)
            EXPECT_EQ(std::to_string(V), Registry::Get_String("W" + std::to_string(W) + "V" + std::to_string(V)));
}

TEST_F(Registry_Posix, Writers_Fail_When_The_Store_Cannot_Be_Written)
{
    Write_File(User_File, "REGEDIT4\n\n[Kept]\n");
    Registry::Open_Key("Kept");
    Write_File(User_File, "REGEDIT4\n"); // another process deleted the key
    // The key is still current in this process but gone from the file; the writer fails instead of
    // creating it again.
    EXPECT_THROW(Registry::Set_String("Name", "value"), Registry::Entry_Creation_Failure);
    EXPECT_THROW(Registry::Set_String("Two\nLines", "value"), Registry::Entry_Creation_Failure);
    // The literal holds two backslashes in a row, so the path has an empty name in the middle.
    EXPECT_THROW(Registry::Create_Key("Bad\\\\Path"), Registry::Key_Creation_Failure);

    // A regular file now stands where the path set next needs a folder, so no store can be made
    // there.
    Write_File(User_File, "not a folder");
    ::setenv("OSSORY_REGISTRY_CURRENT_USER", (User_File + "/current_user.reg").c_str(), 1);
    EXPECT_THROW(Registry::Create_Key("Software"), Registry::Key_Creation_Failure);
    // Makes the root current, so that the next write needs no opened key and can fail only because
    // of the store.
    Registry::Set_Root(Root_Key::Current_User);
    EXPECT_THROW(Registry::Set_Dword("At Root", 1), Registry::Entry_Creation_Failure);
}

// A FIFO, or a link to a device, in the store's place is a store that cannot
// be read: it is reported, reading neither waits nor runs on, and writers
// fail without writing anything or making a lock file beside it.
TEST_F(Registry_Posix, A_Fifo_Or_A_Device_Is_A_Store_That_Cannot_Be_Read)
{
    // The makers run later, inside the loop, once the previous entry is gone. Both return 0 on
    // success, as mkfifo and symlink do.
    const std::vector<std::pair<std::string, std::function<int()>>> Cases = {
        {"FIFO", [&] { return ::mkfifo(User_File.c_str(), 0600); }},
        {"link to /dev/zero", [&] { return ::symlink("/dev/zero", User_File.c_str()); }},
    };
    for (const auto& [Kind, Make] : Cases) {
        // Removes a link itself, not the device it points to.
        std::filesystem::remove(User_File);
        ASSERT_EQ(0, Make()) << Kind;
        EXPECT_THROW(Registry::Open_Key("Software"), Registry::Key_Not_Found) << Kind;
        EXPECT_EQ(std::vector<std::string>{"Registry file " + User_File + ", cannot be read: not a regular file"},
                  Registry::Take_Problems())
            << Kind;
        EXPECT_THROW(Registry::Create_Key("Software"), Registry::Key_Creation_Failure) << Kind;
        Registry::Set_Root(Root_Key::Current_User);
        EXPECT_THROW(Registry::Set_Dword("At Root", 1), Registry::Entry_Creation_Failure) << Kind;
        EXPECT_EQ(std::set<std::string>{"current_user.reg"}, Folder_Entries()) << Kind;
        // A lock file named after the link's target instead of the link would appear here.
        EXPECT_FALSE(std::filesystem::exists("/dev/zero.lock")) << Kind;
        struct stat Info;
        // stat follows the link, so the second round looks at the device. A writer that had
        // replaced the store would have left a regular file.
        ASSERT_EQ(0, ::stat(User_File.c_str(), &Info)) << Kind;
        EXPECT_FALSE(S_ISREG(Info.st_mode)) << Kind;
    }
    std::filesystem::remove(User_File);
}

TEST_F(Registry_Posix, The_Users_File_Lives_In_The_Configuration_Folder)
{
    Test_Support::Scratch_Folder Home;
    ::unsetenv("OSSORY_REGISTRY_CURRENT_USER");
    ::setenv("XDG_CONFIG_HOME", (Home.Path() + "/config").c_str(), 1);
    Registry::Create_Key("Software");
    EXPECT_TRUE(Test_Support::Exists(Home.Path() + "/config/ossory/registry/current_user.reg"));

    const char* Saved_Home = std::getenv("HOME");
    // Copied because setenv may invalidate the text that getenv points to.
    std::string Old_Home = Saved_Home ? Saved_Home : "";
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", Home.Path().c_str(), 1);
    // With XDG_CONFIG_HOME unset, the store goes to .config below HOME.
    Registry::Create_Key("Software");
    ::setenv("HOME", Old_Home.c_str(), 1);
    EXPECT_TRUE(Test_Support::Exists(Home.Path() + "/.config/ossory/registry/current_user.reg"));
}

// Without HOME the user's home folder comes from the user database.
TEST(Registry_Posix_Home, The_Users_Line_Of_The_Password_File_Gives_The_Home_Folder)
{
    // Mixes usable lines with a comment, a line of three fields and a user number that is not a
    // number. The last line ends without a newline and must still be found.
    const std::string Passwd = "root:x:0:0:root:/root:/bin/bash\n"
                               "# a comment line\n"
                               "short:x:7\n"
                               "odd:x:12a:0::/odd:/bin/sh\n"
                               "ada:x:1000:1000:Ada,,,:/home/ada:/bin/bash\n"
                               "noshell:x:1001:1001::/home/noshell\n"
                               "last:x:1002:1002::/home/last:/bin/sh";
    struct Case {
        unsigned long Uid;
        const char* Home;
    } const Cases[] = {{0, "/root"},   {1000, "/home/ada"}, {1001, "/home/noshell"},
                       {1002, "/home/last"}, {7, ""},     {12, ""}, {4242, ""}};
    // Uid 1001 has a line without a shell, which still gives its home. Uid 7 has a line too short
    // to hold one, "12a" is not taken for 12, and 4242 has no line, so these three give "".
    for (const Case& C : Cases)
        EXPECT_EQ(C.Home, Windows::Registry::System::Home_In_Passwd(Passwd, C.Uid)) << "uid " << C.Uid;
    EXPECT_EQ("", Windows::Registry::System::Home_In_Passwd("", 0));
}

} // namespace
