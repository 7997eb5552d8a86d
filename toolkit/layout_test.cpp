#include "toolkit/layout.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <sstream>

namespace {

using Gui::Child_Kind;

// A page built the way the toolkit builds one: each control's label is
// created and listed before the control itself.
struct Page_Builder {
    Gui::Tab_Page page;
    std::deque<Gui::Control_Record> records;
    std::map<const Gui::Control_Record*, std::string> names;

    Gui::Control_Record& Add(const std::string& name, Child_Kind kind, int width = 0,
                             const std::wstring& label = L"", Child_Kind label_kind = Child_Kind::Label,
                             int label_width = 0)
    {
        Gui::Control_Record* label_record = nullptr;
        if (!label.empty()) {
            label_record = &New(name + ".label", label_kind);
            label_record->is_label = true;
            label_record->has_caption = true;
            label_record->caption = label;
            label_record->width = label_width != 0 ? label_width : -static_cast<int>(label.size());
            Gui::Insert_Child(page, *label_record);
        }
        Gui::Control_Record& record = New(name, kind);
        record.width = width;
        record.label = label_record;
        if (kind == Child_Kind::Button) {
            page.last_button_width = width;
            page.button_widths += width;
        }
        Gui::Insert_Child(page, record);
        return record;
    }

    Gui::Control_Record& New(const std::string& name, Child_Kind kind)
    {
        records.emplace_back();
        Gui::Control_Record& record = records.back();
        record.kind = kind;
        record.id = 100 + static_cast<int>(records.size()) - 1;
        names[&record] = name;
        return record;
    }

    void Hide(Gui::Control_Record& record)
    {
        Gui::Mark_Hidden(record);
        if (record.label) Gui::Mark_Hidden(*record.label);
    }

    void Show(Gui::Control_Record& record)
    {
        Gui::Mark_Shown(record);
        if (record.label) Gui::Mark_Shown(*record.label);
    }

    std::string Order() const
    {
        std::string order;
        for (const Gui::Control_Record* r = page.first_child; r; r = r->next)
            order += (order.empty() ? "" : " ") + names.at(r);
        return order;
    }

