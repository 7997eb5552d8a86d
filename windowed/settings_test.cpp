/*
 * Tests the rules of the settings code on an emptied registry: how key paths are built, which root
 * a read or a write uses, when a default is stored, which value types count, and that the current
 * section stays put under a Guard. Each test seeds or inspects values through the helpers of
 * test_support.hpp, which reach the registry without the settings code, and compares them with
 * what Settings reads and writes. The current section and the machine-wide switch are global to
 * the program, so the fixture sets both before each test and each test selects its section before
 * it reads or writes.
 */
#include "windowed/settings.hpp"

#include "windowed/testing/test_support.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace Windowed_Test;
namespace Registry = Windows::Registry;

// Gives each test empty roots, user mode and the test product's key as the current one.
class Settings_Rules : public ::testing::Test {
protected:
    // The order matters: Initialize ends in Set_Section (""), which creates the product key, so
    // the registry must be fresh and the root chosen by then.
    void SetUp() override
    {
        Fresh_Registry();
        Settings::Set_Machine_Wide(false);
        // Selector 1 is "Ossory", the company whose keys the helpers read and Fresh_Registry
        // empties.
        Settings::Initialize(1, Product);
    }
    // A test may have switched to machine-wide mode; the switch outlives the test object and would
    // send the next user's values to the wrong root.
    void TearDown() override
    {
        Settings::Set_Machine_Wide(false);
        Fresh_Registry();
    }
};

// Initialize leaves the product key current, and its path keeps the trailing backslash; a section
// name follows that backslash directly.
TEST_F(Settings_Rules, Sections_Lie_Below_The_Company_And_Product_Key)
{
    EXPECT_EQ("Software\\Ossory\\Marlock Tests\\", Settings::Key_Path(""));
    EXPECT_EQ("Software\\Ossory\\Marlock Tests\\Options", Settings::Key_Path("Options"));
    EXPECT_EQ("Software\\Ossory\\Marlock Tests\\", Settings::Current_Path());
    Settings::Set_Section("Metrics");
    EXPECT_EQ("Software\\Ossory\\Marlock Tests\\Metrics", Settings::Current_Path());
    // A second Initialize replaces company and product for the paths built afterwards.
    Settings::Initialize(0, "Other");
    EXPECT_EQ("Software\\Velmar\\Other\\Style", Settings::Key_Path("Style"));
}

// An interactive user: the user's key first, then the machine's; a value in
// neither is stored with its default in the user's key alone.
TEST_F(Settings_Rules, An_Absent_Value_Is_Stored_With_Its_Default_Under_The_User)
{
    Settings::Set_Section("Options");
    EXPECT_EQ(1, Settings::Read_Integer("Search Subfolders", 1));
    EXPECT_EQ("C:\\src", Settings::Read_String("Search Root", "C:\\src"));
    // Looked up through the helper, so that a value merely remembered by the settings code would
    // not pass.
    EXPECT_EQ(1, Dword_Value(Root::Current_User, "Options", "Search Subfolders"));
    EXPECT_EQ("C:\\src", String_Value(Root::Current_User, "Options", "Search Root"));
    EXPECT_FALSE(Has_Value(Root::Local_Machine, "Options", "Search Subfolders"));
    // Stored now: a later read gets the stored value, not the new default.
    EXPECT_EQ(1, Settings::Read_Integer("Search Subfolders", 0));
    // The default differs from the stored text on purpose: "D:\" coming back would mean the stored
    // value was ignored.
    EXPECT_EQ("C:\\src", Settings::Read_String("Search Root", "D:\\"));
}

