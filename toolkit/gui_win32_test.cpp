/*
 * Checks the parts of the toolkit that need no main window; none of these tests opens one. The
 * first two compare constants and text conversions directly with what Windows defines. The third
 * calls the public operations with no page and no window and expects neutral answers instead of a
 * hang. The last two run routines through On_Shell_Thread, which admits one pending call for the
 * whole process, so a test that leaves a routine running would make the next one see Busy.
 */
#include "toolkit/gui_win32.hpp"
#include "toolkit/tree_batch.hpp"

#include <gtest/gtest.h>

#include <objbase.h>

#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(Gui_Win32, Tree_Item_Constants_Are_Pointer_Sized)
{
    // The Windows values are small negative numbers cast to a pointer, so in a 64-bit build a
    // constant held in 32 unsigned bits would lose the upper half and differ.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(TVI_ROOT), Gui::Tree_View::Root);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(TVI_FIRST), Gui::Tree_View::Root + 1);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(TVI_LAST), Gui::Tree_View::Root + 2);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(TVI_SORT), Gui::Tree_View::Root + 3);
    EXPECT_EQ(static_cast<int>(CW_USEDEFAULT), Gui::Default_Position);
    EXPECT_EQ(RGB(255, 128, 0), Gui::Orange);
}

TEST(Gui_Win32, Texts_Convert_With_The_System_Code_Page)
{
    std::string every_byte;
    // Zero is left out here; the embedded null has its own check below.
    for (int c = 1; c < 256; ++c) every_byte += static_cast<char>(c);
    const std::wstring wide = Gui::Widen(every_byte);
    EXPECT_EQ(every_byte, Gui::Narrow(wide));
    if (GetACP() == 1252) {
        // Not byte by byte: 0x80 is the euro sign in this code page.
        EXPECT_EQ(L'\u20ac', Gui::Widen("\x80")[0]);
        EXPECT_EQ("\x80", Gui::Narrow(L"\u20ac"));
    }
    // The explicit length of 3 keeps the null inside the string, so this fails if the conversion
    // stops at a terminator.
    EXPECT_EQ(std::wstring(L"a\0b", 3), Gui::Widen(std::string("a\0b", 3)));
    EXPECT_EQ("", Gui::Narrow(L""));
}

TEST(Gui_Win32, Without_A_Main_Window_Operations_Do_Nothing_And_Return_At_Once)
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
    // Asking for the parent of the root is an error of the caller and throws even with no window,
    // whereas any ordinary item, such as 5 above, just answers Root.
    EXPECT_THROW(tree.Parent(Gui::Tree_View::Root), Gui::Tree_Item_Is_Root);
    Gui::Tree_Batch batch;
    // The returned target stands for an item that does not exist yet, which lets later steps of
    // the same batch name it as parent or change its text.
    const Gui::Tree_Batch::Target kind =
        batch.Insert_Item("kind", Gui::Tree_View::Root, Gui::Tree_View::Position::Sorted, 0);
    batch.Insert_Item("file", kind, Gui::Tree_View::Position::Last, 1);
    batch.Set_Item_Text(kind, "kind (1)");
    // One result for each insertion, in this case two zeros; the text change adds none.
    EXPECT_EQ((std::vector<Gui::Tree_View::Item>{0, 0}), tree.Apply(batch));
    EXPECT_TRUE(tree.Apply(Gui::Tree_Batch()).empty());
    const Gui::List_View list = Gui::List_View::Create(nullptr, nullptr, nullptr, nullptr, nullptr);
    list.Add_Item(1);
    EXPECT_EQ(0, list.Column_Count());
    EXPECT_EQ(0, list.Count_Per_Page());
    EXPECT_THROW(Gui::Plain_Combo_Box::Create(nullptr, "", nullptr, Gui::Combo_Options(), 0, 0), std::out_of_range);
    // Starting from -1 shows that the call writes its outputs: left untouched they would add up to
    // -4.
    int x = -1, y = -1, width = -1, height = -1;
    Gui::Main_Window_Geometry(x, y, width, height);
    EXPECT_EQ(0, x + y + width + height);
    EXPECT_FALSE(Gui::Is_Iconic());
    Gui::Close_Main_Window();
}

// While a routine on the shell's thread has not come back, Shell_Execute
// is answered at once and says why; once it has come back, the next call
// runs.
TEST(Gui_Win32, Shell_Calls_Wait_For_One_That_Has_Not_Come_Back)
{
    // Manual reset: once set, the event stays set, so the held routine returns even if it begins
    // to wait only after SetEvent.
    const HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(nullptr, release);
    // The handle is captured by value because the routine goes on running after On_Shell_Thread
    // has given up waiting for it.
    const auto held = [release] {
        WaitForSingleObject(release, INFINITE);
        return std::string("late");
    };
    EXPECT_EQ(Gui::Lone_Call::Outcome::Not_Back, Gui::On_Shell_Thread(50ms, held).outcome);
    EXPECT_EQ("a call to the shell made before has not come back",
              Gui::Shell_Execute("C:\\no such folder\\pair.adb", "/1/1"));
    SetEvent(release);
    Gui::Lone_Call::Answer after;
    // SetEvent only lets the held routine go on; until it has come back, calls are answered Busy
    // at once, hence the retry. The 60 seconds limit the wait for the new routine, not for the old
    // one.
    do {
        std::this_thread::yield();
        after = Gui::On_Shell_Thread(60s, [] { return std::string("ran"); });
    } while (after.outcome == Gui::Lone_Call::Outcome::Busy);
    EXPECT_EQ(Gui::Lone_Call::Outcome::Returned, after.outcome);
    // The new call gets its own result, not the "late" of the abandoned one.
    EXPECT_EQ("ran", after.result);
    // Closing is possible only now: an answer of Returned means the held routine has come back and
    // no longer waits on the handle.
    CloseHandle(release);
}

// The routine run on the shell's thread finds COM initialised there,
// apartment-threaded, as the shell asks of its callers.
TEST(Gui_Win32, Shell_Thread_Has_COM_Initialised_Apartment_Threaded)
{
    const Gui::Lone_Call::Answer answer = Gui::On_Shell_Thread(60s, [] {
        // A second initialisation reveals the state of the thread: S_FALSE means already
        // initialised with the same model, S_OK that this call was the first, RPC_E_CHANGED_MODE
        // that the other model is in force.
        const HRESULT again = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        // S_FALSE counts as success too and must be balanced, while a failed call must not be.
        if (SUCCEEDED(again)) CoUninitialize();
        if (again == S_FALSE) return std::string("initialised apartment-threaded");
        if (again == S_OK) return std::string("not initialised");
        if (again == RPC_E_CHANGED_MODE) return std::string("initialised multithreaded");
        return "failed, " + std::to_string(static_cast<unsigned long>(again));
    });
    EXPECT_EQ(Gui::Lone_Call::Outcome::Returned, answer.outcome);
    EXPECT_EQ("initialised apartment-threaded", answer.result);
}

} // namespace
