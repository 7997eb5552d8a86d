// The stand-in of the window toolkit for the tests on Linux (see
// gui_stand_in.hpp): the operations of package Gui that the program uses,
// over plain data.

#include "windowed/testing/gui_stand_in.hpp"

#include "foundation/text.hpp"
#include "toolkit/tree_batch.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace Gui {

// Goes from a control's handle to its record and back; the state a test can see hangs on the
// record's address, as the key of World::Control_Of.
struct Child_Access {
    static Control_Record* Of(const Child& C) { return C.record_; }
    template <class T>
    static T Make(Control_Record* Record)
    {
        T Made;
        Made.record_ = Record;
        return Made;
    }
};

} // namespace Gui

namespace {

// A popup menu. Its address travels through the program as Popup::menu and is cast back in
// Add_Sub_Popup, Add_Menu_Item and Add_Separator.
struct Popup_Data {
    std::string Caption;  // "File", or "Options > Default Rule Book"
    bool Grayed = false;  // the title on the menu bar
    bool On_Bar = false;
};

// One line of a menu as the test sees it; the routine and the tag live in the Gui::Menu_Record
// that World::Item_Of links to it.
struct Item_Data {
    std::string Caption;
    Popup_Data* Popup = nullptr;
    bool Checked = false;
    bool Grayed = false;
    bool Separator = false;
};

struct Control_Data {
    std::string Label; // caption of a button, label of an edit box, "" for the tree
    std::string Text;
    bool Enabled = true;
    Gui::Action_Routine Action;
    Gui::Item_Action_Routine Double_Click;
    Gui::Click_Filter Click_Filter;
};

// One tree item. Parent and children are item numbers rather than pointers, because World::Nodes
// moves its elements as it grows.
struct Tree_Node {
    std::string Text;
    int Data = 0;
    Gui::Tree_View::Item Parent = Gui::Tree_View::Root;
    std::vector<Gui::Tree_View::Item> Children;
    bool Deleted = false;
};

// The whole state of the pretended toolkit, guarded by Lock. The mutex is not recursive: helpers
// that take a World& expect the caller to hold it, and routines of the program or the test must be
// called after it is released.
struct World {
    std::mutex Lock;
    bool Started = false;
    std::string Title;
    Gui::Termination_Routine Termination;
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool Iconic = false, Zoomed = false;

    // Held by unique_ptr, here and in the lists below, so that addresses handed out as handles
    // stay valid when a list grows.
    std::vector<std::unique_ptr<Popup_Data>> Popups;
    std::vector<std::unique_ptr<Gui::Menu_Record>> Records;
    std::vector<std::unique_ptr<Item_Data>> Items; // same order as Records, plus separators
    std::map<const Gui::Menu_Record*, Item_Data*> Item_Of;

    std::vector<std::unique_ptr<Gui::Tab_Page>> Pages;
    // Kept in order of creation. After Reset the records remain but have no entry in Control_Of,
    // which is how old controls are told from present ones.
    std::vector<std::unique_ptr<Gui::Control_Record>> Controls;
    std::map<const Gui::Control_Record*, Control_Data> Control_Of;

    // Numbers start at 1, so 0 is free to mean "no item".
    std::vector<Tree_Node> Nodes; // item N is Nodes[N - 1]
    std::vector<Gui::Tree_View::Item> Roots;
    int Tree_Calls = 0;

