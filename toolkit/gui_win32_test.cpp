#include "toolkit/gui_win32.hpp"
#include "toolkit/tree_batch.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Gui_Win32, TreeItemConstantsArePointerSized)
{
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(TVI_ROOT), Gui::Tree_View::Root);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(TVI_FIRST), Gui::Tree_View::Root + 1);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(TVI_LAST), Gui::Tree_View::Root + 2);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(TVI_SORT), Gui::Tree_View::Root + 3);
    EXPECT_EQ(static_cast<int>(CW_USEDEFAULT), Gui::Default_Position);
    EXPECT_EQ(RGB(255, 128, 0), Gui::Orange);
}

TEST(Gui_Win32, TextsConvertWithTheSystemCodePage)
{
    std::string every_byte;
    for (int c = 1; c < 256; ++c) every_byte += static_cast<char>(c);
    const std::wstring wide = Gui::Widen(every_byte);
    EXPECT_EQ(every_byte, Gui::Narrow(wide));
    if (GetACP() == 1252) {
        // Not byte by byte: 0x80 is the euro sign in this code page.
        EXPECT_EQ(L'\u20ac', Gui::Widen("\x80")[0]);
        EXPECT_EQ("\x80", Gui::Narrow(L"\u20ac"));
    }
    EXPECT_EQ(std::wstring(L"a\0b", 3), Gui::Widen(std::string("a\0b", 3)));
    EXPECT_EQ("", Gui::Narrow(L""));
}

TEST(Gui_Win32, WithoutAMainWindowOperationsDoNothingAndReturnAtOnce)
{
    Gui::Set_Status_Text("nobody shows this");
    EXPECT_EQ(nullptr, Gui::Add_Tab_Page("Page", Gui::Page_Layout(), nullptr));
    const Gui::Button button = Gui::Button::Create(nullptr, "Button", [] {}, 100);
    EXPECT_FALSE(Gui::Exists(button));
    button.Set_Caption("Other");
    Gui::Hide(button);
    Gui::Show(button);
    Gui::Enable(button);
    EXPECT_EQ("", Gui::Get_Text(button));
    const Gui::Tree_View tree = Gui::Tree_View::Create(nullptr, nullptr, nullptr);
    EXPECT_EQ(0u, tree.Insert_Item("item", Gui::Tree_View::Root, Gui::Tree_View::Position::Last, 1));
    EXPECT_EQ(Gui::Tree_View::Root, tree.Parent(5));
    EXPECT_THROW(tree.Parent(Gui::Tree_View::Root), Gui::Tree_Item_Is_Root);
    Gui::Tree_Batch batch;
    const Gui::Tree_Batch::Target kind =
        batch.Insert_Item("kind", Gui::Tree_View::Root, Gui::Tree_View::Position::Sorted, 0);
    batch.Insert_Item("file", kind, Gui::Tree_View::Position::Last, 1);
    batch.Set_Item_Text(kind, "kind (1)");
    EXPECT_EQ((std::vector<Gui::Tree_View::Item>{0, 0}), tree.Apply(batch));
    EXPECT_TRUE(tree.Apply(Gui::Tree_Batch()).empty());
    const Gui::List_View list = Gui::List_View::Create(nullptr, nullptr, nullptr, nullptr, nullptr);
    list.Add_Item(1);
    EXPECT_EQ(0, list.Column_Count());
    EXPECT_EQ(0, list.Count_Per_Page());
    EXPECT_THROW(Gui::Plain_Combo_Box::Create(nullptr, "", nullptr, Gui::Combo_Options(), 0, 0), std::out_of_range);
    int x = -1, y = -1, width = -1, height = -1;
    Gui::Main_Window_Geometry(x, y, width, height);
    EXPECT_EQ(0, x + y + width + height);
    EXPECT_FALSE(Gui::Is_Iconic());
    Gui::Close_Main_Window();
}

} // namespace