// A value found under the machine is returned as it is; only a value missing in both roots gets
// its default stored.
TEST_F(Settings_Rules, A_Value_Only_The_Machine_Holds_Is_Read_Without_Copying_It)
{
    Put_Dword(Root::Local_Machine, "Options", "Gnat Extensions", 1);
    Put_String(Root::Local_Machine, "", "Reference Path", "D:\\lib");
    Settings::Set_Section("Options");
    EXPECT_EQ(1, Settings::Read_Integer("Gnat Extensions", 0));
    Settings::Set_Section("");
    EXPECT_EQ("D:\\lib", Settings::Read_String("Reference Path", ""));
    // A copy under the user would hide later changes of the machine's value.
    EXPECT_FALSE(Has_Value(Root::Current_User, "Options", "Gnat Extensions"));
    EXPECT_FALSE(Has_Value(Root::Current_User, "", "Reference Path"));
    // The user's own value wins over the machine's.
    Put_Dword(Root::Current_User, "Options", "Gnat Extensions", 0);
    Settings::Set_Section("Options");
    // The stored 0 and the default 1 differ, as does the machine's 1, so only the user's value can
    // give 0.
    EXPECT_EQ(0, Settings::Read_Integer("Gnat Extensions", 1));
    // Writes go to the user's key after a fallback read as before it.
    Settings::Write_Dword("Preparation Phase", 1);
    EXPECT_EQ(1, Dword_Value(Root::Current_User, "Options", "Preparation Phase"));
    EXPECT_FALSE(Has_Value(Root::Local_Machine, "Options", "Preparation Phase"));
}

// In machine-wide mode the user's key is not asked even when it holds the value: the user's 640 is
// passed over, and the default 500 is returned and stored under the machine.
TEST_F(Settings_Rules, A_Service_Keeps_Everything_Under_The_Machine)
{
    Settings::Set_Machine_Wide(true);
    Put_Dword(Root::Current_User, "Metrics", "Width", 640);
    Settings::Set_Section("Metrics");
    EXPECT_EQ(500, Settings::Read_Integer("Width", 500));
    EXPECT_EQ(500, Dword_Value(Root::Local_Machine, "Metrics", "Width"));
    // The user's value is neither read nor overwritten.
    EXPECT_EQ(640, Dword_Value(Root::Current_User, "Metrics", "Width"));
    Settings::Write_String("Note", "machine");
    EXPECT_EQ("machine", String_Value(Root::Local_Machine, "Metrics", "Note"));
    EXPECT_FALSE(Has_Value(Root::Current_User, "Metrics", "Note"));
}

// No conversion takes place: the text "1" is not read as the number 1, nor the number 7 as "7".
// The default then replaces the wrongly typed value under the same name.
TEST_F(Settings_Rules, A_Value_Of_Another_Type_Counts_As_Absent)
{
    Put_String(Root::Current_User, "Style", "Bad Keyword", "1");
    Put_Dword(Root::Current_User, "", "Search Root", 7);
    Settings::Set_Section("Style");
    EXPECT_EQ(0, Settings::Read_Integer("Bad Keyword", 0));
    EXPECT_EQ(0, Dword_Value(Root::Current_User, "Style", "Bad Keyword")); // replaced by the default
    Settings::Set_Section("");
    EXPECT_EQ("C:\\", Settings::Read_String("Search Root", "C:\\"));
    EXPECT_EQ("C:\\", String_Value(Root::Current_User, "", "Search Root"));
}

// A text of 250 characters or more is the stored text, never the default.
TEST_F(Settings_Rules, Long_Texts_Are_Read_Whole)
{
    // 3 + 300 = 303 characters, under the user.
    const std::string Long_Root = "C:\\" + std::string(300, 'x');
    // 249 + 1 + 600 = 850 characters, under the machine, so that the fallback read is tried with a
    // long text too. The semicolon is character 250, right at the limit.
    const std::string Long_Path = std::string(249, 'a') + ";" + std::string(600, 'b');
    Put_String(Root::Current_User, "", "Search Root", Long_Root);
    Put_String(Root::Local_Machine, "", "Reference Path", Long_Path);
    Settings::Set_Section("");
    EXPECT_EQ(Long_Root, Settings::Read_String("Search Root", "default"));
    EXPECT_EQ(Long_Path, Settings::Read_String("Reference Path", ""));
    EXPECT_EQ(Long_Root, String_Value(Root::Current_User, "", "Search Root"));
    EXPECT_FALSE(Has_Value(Root::Current_User, "", "Reference Path"));
}

