/*
 * Computes the positions of a page's controls in one pass over its child list, without touching
 * any window. The height of the button row is settled first, because controls after the buttons
 * start below it or share it. The pass then carries a running x and y from control to control, so
 * the order of the list decides the result, and the counts of controls already placed pick out the
 * first or last of a kind. Sizes of label texts come in through one callback and finished
 * rectangles go out through the other.
 */
#include "toolkit/layout.hpp"

#include <algorithm>

namespace Gui {

namespace {

constexpr int Row_Height = 30;

// Height of the button row.
int Button_Row_Height(const Tab_Page& page, const Rect& r, int status_height, int line_height)
{
    if (page.Count(Child_Kind::Button) == 0) return 0;
    if (!page.fill_buttons) return std::max(line_height, Row_Height);
    int b = (r.bottom - r.top) - status_height;
    // With a view on the page, buttons and single-line rows together get only half the height. For
    // 400 pixels, a status line of 20 and one edit box: 380 - 30 = 350 without a view, 190 - 30 =
    // 160 with one.
    if (page.Count(Child_Kind::List_View) + page.Count(Child_Kind::Tree_View) +
            page.Count(Child_Kind::Rich_Edit) >
        0)
        b /= 2;
    const int t = std::max(line_height, Row_Height);
    const int u = (page.Count(Child_Kind::Progress_Bar) + page.Count(Child_Kind::Track_Bar) +
                   page.Count(Child_Kind::Check_Box)) *
                      Row_Height +
                  (page.Count(Child_Kind::Edit) + page.Count(Child_Kind::Combo_Box)) * t;
    return b < u + Row_Height ? Row_Height : b - u;
}

} // namespace

void Lay_Out(const Tab_Page& page, const Rect& r, int status_height, int line_height,
             const Measure_Label& measure, const Place_Window& place)
{
    const int b = Button_Row_Height(page, r, status_height, line_height);
    const int buttons = page.Count(Child_Kind::Button);
    const int big_ones = page.Count(Child_Kind::List_View) + page.Count(Child_Kind::Tree_View) +
                         page.Count(Child_Kind::Rich_Edit);
    std::array<int, Child_Kind_Count> placed{};
    auto placed_of = [&placed](Child_Kind kind) -> int& { return placed[Number(kind)]; };
    int x = r.left;
    int y = r.top;

    for (const Control_Record* child = page.first_child; child; child = child->next) {
        // Labels are placed together with the control that owns them, at the end of the loop body.
        if (child->hidden || child->is_label) continue;
        const Child_Kind kind = child->kind;
        int dy = Row_Height;
        // Only a second or later button continues where the previous control ended; everything
        // else starts again at the left edge.
        if (!(kind == Child_Kind::Button && placed_of(Child_Kind::Button) > 0)) x = r.left;
        int w = r.right - x;
        int h = Row_Height;

        switch (kind) {
        case Child_Kind::Button:
            y = r.top;
            h = b;
            w = page.equal_buttons ? (r.right - r.left) / buttons : child->width;
            // The last button goes to the right edge, and only it moves y below the row.
            if (buttons <= placed_of(Child_Kind::Button) + 1) {
                x = r.right - w;
                dy = b;
            } else if (!page.equal_buttons) {
                // A button that would reach into the last one's place is dropped: at x 300 with
                // width 300, 600 exceeds 640 - 100.
                if (x + w > r.right - page.last_button_width) w = 0;
                dy = 0;
            }
            break;
        case Child_Kind::Progress_Bar:
            // The first progress bar fills the gap in the button row. With buttons of 100 and 120
            // in 640 pixels it starts at 100 and is 640 - 220 = 420 wide.
            if (!page.equal_buttons && placed_of(Child_Kind::Progress_Bar) == 0 && b != 0) {
                y = r.top;
                dy = b;
                if (buttons > 1) x = r.left + page.button_widths - page.last_button_width;
                w -= page.button_widths;
            }
            h = 10;
            y += 10;
            // Takes back the 10 pixels just added to y, so the next row starts where it would have
            // without the offset.
            dy -= 10;
            break;
        case Child_Kind::Edit:
        case Child_Kind::Combo_Box:
            if (kind == Child_Kind::Combo_Box) w -= 6;
            // The first edit or combo box shares the row of a lone button, unless a progress bar
            // has that place.
            if (placed_of(Child_Kind::Edit) + placed_of(Child_Kind::Combo_Box) == 0 &&
                !page.equal_buttons && buttons == 1 && page.Count(Child_Kind::Progress_Bar) == 0) {
                y = r.top;
                w -= page.last_button_width;
            }
            h = line_height;
            // This offset stays in y for the rows that follow: with a line height of 24,
            // successive boxes land at 3, 36 and 69.
            if (line_height < Row_Height) y += (Row_Height - line_height) / 2;
            break;
        case Child_Kind::Check_Box:
            w -= 2;
            break;
        case Child_Kind::List_View:
        case Child_Kind::Tree_View:
        case Child_Kind::Rich_Edit:
            // Divides by the number of all views, not of those still to come: with 370 pixels
            // left, two views get 185 and then 92.
            h = (r.bottom - y) / big_ones;
            dy = h;
            break;
        case Child_Kind::Track_Bar:
        case Child_Kind::Label:
            break;
        }

        int lw = 0;
        if (const Control_Record* label = child->label) {
            lw = label->width >= 0 ? label->width : measure(*label) + 3;
            if (label->kind == Child_Kind::Check_Box) lw += 20;
            x += lw;
            w -= lw;
        }

        // A control cut to its own width skips the 100 pixel minimum below, so a requested width
        // of 50 survives when there is room for more.
        if (kind != Child_Kind::Button && child->width != 0 && w > child->width) {
            w = child->width;
        } else if (w < 100) {
            w = 0;
            lw = 0;
        }

        // The label keeps the row's height when the combo box is enlarged for its list. The test
        // against the bottom also uses the row's height, so a combo box near the edge is not
        // dropped because of its list.
        int hl = h;
        if (y + h > r.bottom) {
            h = 0;
            hl = 0;
        } else if (kind == Child_Kind::Combo_Box) {
            h = 200; // room for the drop-down list
        }

        // Controls without width or height are reported too, so the caller can shrink windows that
        // an earlier layout had made larger.
        place(*child, Placement{x, y, w, h});
        placed_of(kind) += 1;
        if (child->label) place(*child->label, Placement{x - lw, y, lw, hl});

        y += dy;
        x += w;
    }
}

} // namespace Gui