    // Labels are measured at 7 pixels per character.
    std::string Lay_Out(Gui::Rect display, int status_height = 20, int line_height = 24) const
    {
        std::ostringstream trace;
        Gui::Lay_Out(
            page, display, status_height, line_height,
            [](const Gui::Control_Record& label) { return -label.width * 7; },
            [&](const Gui::Control_Record& record, const Gui::Placement& p) {
                trace << names.at(&record) << " " << p.x << "," << p.y << " " << p.width << "x"
                      << p.height << "\n";
            });
        return trace.str();
    }
};

const Gui::Rect Display{0, 0, 640, 400};

TEST(Layout, Lists_Controls_In_Layout_Order)
{
    Page_Builder b;
    b.Add("tree", Child_Kind::Tree_View);
    b.Add("button", Child_Kind::Button, 100);
    b.Add("edit", Child_Kind::Edit, 0, L"Name:");
    b.Add("check", Child_Kind::Check_Box);
    b.Add("progress", Child_Kind::Progress_Bar);
    b.Add("combo", Child_Kind::Combo_Box, 0, L"Kind:");
    EXPECT_EQ("button progress edit combo check edit.label combo.label tree", b.Order());
    EXPECT_EQ(8, b.page.child_count);
    EXPECT_EQ(2, b.page.Count(Child_Kind::Label));
    EXPECT_EQ(1, b.page.Count(Child_Kind::Edit));
}

TEST(Layout, Search_Page_And_Hiding_Its_Second_Box)
{
    // One button of width 100, two labelled edit boxes and a tree view.
    Page_Builder b;
    b.Add("button", Child_Kind::Button, 100);
    b.Add("look", Child_Kind::Edit, 0, L"Look in:");
    Gui::Control_Record& reference = b.Add("reference", Child_Kind::Edit, 0, L"Reference Path:");
    b.Add("tree", Child_Kind::Tree_View);
    const std::string shown =
        "button 540,0 100x30\n"
        "look 59,3 481x24\n"          // shares the button's row, label 8 * 7 + 3 wide
        "look.label 0,3 59x24\n"
        "reference 108,36 532x24\n"   // next row, the whole width
        "reference.label 0,36 108x24\n"
        "tree 0,66 640x334\n";        // down to the status line
    EXPECT_EQ(shown, b.Lay_Out(Display));

    b.Hide(reference);
    EXPECT_EQ(1, b.page.Count(Child_Kind::Edit));
    EXPECT_EQ(1, b.page.Count(Child_Kind::Label));
    EXPECT_EQ("button 540,0 100x30\n"
              "look 59,3 481x24\n"
              "look.label 0,3 59x24\n"
              "tree 0,33 640x367\n",
              b.Lay_Out(Display));
    b.Hide(reference); // hiding twice changes nothing
    EXPECT_EQ(1, b.page.Count(Child_Kind::Edit));

    b.Show(reference);
    EXPECT_EQ(shown, b.Lay_Out(Display));
}

TEST(Layout, Width_Limits)
{
    Page_Builder narrow_button;
    narrow_button.Add("button", Child_Kind::Button, 80);
    EXPECT_EQ("button 560,0 0x30\n", narrow_button.Lay_Out(Display));

    Page_Builder widths;
    widths.Add("wide", Child_Kind::Edit, 1000); // more than there is: what there is
    widths.Add("limited", Child_Kind::Edit, 200);
    widths.Add("check", Child_Kind::Check_Box);
    widths.Add("track", Child_Kind::Track_Bar, 0, L"Speed", Child_Kind::Label, 50);
    EXPECT_EQ("track 50,0 590x30\n"
              "track.label 0,0 50x30\n"
              "wide 0,33 640x24\n"
              "limited 0,66 200x24\n"
              "check 0,96 638x30\n",
              widths.Lay_Out(Display));

    // Below 100 pixels a control gets no width, and neither does its label.
    EXPECT_EQ("track 50,0 0x30\n"
              "track.label 50,0 0x30\n"
              "wide 0,33 0x24\n"
              "limited 0,66 0x24\n"
              "check 0,96 0x30\n",
              widths.Lay_Out(Gui::Rect{0, 0, 90, 400}));
}

TEST(Layout, Rows_Below_The_Display_Area_Get_No_Height)
{
    Page_Builder b;
    b.Add("first", Child_Kind::Edit, 0, L"A:");
    b.Add("second", Child_Kind::Edit, 0, L"B:");
    b.Add("combo", Child_Kind::Combo_Box, 0, L"C:");
    EXPECT_EQ("first 17,3 623x24\n"
              "first.label 0,3 17x24\n"
              "second 17,36 623x24\n"
              "second.label 0,36 17x24\n"
              "combo 17,69 617x200\n" // a combo box is as high as its drop-down list
              "combo.label 0,69 17x24\n",
              b.Lay_Out(Display));
    EXPECT_EQ("first 17,3 623x24\n"
              "first.label 0,3 17x24\n"
              "second 17,36 623x0\n"
              "second.label 0,36 17x0\n"
              "combo 17,69 617x0\n"
              "combo.label 0,69 17x0\n",
              b.Lay_Out(Gui::Rect{0, 0, 640, 50}));
}

TEST(Layout, Views_Share_The_Remaining_Height)
{
    Page_Builder b;
    b.Add("check", Child_Kind::Check_Box);
    b.Add("list", Child_Kind::List_View);
    b.Add("rich", Child_Kind::Rich_Edit);
    // The first gets half of the height below it, the second half of the rest.
    EXPECT_EQ("check 0,0 638x30\n"
              "list 0,30 640x185\n"
              "rich 0,215 640x92\n",
              b.Lay_Out(Display));
}

TEST(Layout, Label_Widths)
{
    Page_Builder b;
    b.Add("plain", Child_Kind::Edit, 0, L"Name");
    b.Add("checked", Child_Kind::Edit, 0, L"Name", Child_Kind::Check_Box);
    b.Add("given", Child_Kind::Edit, 0, L"Name", Child_Kind::Label, 40);
    b.Add("given_checked", Child_Kind::Combo_Box, 0, L"Name", Child_Kind::Check_Box, 40);
    EXPECT_EQ("plain 31,3 609x24\n"
              "plain.label 0,3 31x24\n"         // text width + 3
              "checked 51,36 589x24\n"
              "checked.label 0,36 51x24\n"      // text width + 3 + 20 for the box
              "given 40,69 600x24\n"
              "given.label 0,69 40x24\n"
              "given_checked 60,102 574x200\n"
              "given_checked.label 0,102 60x24\n",
              b.Lay_Out(Display));
}

TEST(Layout, Button_Rows)
{
    // Buttons in a row from the left, the last one at the right edge, and the
    // progress bar between them.
    Page_Builder b;
    b.Add("one", Child_Kind::Button, 100);
    b.Add("two", Child_Kind::Button, 120);
    b.Add("bar", Child_Kind::Progress_Bar);
    b.Add("edit", Child_Kind::Edit);
    EXPECT_EQ("one 0,0 100x30\n"
              "two 520,0 120x30\n"
              "bar 100,10 420x10\n"
              "edit 0,33 640x24\n",
              b.Lay_Out(Display));

    // A button that would reach into the last one's place gets no width.
    Page_Builder crowded;
    crowded.Add("one", Child_Kind::Button, 300);
    crowded.Add("two", Child_Kind::Button, 300);
    crowded.Add("three", Child_Kind::Button, 100);
    EXPECT_EQ("one 0,0 300x30\n"
              "two 300,0 0x30\n"
              "three 540,0 100x30\n",
              crowded.Lay_Out(Display));
}

TEST(Layout, Equal_And_Filled_Buttons)
{
    Page_Builder b;
    b.page.equal_buttons = true;
    b.Add("one", Child_Kind::Button, 100);
    b.Add("two", Child_Kind::Button, 100);
    b.Add("edit", Child_Kind::Edit);
    EXPECT_EQ("one 0,0 320x30\n"
              "two 320,0 320x30\n"
              "edit 0,33 640x24\n",
              b.Lay_Out(Display));

    // Filled: the free height less the rows of the single-line controls.
    b.page.fill_buttons = true;
    EXPECT_EQ("one 0,0 320x350\n"
              "two 320,0 320x350\n"
              "edit 0,353 640x24\n",
              b.Lay_Out(Display));

    // With a view on the page the buttons take at most half of it.
    b.Add("tree", Child_Kind::Tree_View);
    EXPECT_EQ("one 0,0 320x160\n"
              "two 320,0 320x160\n"
              "edit 0,163 640x24\n"
              "tree 0,193 640x207\n",
              b.Lay_Out(Display));

    // Not even one row free: the row is 30 pixels high.
    EXPECT_EQ("one 0,0 320x30\n"
              "two 320,0 320x30\n"
              "edit 0,33 640x24\n"
              "tree 0,63 640x37\n",
              b.Lay_Out(Gui::Rect{0, 0, 640, 100}));
}

} // namespace