// 0x80000000 has only the top bit set and reads as -2147483648; it must pass through the registry
// without a change of sign or a clamp.
TEST_F(Settings_Rules, Dwords_Keep_All_32_Bits)
{
    Settings::Set_Section("Metrics");
    const int Default_Position = static_cast<int>(0x80000000u);
    EXPECT_EQ(Default_Position, Settings::Read_Integer("X-Position", Default_Position));
    EXPECT_EQ(static_cast<int>(0x80000000u), Dword_Value(Root::Current_User, "Metrics", "X-Position"));
    // Now the value is stored, so the default 0 must not appear.
    EXPECT_EQ(Default_Position, Settings::Read_Integer("X-Position", 0));
    Settings::Write_Dword("Y-Position", -1);
    // Read through Settings with default 0, as Dword_Value answers -1 for an absent value as well.
    EXPECT_EQ(-1, Settings::Read_Integer("Y-Position", 0));
}

TEST_F(Settings_Rules, Only_Texts_And_Numbers_Exist)
{
    Settings::Set_Section("Options");
    Settings::Write_Dword("List Unchecked Style", 0);
    // An empty text is still a value that exists.
    Settings::Write_String("Text", "");
    EXPECT_TRUE(Settings::Value_Exists("List Unchecked Style"));
    // Stored as "Text" and asked for as "text": registry value names ignore case.
    EXPECT_TRUE(Settings::Value_Exists("text"));
    EXPECT_FALSE(Settings::Value_Exists("Default Rule Book"));
    // Value_Exists reads the current section only.
    Put_Dword(Root::Local_Machine, "Options", "Default Rule Book", 3);
    EXPECT_FALSE(Settings::Value_Exists("Default Rule Book"));
    Settings::Set_Section("Style");
    EXPECT_FALSE(Settings::Value_Exists("List Unchecked Style"));
}

// Two tasks that each hold the settings over their sequences never write
// into each other's section.
TEST_F(Settings_Rules, Sequences_Under_The_Guard_Keep_To_Their_Section)
{
    // Writes 25 times to five names, as I % 5 runs from 0 to 4: "Option 0" gets 0, 5, 10, 15 and
    // finally 20.
    auto Writer = [](const std::string& Section, const std::string& Prefix) {
        for (int I = 0; I < 25; ++I) {
            // Held for one round only, so that the two threads take turns and the section really
            // changes between rounds.
            Settings::Guard Hold;
            Settings::Set_Section(Section);
            // Invites the other thread in at the worst moment, between choosing the section and
            // writing; the Guard has to keep it out.
            std::this_thread::yield();
            Settings::Write_Dword(Prefix + std::to_string(I % 5), I);
        }
    };
    std::thread Job(Writer, "Options", "Option ");
    std::thread Closing(Writer, "Metrics", "Metric ");
    // Both writers must be done before the helpers look at the keys.
    Job.join();
    Closing.join();
    for (int I = 0; I < 5; ++I) {
        EXPECT_TRUE(Has_Value(Root::Current_User, "Options", "Option " + std::to_string(I)));
        // A "Metric" name below Options would show that a write followed the other thread's
        // Set_Section.
        EXPECT_FALSE(Has_Value(Root::Current_User, "Options", "Metric " + std::to_string(I)));
        EXPECT_TRUE(Has_Value(Root::Current_User, "Metrics", "Metric " + std::to_string(I)));
        EXPECT_FALSE(Has_Value(Root::Current_User, "Metrics", "Option " + std::to_string(I)));
    }
}

} // namespace