    std::string Status;
    std::vector<std::string> Status_History;
    std::function<void(const std::string&)> Status_Hook;
    std::vector<std::string> Save_Answers;
    std::vector<std::string> Message_Boxes;
    std::vector<std::string> Shell_Calls;
};

// Created on first use and not destroyed, so threads and static objects that still call the
// toolkit while the program ends find it intact.
World& The_World()
{
    static World* W = new World;
    return *W;
}

using Hold = std::lock_guard<std::mutex>;

// With equal captions in several menus the item added first is taken. Separators are passed over,
// as their caption is empty.
Item_Data* Find_Item(World& W, const std::string& Caption)
{
    for (auto& I : W.Items)
        if (!I->Separator && I->Caption == Caption) return I.get();
    return nullptr;
}

// Searches Item_Of backwards, from data to record. A null Item gives null, since no entry holds a
// null pointer; Choose relies on that.
const Gui::Menu_Record* Record_Of(World& W, const Item_Data* Item)
{
    for (auto& [Record, Data] : W.Item_Of)
        if (Data == Item) return Record;
    return nullptr;
}

// Walks Controls rather than the map, so that among equal labels the control created first wins,
// whatever the addresses. Records from before a Reset are skipped.
Control_Data* Find_Control(World& W, const std::string& Label)
{
    for (auto& C : W.Controls) {
        auto It = W.Control_Of.find(C.get());
        if (It != W.Control_Of.end() && It->second.Label == Label) return &It->second;
    }
    return nullptr;
}

// Gives null for an empty handle and for one that dates from before a Reset; the operations on
// controls then do nothing.
Control_Data* Data_Of(World& W, const Gui::Child& Child)
{
    const Gui::Control_Record* R = Gui::Child_Access::Of(Child);
    auto It = W.Control_Of.find(R);
    return It == W.Control_Of.end() ? nullptr : &It->second;
}

// Adds the record and its data, then wraps the record in a handle of type T. Without a page
// nothing is added and the handle is a default-made one.
template <class T>
T New_Control(World& W, Gui::Tab_Page* Page, Gui::Child_Kind Kind, Control_Data Data)
{
    if (Page == nullptr) return T();
    W.Controls.push_back(std::make_unique<Gui::Control_Record>());
    Gui::Control_Record* R = W.Controls.back().get();
    R->kind = Kind;
    R->page = Page;
    W.Control_Of[R] = std::move(Data);
    return Gui::Child_Access::Make<T>(R);
}

// Finds an item by number: item 3 is Nodes[2]. Null for 0, for a number beyond the last item and
// for Root, which has no node, so callers treat Root separately. The pointer holds only until the
// next insertion.
Tree_Node* Node(World& W, Gui::Tree_View::Item Item)
{
    if (Item == 0 || Item == Gui::Tree_View::Root || Item > W.Nodes.size()) return nullptr;
    return &W.Nodes[Item - 1];
}

// Writes the items depth first, each child two blanks further in than its parent, and data only
// when it is not 0: "a.adb" with data 1 at depth 1 gives "  a.adb [1]". A deleted item is left out
// together with everything below it.
void Image_Of(World& W, const std::vector<Gui::Tree_View::Item>& Items, int Depth, std::string& Out)
{
    for (Gui::Tree_View::Item I : Items) {
        const Tree_Node* N = Node(W, I);
        if (!N || N->Deleted) continue;
        Out += std::string(2 * Depth, ' ') + N->Text;
        if (N->Data != 0) Out += " [" + std::to_string(N->Data) + "]";
        Out += "\n";
        Image_Of(W, N->Children, Depth + 1, Out);
    }
}

} // namespace

