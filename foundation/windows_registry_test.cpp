/*
 * Checks the registry module through its public calls, on either backend, against a store made
 * fresh before and after each test. The module keeps one current root and key, shared by the whole
 * process: Set_Root, Open_Key and Create_Key move it, and the value calls act on whatever it is at
 * that moment. The order of calls in a test therefore decides which key is read or written. Two
 * helpers reach below the public calls, one to store value types the public writers do not offer,
 * the other to look at the stored bytes.
 */
#include "foundation/windows_registry.hpp"

#include "foundation/testing/test_support.hpp"
#include "foundation/windows_registry_system.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace {

namespace Registry = Windows::Registry;
using Registry::Root_Key;
using Test_Support::Test_Key;

// Widens char by char, which is right for plain ASCII names only; where char is signed, a byte
// above 0x7F would turn into a different character.
std::u16string Wide(const std::string& S) { return std::u16string(S.begin(), S.end()); }

class Windows_Registry : public ::testing::Test {
protected:
    void SetUp() override { Test_Support::Fresh_Registry(); }
    void TearDown() override { Test_Support::Fresh_Registry(); }

    // Test_Key\Values under Root with one value of each kind the checks need.
    void Make_Values(Root_Key Root)
    {
        Registry::Set_Root(Root);
        // Create_Key makes the new key current, so the writers below store into it.
        Registry::Create_Key(Test_Key + "\\Values");
        Registry::Set_String("Empty", "");
        // With its NUL this takes 250 bytes, the most that Get_String accepts. The next value
        // takes 251 and overflows.
        Registry::Set_String("Longest", std::string(249, 'x'));
        Registry::Set_String("Too Long", std::string(250, 'x'));
        // With the NUL, "abc" takes 4 bytes, as many as a dword, and "abcd" takes 5. Get_Dword
        // fails differently on the two.
        Registry::Set_String("Three", "abc");
        Registry::Set_String("Four", "abcd");
        Registry::Set_Dword("Limit", 100000);
        // Set_String and Set_Dword cannot write this type, so the value is stored raw, under a
        // full path and not through the current key.
        Test_Support::Set_Raw_Value(Root, Test_Key + "\\Values", "Binary", Registry::System::Type_Binary,
                                    std::string("\x01\x02", 2));
        // 300 bytes exceed the limit of Get_String while the type is wrong too, which shows which
        // of the two is tested first.
        Test_Support::Set_Raw_Value(Root, Test_Key + "\\Values", "Long Binary", Registry::System::Type_Binary,
                                    std::string(300, '\x07'));
        // The length of 7 counts the six characters and the NUL; without it the string would end
        // before the NUL.
        Test_Support::Set_Raw_Value(Root, Test_Key + "\\Values", "Expand", Registry::System::Type_Expand_String,
                                    std::string("%TEMP%\0", 7));
    }
};

TEST_F(Windows_Registry, Reads_Every_Kind_Of_Value_And_Every_Failure)
{
    Make_Values(Root_Key::Current_User);
    // Leaves the key that Make_Values made current, so that Open_Key has to find it again from the
    // root.
    Registry::Set_Root(Root_Key::Current_User);
    // Created as Values: key names are matched without regard to case, and so are value names, as
    // "longest" shows below.
    Registry::Open_Key(Test_Key + "\\VALUES");
    EXPECT_EQ("", Registry::Get_String("Empty"));
    EXPECT_EQ(std::string(249, 'x'), Registry::Get_String("longest"));
    EXPECT_THROW(Registry::Get_String("Too Long"), Registry::Overflow);
    EXPECT_THROW(Registry::Get_String("Long Binary"), Registry::Overflow); // length is tested before type
    EXPECT_THROW(Registry::Get_String("Limit"), Registry::Wrong_Type);
    EXPECT_THROW(Registry::Get_String("Binary"), Registry::Wrong_Type);
    EXPECT_THROW(Registry::Get_String("Expand"), Registry::Wrong_Type);
    EXPECT_THROW(Registry::Get_String("Missing"), Registry::Entry_Not_Found);
    // Get_Whole_String has no length limit, so the value that overflowed above comes back
    // complete.
    EXPECT_EQ(std::string(250, 'x'), Registry::Get_Whole_String("Too Long"));
    EXPECT_EQ("abc", Registry::Get_Whole_String("Three"));
    Registry::Set_String("Huge", std::string(5000, 'y'));
    EXPECT_EQ(std::string(5000, 'y'), Registry::Get_Whole_String("Huge"));
    EXPECT_EQ("", Registry::Get_Whole_String("Empty"));
    // Get_String answers Overflow for this value; without a limit only the wrong type is left to
    // report.
    EXPECT_THROW(Registry::Get_Whole_String("Long Binary"), Registry::Wrong_Type);
    EXPECT_THROW(Registry::Get_Whole_String("Limit"), Registry::Wrong_Type);
    EXPECT_THROW(Registry::Get_Whole_String("Missing"), Registry::Entry_Not_Found);
    EXPECT_EQ(100000u, Registry::Get_Dword("Limit"));
    EXPECT_THROW(Registry::Get_Dword("Three"), Registry::Wrong_Type); // 4 bytes with the NUL fit
    // The 5 bytes do not fit into a dword, and Get_Dword reports that as a missing entry, not as
    // an overflow.
    EXPECT_THROW(Registry::Get_Dword("Four"), Registry::Entry_Not_Found);
    // An empty string is stored as one NUL byte, which fits, so the type is what fails.
    EXPECT_THROW(Registry::Get_Dword("Empty"), Registry::Wrong_Type);
    EXPECT_THROW(Registry::Get_Dword("Missing"), Registry::Entry_Not_Found);

    // Value_Kind gives 1 for a dword and 2 for a string. Other types and missing values both give
    // 0, so 0 does not prove that a value is absent.
    struct Case {
        const char* Name;
        int Kind;
    } Kinds[] = {{"Three", 2}, {"Empty", 2}, {"Limit", 1}, {"Binary", 0}, {"Expand", 0}, {"Missing", 0}};
    for (const Case& C : Kinds) EXPECT_EQ(C.Kind, Registry::Value_Kind(C.Name)) << C.Name;
}

