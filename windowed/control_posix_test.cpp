// The program's start-up, menus, switches and settings, with the stand-in
// of the window toolkit.

#include "windowed/testing/program_fixture.hpp"

#include "foundation/windows_files.hpp"
#include "windowed/findings_store.hpp"
#include "windowed/options.hpp"

namespace {

using namespace Windowed_Test;
namespace Stand_In = Gui_Stand_In;

using Start_Up = Program;

// The menus of a first run: the Style menu holds the basic items, in the
// order of their kinds.
std::string First_Run_Menus()
{
    std::string Style;
    // The expected text is built from the kind table itself. Kinds that are not BASIC are passed
    // over, because their items appear only once the rule book is present.
    for (int K = 0; K < Control::Style_Item_Count; ++K)
        if (Scrutor::Item_Of(Control::Style_Kind_Of(K)) == Scrutor::Style_Item::BASIC)
            Style += "Style: " + Control::Caption(Control::Style_Kind_Of(K)) + "\n";
    // In the image "-" is a separator, "[x]" a check mark and "(grayed)" a disabled item. "Save
    // As..." starts disabled because no search has found anything yet.
    return "File: Save As... (grayed)\n"
           "File: -\n"
           "File: Close\n" +
           Style +
           "Options: Gnat Extensions\n"
           "Options: Preparation Phase\n"
           "Options: Skip Read Only Files\n"
           "Options: Search Subfolders [x]\n"
           "Help: Help (grayed)\n"
           "Help: -\n"
           "Help: About\n";
}

TEST_F(Start_Up, The_First_Run_Shows_The_Defaults_And_Stores_Them)
{
    // Nothing in this test asks for a save, so the values read further down must have been written
    // by Start itself.
    Control::Start();
    EXPECT_EQ("Marlock Tests 1.0.0", Stand_In::Title());
    EXPECT_EQ(First_Run_Menus(), Stand_In::Menu_Image());
    EXPECT_EQ(Windows::Files::Current_Directory(), Stand_In::Text_Of("Look in:"));
    // The box belongs to the rule book, which a first run does not have.
    EXPECT_FALSE(Stand_In::Has_Control("Reference Path:"));
    EXPECT_EQ("Search", Stand_In::Button_Caption());
    EXPECT_EQ("", Stand_In::Tree_Image());

    EXPECT_EQ(Windows::Files::Current_Directory(), String_Value(Root::Current_User, "", "Search Root"));
    const std::pair<const char*, int> Options[] = {
        {"Gnat Extensions", 0}, {"Preparation Phase", 0}, {"Skip Read Only Files", 0}, {"Search Subfolders", 1}};
    for (auto [Name, Value] : Options) EXPECT_EQ(Value, Dword_Value(Root::Current_User, "Options", Name)) << Name;
    EXPECT_FALSE(Has_Value(Root::Current_User, "Options", "Default Rule Book"));
    // Install_Unchecked_Style adds the menu item whenever this value exists, whatever it holds. A
    // stored 0 would therefore bring the item, and with it the rule book, at the next start.
    EXPECT_FALSE(Has_Value(Root::Current_User, "Options", "List Unchecked Style"));
    EXPECT_FALSE(Has_Value(Root::Current_User, "Options", "Relaxed Styles"));
    // The basic items' values, off; the rule book's items have none.
    for (int K = 0; K < Control::Style_Item_Count; ++K) {
        const std::string Name = Control::Caption(Control::Style_Kind_Of(K));
        if (Scrutor::Item_Of(Control::Style_Kind_Of(K)) == Scrutor::Style_Item::BASIC)
            EXPECT_EQ(0, Dword_Value(Root::Current_User, "Style", Name)) << Name;
        else
            EXPECT_FALSE(Has_Value(Root::Current_User, "Style", Name)) << Name;
    }
    // The position is stored as the toolkit's default marker, not as coordinates, while the size
    // gets real numbers.
    const std::pair<const char*, int> Metrics[] = {
        {"X-Position", Gui::Default_Position}, {"Y-Position", Gui::Default_Position}, {"Width", 500}, {"Height", 300}};
    for (auto [Name, Value] : Metrics) EXPECT_EQ(Value, Dword_Value(Root::Current_User, "Metrics", Name)) << Name;
}

TEST_F(Start_Up, Stored_Switches_Are_Shown_Checked)
{
    Put_String(Root::Current_User, "", "Search Root", "D:\\src");
    // Search Subfolders is on by default, so a stored 0 shows that the setting wins over the
    // default; Gnat Extensions checks the opposite direction.
    Put_Dword(Root::Current_User, "Options", "Search Subfolders", 0);
    Put_Dword(Root::Current_User, "Options", "Gnat Extensions", 1);
    Put_Dword(Root::Local_Machine, "Style", "No Goto Statements", 1); // from the machine's settings
    Put_Dword(Root::Current_User, "Style", "Line Too Long", 1);        // no item without the rule book
    Control::Start();
    EXPECT_EQ("D:\\src", Stand_In::Text_Of("Look in:"));
    EXPECT_TRUE(Stand_In::Item_Checked("Gnat Extensions"));
    EXPECT_FALSE(Stand_In::Item_Checked("Search Subfolders"));
    EXPECT_TRUE(Stand_In::Item_Checked("No Goto Statements"));
    EXPECT_FALSE(Stand_In::Has_Item("Line Too Long"));
    EXPECT_TRUE(Control::Option_Set(Control::Option::GNAT_EXTENSIONS));
    EXPECT_FALSE(Control::Option_Set(Control::Option::SEARCH_SUBFOLDERS));
    EXPECT_TRUE(Control::Style_Enabled(Scrutor::Style_Kind::NO_GOTO_STATEMENTS));
    // Without an item the stored 1 has no effect: the rule counts as off and is not just missing
    // from the menu.
    EXPECT_FALSE(Control::Style_Enabled(Scrutor::Style_Kind::LINE_TOO_LONG));
    // Start uses the machine's value without copying it into the user's settings.
    EXPECT_FALSE(Has_Value(Root::Current_User, "Style", "No Goto Statements"));
}

TEST_F(Start_Up, The_Rule_Book_Comes_With_Its_Stored_Mode)
{
    Put_Dword(Root::Current_User, "Options", "Default Rule Book", 7); // above 4: User
    Put_String(Root::Current_User, "", "Reference Path", "D:\\lib");
    Control::Start();
    EXPECT_TRUE(Control::Rule_Book_Present());
    EXPECT_EQ(Control::Rule_Book_Mode::USER, Control::Style_Mode());
    EXPECT_TRUE(Stand_In::Item_Checked("User"));
    EXPECT_FALSE(Stand_In::Item_Checked("None"));
    EXPECT_TRUE(Stand_In::Has_Item("Relaxed Styles"));
    EXPECT_TRUE(Stand_In::Has_Item("Wrong Mode"));
    EXPECT_EQ("D:\\lib", Stand_In::Text_Of("Reference Path:"));
    // The box is made and filled with its stored text although it is hidden; Relaxed Styles merely
    // shows and hides it.
    EXPECT_TRUE(Stand_In::Hidden("Reference Path:"));
    // With the rule book present, Start stores this option's default of 0; on a first run without
    // the rule book the value stays absent.
    EXPECT_EQ(0, Dword_Value(Root::Current_User, "Options", "Relaxed Styles"));
    // A part of the image is enough here: Relaxed Styles follows the basic options, then come the
    // five modes and then the first Style item of the rule book.
    const std::string Menus = Stand_In::Menu_Image();
    EXPECT_NE(std::string::npos, Menus.find("Options: Search Subfolders [x]\n"
                                            "Options: Relaxed Styles\n"
                                            "Options > Default Rule Book: None\n"
                                            "Options > Default Rule Book: User [x]\n"
                                            "Options > Default Rule Book: User 95\n"
                                            "Options > Default Rule Book: Torvane\n"
                                            "Options > Default Rule Book: Torvane 95\n"
                                            "Style: Line Too Long\n"))
        << Menus;
    // Relaxed Styles shows the box and is stored at once.
    Stand_In::Choose("Relaxed Styles");
    EXPECT_FALSE(Stand_In::Hidden("Reference Path:"));
    EXPECT_EQ(1, Dword_Value(Root::Current_User, "Options", "Relaxed Styles"));
    Stand_In::Choose("Relaxed Styles");
    EXPECT_TRUE(Stand_In::Hidden("Reference Path:"));
    // The stored 7 has given way to the number of the mode in force, 1 for User.
    EXPECT_EQ(1, Dword_Value(Root::Current_User, "Options", "Default Rule Book"));
}

// A preset checks and grays every rule but the marks' one; the user's rule
// book gives each its stored state back, and a visit to a preset keeps the
// stored choices.
TEST_F(Start_Up, Presets_Override_The_Users_Rules_Without_Forgetting_Them)
{
    // The stored number is the mode's place in the submenu, counted from 0: None is 0, User is 1
    // and Torvane is 3.
    Put_Dword(Root::Current_User, "Options", "Default Rule Book", 3); // Torvane
    Put_Dword(Root::Current_User, "Style", "Bad Keyword", 1);
    Put_Dword(Root::Current_User, "Style", "No Goto Statements", 1);
    Control::Start();
    EXPECT_EQ(Control::Rule_Book_Mode::TORVANE, Control::Style_Mode());
    for (int K = 0; K < Control::Style_Item_Count; ++K) {
        const std::string Name = Control::Caption(Control::Style_Kind_Of(K));
        // The mark rule is the exception in a preset: it is neither checked nor grayed, so the
        // user can still choose it.
        const bool Marks = K == static_cast<int>(Scrutor::Style_Kind::SUPERFLUOUS_CODE_MARK);
        EXPECT_EQ(!Marks, Stand_In::Item_Checked(Name)) << Name;
        EXPECT_EQ(!Marks, Stand_In::Item_Grayed(Name)) << Name;
    }
    Stand_In::Choose("User");
    // If the preset had written its own check marks into the settings, all rules but one would
    // come back checked here instead of the two stored above.
    for (int K = 0; K < Control::Style_Item_Count; ++K) {
        const std::string Name = Control::Caption(Control::Style_Kind_Of(K));
        const bool Stored = Name == "Bad Keyword" || Name == "No Goto Statements";
        EXPECT_EQ(Stored, Stand_In::Item_Checked(Name)) << Name;
        EXPECT_FALSE(Stand_In::Item_Grayed(Name)) << Name;
        // The switch that the search reads has to agree with the check mark in the menu.
        EXPECT_EQ(Stored, Control::Style_Enabled(Control::Style_Kind_Of(K))) << Name;
    }
    EXPECT_EQ(1, Dword_Value(Root::Current_User, "Options", "Default Rule Book"));
    Stand_In::Choose("Wrong Mode");
    EXPECT_EQ(1, Dword_Value(Root::Current_User, "Style", "Wrong Mode"));
    // None is a preset too: it clears the check marks and grays the rules, again except for the
    // mark rule, while the values stored under "Style" stay as they were.
    Stand_In::Choose("None");
    EXPECT_FALSE(Stand_In::Item_Checked("Bad Keyword"));
    EXPECT_TRUE(Stand_In::Item_Grayed("Bad Keyword"));
    EXPECT_FALSE(Stand_In::Item_Grayed("Superfluous Code Mark"));
    EXPECT_EQ(1, Dword_Value(Root::Current_User, "Style", "Bad Keyword"));
    EXPECT_EQ(1, Dword_Value(Root::Current_User, "Style", "Wrong Mode"));
    EXPECT_EQ(0, Dword_Value(Root::Current_User, "Options", "Default Rule Book"));
}

// Without the rule book the user's mode stores the style values of kinds 0
// to 7 on every save; the line rule, which has no item then, as off.
TEST_F(Start_Up, Saving_Without_The_Rule_Book_Stores_Kinds_Up_To_The_Line_Rule)
{
    Control::Start();
    // Choosing an item saves at once, and that save writes the other kinds of the range as well,
    // not just the chosen one.
    Stand_In::Choose("No Package Use Clause");
    EXPECT_TRUE(Stand_In::Item_Checked("No Package Use Clause"));
    EXPECT_EQ(1, Dword_Value(Root::Current_User, "Style", "No Package Use Clause"));
    EXPECT_EQ(0, Dword_Value(Root::Current_User, "Style", "Line Too Long"));
    // This kind lies beyond the line rule, so the save must leave it without a value.
    EXPECT_FALSE(Has_Value(Root::Current_User, "Style", "Bad Attribute"));
    Stand_In::Choose("Preparation Phase");
    EXPECT_EQ(1, Dword_Value(Root::Current_User, "Options", "Preparation Phase"));
    // Typing into the box stores nothing by itself, hence the explicit save. The file pattern is
    // kept as part of the text.
    Stand_In::Set_Text("Look in:", "E:\\work\\*.ads");
    Control::Save_Settings();
    EXPECT_EQ("E:\\work\\*.ads", String_Value(Root::Current_User, "", "Search Root"));
    // There is no Reference Path box without the rule book, so the save has no text to write for
    // it.
    EXPECT_FALSE(Has_Value(Root::Current_User, "", "Reference Path"));
}

TEST_F(Start_Up, Closing_Stores_The_Geometry_Of_A_Normal_Window)
{
    Control::Start();
    // Four different numbers, so that two metrics stored under each other's names would be
    // noticed.
    Stand_In::Set_Geometry(40, 30, 800, 600, false, false);
    Stand_In::Close();
    EXPECT_EQ(40, Dword_Value(Root::Current_User, "Metrics", "X-Position"));
    EXPECT_EQ(30, Dword_Value(Root::Current_User, "Metrics", "Y-Position"));
    EXPECT_EQ(800, Dword_Value(Root::Current_User, "Metrics", "Width"));
    EXPECT_EQ(600, Dword_Value(Root::Current_User, "Metrics", "Height"));
}

TEST_F(Start_Up, A_Maximised_Or_Minimised_Window_Keeps_The_Stored_Geometry)
{
    Put_Dword(Root::Current_User, "Metrics", "Width", 700);
    Control::Start();
    // The last flag marks the window as not normal. Its 1024 by 768 must not replace the stored
    // size, or the next start would open a normal window that large.
    Stand_In::Set_Geometry(0, 0, 1024, 768, false, true);
    Stand_In::Close();
    EXPECT_EQ(700, Dword_Value(Root::Current_User, "Metrics", "Width"));
    // The height was not stored beforehand, so the 300 is the default that Start wrote.
    EXPECT_EQ(300, Dword_Value(Root::Current_User, "Metrics", "Height"));
}

TEST_F(Start_Up, About_Shows_The_Product_And_Its_Copyright)
{
    Control::Start();
    Stand_In::Choose("About");
    // The count is asserted first, because reading element 0 of an empty list would be undefined.
    ASSERT_EQ(1u, Stand_In::Message_Boxes().size());
    EXPECT_EQ("error: Marlock Tests 1.0.0\nCopyright Ossory, tests of the windowed program", Stand_In::Message_Boxes()[0]);
}

} // namespace