namespace Gui_Stand_In {

// Puts the world back to its start for the next test. Handles made before it are no longer found
// in the maps, so using one changes no item or text of the new test.
void Reset()
{
    World& W = The_World();
    Hold H(W.Lock);
    W.Started = false;
    W.Title.clear();
    W.Termination = nullptr;
    W.X = W.Y = W.Width = W.Height = 0;
    W.Iconic = W.Zoomed = false;
    // Records stay allocated: the program may still hold handles to them.
    W.Item_Of.clear();
    // Cleared after Item_Of, whose pointers lead into this list.
    W.Items.clear();
    W.Control_Of.clear();
    W.Nodes.clear();
    W.Roots.clear();
    W.Tree_Calls = 0;
    W.Status.clear();
    W.Status_History.clear();
    W.Status_Hook = nullptr;
    W.Save_Answers.clear();
    W.Message_Boxes.clear();
    W.Shell_Calls.clear();
}

bool Started()
{
    Hold H(The_World().Lock);
    return The_World().Started;
}

std::string Title()
{
    Hold H(The_World().Lock);
    return The_World().Title;
}

// Plays the user moving or resizing the window. Start sets position and size itself, so a call
// before Start keeps only Iconic and Zoomed.
void Set_Geometry(int X, int Y, int Width, int Height, bool Iconic, bool Zoomed)
{
    World& W = The_World();
    Hold H(W.Lock);
    W.X = X;
    W.Y = Y;
    W.Width = Width;
    W.Height = Height;
    W.Iconic = Iconic;
    W.Zoomed = Zoomed;
}

// Copies the routine under the lock and runs it after release, on the caller's thread: a
// termination routine that asks for the window's geometry would otherwise wait for its own lock.
// Started stays true.
void Close()
{
    Gui::Termination_Routine Routine;
    {
        Hold H(The_World().Lock);
        Routine = The_World().Termination;
    }
    if (Routine) Routine();
}

// Lists the items in the order they were added, over all menus, not grouped by popup.
std::string Menu_Image()
{
    World& W = The_World();
    Hold H(W.Lock);
    std::string Out;
    for (auto& I : W.Items) {
        Out += I->Popup->Caption + ": " + (I->Separator ? "-" : I->Caption);
        if (I->Checked) Out += " [x]";
        if (I->Grayed) Out += " (grayed)";
        Out += "\n";
    }
    return Out;
}

bool Has_Item(const std::string& Caption)
{
    Hold H(The_World().Lock);
    return Find_Item(The_World(), Caption) != nullptr;
}

bool Item_Checked(const std::string& Caption)
{
    Hold H(The_World().Lock);
    const Item_Data* I = Find_Item(The_World(), Caption);
    return I && I->Checked;
}

bool Item_Grayed(const std::string& Caption)
{
    Hold H(The_World().Lock);
    const Item_Data* I = Find_Item(The_World(), Caption);
    return I && I->Grayed;
}

// True as soon as one title on the bar is grayed; submenus do not count.
bool Menu_Bar_Grayed()
{
    World& W = The_World();
    Hold H(W.Lock);
    bool Any = false;
    for (auto& P : W.Popups)
        if (P->On_Bar) Any = Any || P->Grayed;
    return Any;
}

// An unknown caption, a grayed item or a grayed popup of its own makes this do nothing. Otherwise
// the routine gets the item's tag and runs on the caller's thread.
void Choose(const std::string& Caption)
{
    Gui::Item_Action_Routine Routine;
    int Tag = 0;
    {
        World& W = The_World();
        Hold H(W.Lock);
        const Item_Data* I = Find_Item(W, Caption);
        const Gui::Menu_Record* R = Record_Of(W, I);
        if (!I || !R || I->Grayed || I->Popup->Grayed) return;
        Routine = R->routine;
        Tag = R->tag;
    }
    // Called with the lock released, because menu routines change check marks and texts through
    // the same world.
    if (Routine) Routine(Tag);
}

bool Has_Control(const std::string& Label)
{
    Hold H(The_World().Lock);
    return Find_Control(The_World(), Label) != nullptr;
}

std::string Text_Of(const std::string& Label)
{
    Hold H(The_World().Lock);
    const Control_Data* C = Find_Control(The_World(), Label);
    return C ? C->Text : std::string();
}

// Changes the text as if typed, without running the box's action; an unknown label is ignored.
void Set_Text(const std::string& Label, const std::string& Text)
{
    Hold H(The_World().Lock);
    if (Control_Data* C = Find_Control(The_World(), Label)) C->Text = Text;
}

// Reads the flag from the record, where Hide and Show set it. An unknown label counts as not
// hidden.
bool Hidden(const std::string& Label)
{
    World& W = The_World();
    Hold H(W.Lock);
    for (auto& [Record, Data] : W.Control_Of)
        if (Data.Label == Label) return Record->hidden;
    return false;
}

namespace {

// Found by its kind rather than its label, so the helpers below need no name. They suit a window
// with one button: among several, the map's order by address would decide.
Control_Data* The_Button(World& W)
{
    for (auto& [Record, Data] : W.Control_Of)
        if (Record->kind == Gui::Child_Kind::Button) return &Data;
    return nullptr;
}

} // namespace

std::string Button_Caption()
{
    Hold H(The_World().Lock);
    const Control_Data* B = The_Button(The_World());
    return B ? B->Text : std::string();
}

bool Button_Enabled()
{
    Hold H(The_World().Lock);
    const Control_Data* B = The_Button(The_World());
    return B && B->Enabled;
}

// Filter and action are both copied before either runs, so a filter that disables the button or
// changes its caption does not affect this click.
void Click_Button()
{
    Gui::Action_Routine Action;
    Gui::Click_Filter Filter;
    {
        Hold H(The_World().Lock);
        const Control_Data* B = The_Button(The_World());
        if (!B || !B->Enabled) return;
        Action = B->Action;
        Filter = B->Click_Filter;
    }
    // Both run without the lock. A filter that returns true has taken the click, and the action is
    // left out.
    if (Filter && Filter()) return;
    if (Action) Action();
}

std::string Tree_Image()
{
    World& W = The_World();
    Hold H(W.Lock);
    std::string Out;
    Image_Of(W, W.Roots, 0, Out);
    return Out;
}

// A whole batch counts as one call, so a test can tell batched changes from single ones.
int Tree_Calls()
{
    Hold H(The_World().Lock);
    return The_World().Tree_Calls;
}

// Searches in the order of insertion, not of display, and skips deleted items. A result of 0 also
// comes from an item whose data is 0.
int Data_Of(const std::string& Text)
{
    World& W = The_World();
    Hold H(W.Lock);
    for (const Tree_Node& N : W.Nodes)
        if (!N.Deleted && N.Text == Text) return N.Data;
    return 0;
}

std::string Status_Text()
{
    Hold H(The_World().Lock);
    return The_World().Status;
}

std::vector<std::string> Status_History()
{
    Hold H(The_World().Lock);
    return The_World().Status_History;
}

// An empty function removes the hook. A text being set at this moment may still reach the old one,
// as Set_Status_Text copies it first.
void On_Status_Text(std::function<void(const std::string&)> Hook)
{
    Hold H(The_World().Lock);
    The_World().Status_Hook = std::move(Hook);
}

// Queues one answer; each save dialog uses up the oldest, so a test can prepare several in
// advance.
void Answer_Save_Dialog(const std::string& Name)
{
    Hold H(The_World().Lock);
    The_World().Save_Answers.push_back(Name);
}

std::vector<std::string> Message_Boxes()
{
    Hold H(The_World().Lock);
    return The_World().Message_Boxes;
}

std::vector<std::string> Shell_Calls()
{
    Hold H(The_World().Lock);
    return The_World().Shell_Calls;
}

} // namespace Gui_Stand_In