TEST_F(Windows_Registry, An_Empty_String_Is_Stored_As_Its_Nul)
{
    Registry::Create_Key(Test_Key);
    Registry::Set_String("Reference Path", "");
    // The System calls below require the module's lock, which the public calls above did not need
    // from the test.
    Registry::Guard Hold;
    Registry::System::Current Key;
    // Both Path and Handle are filled in, because the Linux backend finds the key by its path and
    // the Windows one by its handle.
    Key.Is_Root = false;
    Key.Path = Wide(Test_Key);
    ASSERT_TRUE(Registry::System::Open(Root_Key::Current_User, Key.Path, Key.Handle));
    std::uint32_t Type = 0;
    std::string Data;
    EXPECT_EQ(Registry::System::Status::Success, Registry::System::Query(Key, "Reference Path", 250, Type, Data));
    Registry::System::Close(Key.Handle);
    EXPECT_EQ(Registry::System::Type_String, Type);
    // Exactly one byte: the terminating NUL is part of the stored data, even when the string is
    // empty.
    EXPECT_EQ(std::string(1, '\0'), Data);
}

TEST_F(Windows_Registry, Keys_Open_Below_The_Root_Not_Below_The_Current_Key)
{
    Registry::Create_Key(Test_Key + "\\A\\B");
    Registry::Open_Key(Test_Key + "\\A");
    Registry::Set_String("Here", "A");
    // B exists below A, the current key, but not below the root, where the search starts.
    EXPECT_THROW(Registry::Open_Key("B"), Registry::Key_Not_Found);
    EXPECT_EQ(Wide(Test_Key + "\\A"), Registry::Current_Key_Name()); // a failed open leaves the key current
    EXPECT_EQ("A", Registry::Get_String("Here"));
    Registry::Open_Key(Test_Key + "\\a\\b");
    // The name comes back as spelled when opened, not as spelled when created.
    EXPECT_EQ(Wide(Test_Key + "\\a\\b"), Registry::Current_Key_Name());
    EXPECT_THROW(Registry::Get_String("Here"), Registry::Entry_Not_Found);
    Registry::Open_Key("");
    EXPECT_EQ(u"", Registry::Current_Key_Name());
    EXPECT_THROW(Registry::Open_Key(Test_Key + "\\Missing"), Registry::Key_Not_Found);
    EXPECT_EQ(u"", Registry::Current_Key_Name());
}

TEST_F(Windows_Registry, Try_Open_Key_Answers_Where_Open_Key_Would_Raise)
{
    Registry::Create_Key(Test_Key + "\\A");
    Registry::Set_String("Here", "A");
    Registry::Open_Key("");
    EXPECT_TRUE(Registry::Try_Open_Key(Test_Key + "\\a"));
    EXPECT_EQ(Wide(Test_Key + "\\a"), Registry::Current_Key_Name());
    EXPECT_EQ("A", Registry::Get_String("Here"));
    EXPECT_FALSE(Registry::Try_Open_Key(Test_Key + "\\Missing"));
    EXPECT_EQ(Wide(Test_Key + "\\a"), Registry::Current_Key_Name()); // the previous key stays current
    // The empty path succeeds and makes the root current, as it does with Open_Key.
    EXPECT_TRUE(Registry::Try_Open_Key(""));
    EXPECT_EQ(u"", Registry::Current_Key_Name());
}

