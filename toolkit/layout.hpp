#pragma once
// The automatic layout of a tab page: buttons in a row at the top (the last
// one at the right edge), single-line controls in rows of 30 pixels with
// their labels in front, and the list, tree and rich-edit controls sharing
// the height that is left. The arithmetic is independent of Windows: the
// caller measures label texts and moves the windows.

#include "toolkit/controls.hpp"

#include <functional>

namespace Gui {

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Width in pixels of the text of a label whose Width is negative: its first
// -Width characters.
using Measure_Label = std::function<int(const Control_Record& label)>;
using Place_Window = std::function<void(const Control_Record& record, const Placement& place)>;

// Places every control of Page that is neither hidden nor a label inside
// Display, and each one's label to its left. Status_Height is the height of
// the status line, Line_Height that of single-line controls.
void Lay_Out(const Tab_Page& page, const Rect& display, int status_height, int line_height,
             const Measure_Label& measure, const Place_Window& place);

} // namespace Gui