// ---------------------------------------------------------------------------
// The toolkit's operations

namespace Gui {

void Initialise() {}

// Records the window instead of opening one. A second Start without a Reset between throws
// Sequence_Error, even after Close.
void Start(const std::string& title, Termination_Routine termination, int width, int height, int x, int y,
           const std::string&, bool)
{
    World& W = The_World();
    Hold H(W.Lock);
    if (W.Started) throw Sequence_Error();
    W.Started = true;
    W.Title = title;
    W.Termination = std::move(termination);
    W.Width = width;
    W.Height = height;
    W.X = x;
    W.Y = y;
}

// Returns at once: there is no message loop here, and the test decides when the window closes.
void Await_Tasks() {}

// Takes the same way as a user closing the window, so the termination routine has run when this
// returns.
void Close_Main_Window() { Gui_Stand_In::Close(); }

// Records the text first and calls the hook last, so the hook already finds it in Status_Text and
// Status_History.
void Set_Status_Text(const std::string& text)
{
    std::function<void(const std::string&)> Hook;
    {
        World& W = The_World();
        Hold H(W.Lock);
        W.Status = text;
        W.Status_History.push_back(text);
        Hook = W.Status_Hook;
    }
    // Outside the lock, so that the hook may click, choose or read through Gui_Stand_In.
    if (Hook) Hook(text);
}

void Main_Window_Geometry(int& x, int& y, int& width, int& height)
{
    World& W = The_World();
    Hold H(W.Lock);
    x = W.X;
    y = W.Y;
    width = W.Width;
    height = W.Height;
}

bool Is_Iconic()
{
    Hold H(The_World().Lock);
    return The_World().Iconic;
}

bool Is_Zoomed()
{
    Hold H(The_World().Lock);
    return The_World().Zoomed;
}

Popup Add_Popup_Menu(const std::string& caption)
{
    World& W = The_World();
    Hold H(W.Lock);
    W.Popups.push_back(std::make_unique<Popup_Data>());
    W.Popups.back()->Caption = caption;
    W.Popups.back()->On_Bar = true;
    return Popup{W.Popups.back().get()};
}

// The caption carries the parent's: "Default Rule Book" below "Options" becomes "Options > Default
// Rule Book". On_Bar stays false, so graying the menu bar leaves the submenu's own flag alone.
Popup Add_Sub_Popup(const std::string& caption, Popup parent)
{
    World& W = The_World();
    Hold H(W.Lock);
    W.Popups.push_back(std::make_unique<Popup_Data>());
    W.Popups.back()->Caption = static_cast<Popup_Data*>(parent.menu)->Caption + " > " + caption;
    return Popup{W.Popups.back().get()};
}

void Add_Separator(Popup popup)
{
    World& W = The_World();
    Hold H(W.Lock);
    W.Items.push_back(std::make_unique<Item_Data>());
    W.Items.back()->Popup = static_cast<Popup_Data*>(popup.menu);
    W.Items.back()->Separator = true;
}

// Makes two objects: the record, whose address is the handle the program keeps, and the data the
// test looks at, joined by Item_Of.
Menu_Item Add_Menu_Item(const std::string& caption, Popup popup, Item_Action_Routine routine, int tag)
{
    World& W = The_World();
    Hold H(W.Lock);
    W.Records.push_back(std::make_unique<Menu_Record>());
    Menu_Record* R = W.Records.back().get();
    R->routine = std::move(routine);
    R->tag = tag;
    // The first record gets 1000, the third 1002. Reset keeps the records, so ids go on rising and
    // none is given twice.
    R->command_id = 1000 + static_cast<int>(W.Records.size()) - 1;
    R->popup = popup.menu;
    W.Items.push_back(std::make_unique<Item_Data>());
    W.Items.back()->Caption = caption;
    W.Items.back()->Popup = static_cast<Popup_Data*>(popup.menu);
    W.Item_Of[R] = W.Items.back().get();
    return R;
}

namespace {

// Needs the lock held although it takes no World. An item from before a Reset is not in the map
// and gives null.
Item_Data* Item_Data_Of(Menu_Item item)
{
    auto It = The_World().Item_Of.find(item);
    return It == The_World().Item_Of.end() ? nullptr : It->second;
}

// Sets one mark (grayed, checked) of a menu item; nothing for an unknown item.
void Set_Mark(Menu_Item item, bool Item_Data::*Mark, bool Value)
{
    // The pointer to member picks the flag, so the four operations below share one lock and one
    // test for unknown items.
    Hold H(The_World().Lock);
    if (Item_Data* I = Item_Data_Of(item)) I->*Mark = Value;
}

} // namespace

void Enable_Menu_Item(Menu_Item item) { Set_Mark(item, &Item_Data::Grayed, false); }

void Gray_Menu_Item(Menu_Item item) { Set_Mark(item, &Item_Data::Grayed, true); }

bool Is_Checked(Menu_Item item)
{
    Hold H(The_World().Lock);
    const Item_Data* I = Item_Data_Of(item);
    return I && I->Checked;
}

void Check_Menu_Item(Menu_Item item) { Set_Mark(item, &Item_Data::Checked, true); }

void Uncheck_Menu_Item(Menu_Item item) { Set_Mark(item, &Item_Data::Checked, false); }

void Enable_Menu_Bar()
{
    Hold H(The_World().Lock);
    for (auto& P : The_World().Popups)
        if (P->On_Bar) P->Grayed = false;
}

// Grays the titles only. Each item keeps its own mark, so Enable_Menu_Bar brings back the menus
// just as they were, and Item_Grayed does not report a grayed bar.
void Gray_Menu_Bar()
{
    Hold H(The_World().Lock);
    for (auto& P : The_World().Popups)
        if (P->On_Bar) P->Grayed = true;
}

Tab_Page* Add_Tab_Page(const std::string&, const Page_Layout& layout, Action_Routine action)
{
    World& W = The_World();
    Hold H(W.Lock);
    W.Pages.push_back(std::make_unique<Tab_Page>());
    W.Pages.back()->equal_buttons = layout.equal_buttons;
    W.Pages.back()->fill_buttons = layout.fill_buttons;
    W.Pages.back()->action = std::move(action);
    return W.Pages.back().get();
}

bool Exists(const Child& child) { return child.Exists(); }

void Enable(const Child& child)
{
    Hold H(The_World().Lock);
    if (Control_Data* C = Data_Of(The_World(), child)) C->Enabled = true;
}

void Disable(const Child& child)
{
    Hold H(The_World().Lock);
    if (Control_Data* C = Data_Of(The_World(), child)) C->Enabled = false;
}

// Works on the record directly, not on Control_Of; an empty handle is ignored.
void Hide(const Child& child)
{
    Hold H(The_World().Lock);
    if (Control_Record* R = Child_Access::Of(child)) R->hidden = true;
}

void Show(const Child& child)
{
    Hold H(The_World().Lock);
    if (Control_Record* R = Child_Access::Of(child)) R->hidden = false;
}

// Gives the program what the test put in with Set_Text, or the text given at creation; "" for a
// control that is not known.
std::string Get_Text(const Child& child)
{
    Hold H(The_World().Lock);
    const Control_Data* C = Data_Of(The_World(), child);
    return C ? C->Text : std::string();
}

// The caption serves as label and as first text.
Button Button::Create(Tab_Page* page, const std::string& caption, Action_Routine action, int)
{
    World& W = The_World();
    Hold H(W.Lock);
    Control_Data D;
    D.Label = caption;
    D.Text = caption;
    D.Action = std::move(action);
    return New_Control<Button>(W, page, Child_Kind::Button, std::move(D));
}

// Changes the text but not the label: a button created as "Search" and now showing "Stop" is still
// found as "Search".
void Button::Set_Caption(const std::string& caption) const
{
    Hold H(The_World().Lock);
    if (Control_Data* C = Data_Of(The_World(), *this)) C->Text = caption;
}

void Button::Set_Click_Filter(Click_Filter filter) const
{
    Hold H(The_World().Lock);
    if (Control_Data* C = Data_Of(The_World(), *this)) C->Click_Filter = std::move(filter);
}

Plain_Edit_Box Plain_Edit_Box::Create(Tab_Page* page, const std::string& label, const std::string& text,
                                      Action_Routine action, const Edit_Options&)
{
    World& W = The_World();
    Hold H(W.Lock);
    Control_Data D;
    D.Label = label;
    D.Text = text;
    D.Action = std::move(action);
    return New_Control<Plain_Edit_Box>(W, page, Child_Kind::Edit, std::move(D));
}

Tree_View Tree_View::Create(Tab_Page* page, Item_Action_Routine double_click, Colour_Function)
{
    World& W = The_World();
    Hold H(W.Lock);
    Control_Data D;
    // The label stays empty, so the tree is the control that goes by the name "".
    D.Double_Click = std::move(double_click);
    return New_Control<Tree_View>(W, page, Child_Kind::Tree_View, std::move(D));
}

// The stand-in keeps every item in plain data either way.
Tree_View Tree_View::Create_Deferred(Tab_Page* page, Item_Action_Routine double_click, Colour_Function colour)
{
    return Create(page, std::move(double_click), std::move(colour));
}

namespace {

// The tree's insertion and text change, with the world held.
Tree_View::Item Insert_Node(World& W, const std::string& text, Tree_View::Item parent, Tree_View::Position position,
                            int data)
{
    using Item = Tree_View::Item;
    // An unknown parent leaves the tree unchanged and gives 0, the number of no item.
    if (parent != Tree_View::Root && !Node(W, parent)) return 0;
    W.Nodes.push_back(Tree_Node{text, data, parent, {}, false});
    const Item Made = W.Nodes.size();
    // Taken only after the push_back above: the new node may move the whole vector, and with it
    // the parent's Children.
    std::vector<Item>* Siblings = parent == Tree_View::Root ? &W.Roots : &Node(W, parent)->Children;
    auto Where = Siblings->end();
    if (position == Tree_View::Position::First) {
        Where = Siblings->begin();
    } else if (position == Tree_View::Position::Sorted) {
        // Stops at the first sibling whose lower-case text is greater. "B.adb" between "a.adb" and
        // "c.adb" lands before "c.adb", and an equal text lands after those already there. This
        // presumes siblings already in order.
        Where = std::find_if(Siblings->begin(), Siblings->end(), [&](Item I) {
            return Text::To_Lower(Node(W, I)->Text) > Text::To_Lower(text);
        });
    }
    Siblings->insert(Where, Made);
    return Made;
}

void Set_Node_Text(World& W, Tree_View::Item item, const std::string& text)
{
    if (Tree_Node* N = Node(W, item)) N->Text = text;
}

} // namespace

Tree_View::Item Tree_View::Insert_Item(const std::string& text, Item parent, Position position, int data) const
{
    World& W = The_World();
    Hold H(W.Lock);
    // A tree that was not created takes no message, so the call is not counted.
    if (!Exists()) return 0;
    ++W.Tree_Calls;
    return Insert_Node(W, text, parent, position, data);
}

void Tree_View::Set_Item_Text(Item item, const std::string& text) const
{
    World& W = The_World();
    Hold H(W.Lock);
    ++W.Tree_Calls;
    Set_Node_Text(W, item, text);
}

// Carries out the changes in order under one lock, so no other thread sees half a batch. The
// result has one entry per insertion.
std::vector<Tree_View::Item> Tree_View::Apply(const Tree_Batch& batch) const
{
    World& W = The_World();
    Hold H(W.Lock);
    std::vector<Item> Made;
    if (batch.Is_Empty()) return Made;
    // Without a tree the caller still gets as many entries as it asked for insertions, all 0.
    if (!Exists()) return std::vector<Item>(static_cast<size_t>(batch.Insertion_Count()), 0);
    ++W.Tree_Calls;
    for (const Tree_Batch::Change& C : batch.Changes()) {
        // Made is passed on as it grows, so a change can refer to an item that an earlier
        // insertion of the same batch created.
        const Item Target = Tree_Batch::Resolve(C.item, Made);
        // An insertion that fails adds 0 rather than nothing; leaving it out would shift the
        // entries of all later insertions.
        if (C.insertion) Made.push_back(Target ? Insert_Node(W, C.text, Target, C.position, C.data) : 0);
        else Set_Node_Text(W, Target, C.text);
    }
    return Made;
}

void Tree_View::Delete_All() const
{
    World& W = The_World();
    Hold H(W.Lock);
    ++W.Tree_Calls;
    // Marked, not removed, so numbers are not given out again: after three items and a Delete_All
    // the next one is 4, and an old number cannot hit a new item.
    for (Tree_Node& N : W.Nodes) N.Deleted = true;
    W.Roots.clear();
}

int List_View::Column_Width(int) const { return 0; }

// Returns at once instead of waiting for the user. The prefix lets a test tell the two kinds
// apart: "error: " or "information: ".
void Message_Box(const std::string& text, bool error)
{
    Hold H(The_World().Lock);
    The_World().Message_Boxes.push_back(std::string(error ? "error: " : "information: ") + text);
}

// Hands out the prepared answers oldest first, and "" when none is left, without waiting for one.
std::string Save_File_Dialog(const std::string&, const std::string&)
{
    World& W = The_World();
    Hold H(W.Lock);
    if (W.Save_Answers.empty()) return std::string();
    const std::string Answer = W.Save_Answers.front();
    W.Save_Answers.erase(W.Save_Answers.begin());
    return Answer;
}

// Starts nothing; the call is noted as "file | parameters" for the test to compare.
std::string Shell_Execute(const std::string& file, const std::string& parameters)
{
    Hold H(The_World().Lock);
    The_World().Shell_Calls.push_back(file + " | " + parameters);
    return std::string();
}

} // namespace Gui