TEST_F(Windows_Registry, The_Current_Key_Name_Opens_The_Same_Key_Again)
{
    for (Root_Key Root : {Root_Key::Current_User, Root_Key::Local_Machine}) {
        Registry::Set_Root(Root);
        EXPECT_EQ(Root, Registry::Current_Root());
        EXPECT_EQ(u"", Registry::Current_Key_Name());
        Registry::Create_Key(Test_Key + "\\Saved");
        // Stores the number of the root as a value, so that reading it back tells which root the
        // reopened key belongs to.
        Registry::Set_Dword("Root", static_cast<std::uint32_t>(Root));
        std::u16string Saved = Registry::Current_Key_Name();
        EXPECT_EQ(Wide(Test_Key + "\\Saved"), Saved);
        // Going to the other root and back drops the current key, so only the saved name can lead
        // to it again.
        Registry::Set_Root(Root == Root_Key::Current_User ? Root_Key::Local_Machine : Root_Key::Current_User);
        Registry::Set_Root(Root);
        Registry::Open_Key_Wide(Saved);
        EXPECT_EQ(static_cast<std::uint32_t>(Root), Registry::Get_Dword("Root"));
        Registry::Close_Current_Key();
        EXPECT_EQ(u"", Registry::Current_Key_Name());
    }
}

TEST_F(Windows_Registry, Roots_Are_Separate_Stores)
{
    Registry::Set_Root(Root_Key::Local_Machine);
    Registry::Create_Key(Test_Key);
    Registry::Set_String("Where", "machine");
    Registry::Set_Root(Root_Key::Current_User);
    // The key exists under the other root by now; finding it here would mean that the roots share
    // a store.
    EXPECT_THROW(Registry::Open_Key(Test_Key), Registry::Key_Not_Found);
    Registry::Create_Key(Test_Key);
    Registry::Set_String("Where", "user");
    Registry::Set_Root(Root_Key::Local_Machine);
    Registry::Open_Key(Test_Key);
    EXPECT_EQ("machine", Registry::Get_String("Where"));
}

TEST_F(Windows_Registry, Values_Directly_Under_The_Root)
{
    Registry::Set_Root(Root_Key::Current_User);
    Registry::Set_String("Ossory Test Value", "at the root");
    Registry::Create_Key(Test_Key);
    // Create_Key has moved the current key away from the root; Set_Root brings it back to where
    // the value was written.
    Registry::Set_Root(Root_Key::Current_User);
    EXPECT_EQ("at the root", Registry::Get_String("Ossory Test Value"));
}

TEST_F(Windows_Registry, Writers_Replace_Values)
{
    Registry::Create_Key(Test_Key + "\\Options");
    Registry::Set_String("Search Root", "C:\\Sources \"Ada\"");
    Registry::Set_Dword("Options", 7);
    Registry::Set_String("Search Root", "D:\\Other");
    // Names the value written as Options, so the 7 is replaced and no second value appears. The
    // number is the largest a dword can hold.
    Registry::Set_Dword("OPTIONS", 0xFFFFFFFF);
    Registry::Create_Key(Test_Key + "\\Options"); // an existing key is kept
    EXPECT_EQ("D:\\Other", Registry::Get_String("search root"));
    EXPECT_EQ(0xFFFFFFFFu, Registry::Get_Dword("Options"));
    Registry::Set_Dword("Search Root", 1); // a value can change its type
    EXPECT_EQ(1, Registry::Value_Kind("Search Root"));
}

TEST_F(Windows_Registry, The_Guard_Keeps_Sequences_Apart)
{
    Registry::Create_Key(Test_Key + "\\One");
    Registry::Set_String("Name", "One");
    Registry::Create_Key(Test_Key + "\\Two");
    Registry::Set_String("Name", "Two");
    // The current key is shared by both threads, so the Guard must cover the whole sequence from
    // Set_Root to Get_String. Without it the other thread could open its key in between, and the
    // wrong name would be read. Taking it anew in each round lets the threads alternate.
    auto Reader = [](const std::string& Key, int& Mismatches) {
        for (int I = 0; I < 200; ++I) {
            Registry::Guard Hold;
            Registry::Set_Root(Root_Key::Current_User);
            Registry::Open_Key(Test_Key + "\\" + Key);
            if (Registry::Get_String("Name") != Key) ++Mismatches;
        }
    };
    // Each thread counts in its own variable, read only after both joins, so the counters need no
    // lock.
    int One_Mismatches = 0, Two_Mismatches = 0;
    std::thread One(Reader, "One", std::ref(One_Mismatches));
    std::thread Two(Reader, "Two", std::ref(Two_Mismatches));
    One.join();
    Two.join();
    EXPECT_EQ(0, One_Mismatches);
    EXPECT_EQ(0, Two_Mismatches);
}

} // namespace
