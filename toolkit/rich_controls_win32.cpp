// Track bar, progress bar and the rich-edit control used as a coloured log.

#include "toolkit/gui_win32.hpp"

#include <richedit.h>

namespace Gui {

namespace {

// MAKELPARAM keeps the low 16 bits of each end, so both ends must fit in 16 bits: the minimum goes
// into the low word, the maximum into the high one.
LPARAM Range_Of(Range range)
{
    return MAKELPARAM(range.minimum, range.maximum);
}

// The callers fill in the record before this, as the control is created from it here. When the
// creation fails they get a default T, which was not made from the record.
template <typename T> T Made(Control_Record* record, Tab_Page* page)
{
    if (!Create_On_Window_Task(record, page)) return T();
    return Child_Access::Make<T>(record);
}

} // namespace

Track_Bar Track_Bar::Create(Tab_Page* page, const std::string& caption)
{
    // The label gets its own record, which the track bar's record then refers to.
    Control_Record* label = Create_Label(Widen(caption), 0, Child_Kind::Label, page, nullptr);
    Control_Record* record = New_Record(Child_Kind::Track_Bar);
    record->label = label;
    return Made<Track_Bar>(record, page);
}

void Track_Bar::Set_Range(Range range) const
{
    Send(record_, TBM_SETRANGE, TRUE, Range_Of(range));
}

void Track_Bar::Set_Tick_Frequency(int frequency) const
{
    Send(record_, TBM_SETTICFREQ, static_cast<WPARAM>(frequency));
}

void Track_Bar::Set_Position(int position) const
{
    Send(record_, TBM_SETPOS, TRUE, position);
}

int Track_Bar::Position() const
{
    const LRESULT position = Send(record_, TBM_GETPOS);
    // A negative answer is reported as 0, so a range that goes below zero cannot be told from its
    // zero here.
    return position > 0 ? static_cast<int>(position) : 0;
}

Progress_Bar Progress_Bar::Create(Tab_Page* page)
{
    return Made<Progress_Bar>(New_Record(Child_Kind::Progress_Bar), page);
}

void Progress_Bar::Set_Range(Range range, int step) const
{
    Send(record_, PBM_SETRANGE, 0, Range_Of(range));
    // Step() sends no amount of its own: PBM_STEPIT advances the bar by the step set here.
    Send(record_, PBM_SETSTEP, static_cast<WPARAM>(step));
}

void Progress_Bar::Set_Position(int position) const
{
    Send(record_, PBM_SETPOS, static_cast<WPARAM>(position));
}

void Progress_Bar::Step() const
{
    Send(record_, PBM_STEPIT);
}

void Progress_Bar::Set_Bar_Color(Colour color) const
{
    Send(record_, PBM_SETBARCOLOR, 0, static_cast<LPARAM>(color));
}

Rich_Edit Rich_Edit::Create(Tab_Page* page, bool word_wrap)
{
    Rich_Edit rich = Made<Rich_Edit>(New_Record(Child_Kind::Rich_Edit), page);
    Send(rich.record_, EM_EXLIMITTEXT, 0, 10000000);
    // A line width of 1 without a target device turns wrapping off; a width of 0 would wrap the
    // text at the window's edge.
    if (!word_wrap) Send(rich.record_, EM_SETTARGETDEVICE, 0, 1);
    return rich;
}

void Rich_Edit::Append_Text(const std::string& text, Colour colour, bool scroll) const
{
    Append_Text_Wide(Widen(text), colour, scroll);
}

void Rich_Edit::Append_Text_Wide(const std::wstring& text, Colour colour, bool scroll) const
{
    if (!record_ || !Alive()) return;
    // The caret goes to the end first, so that the colour is that of the new
    // text even when the user has selected something.
    CHARRANGE end{-1, -1};
    Send(record_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&end));
    CHARFORMATW format{};
    format.cbSize = sizeof format;
    // The mask limits the change to the colour, so font and size stay. No effects means no
    // CFE_AUTOCOLOR, which would make the control ignore crTextColor.
    format.dwMask = CFM_COLOR;
    format.dwEffects = 0;
    format.crTextColor = colour;
    Send(record_, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    // With the selection empty at the end this inserts and replaces nothing. FALSE keeps the
    // insertion out of the undo history, and a NUL within the text ends it early.
    Send(record_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    if (scroll) Send(record_, WM_VSCROLL, SB_BOTTOM);
}

void Rich_Edit::Append_Line(const std::string& text, Colour colour, bool scroll) const
{
    Append_Text(text + "\r\n", colour, scroll);
}

void Rich_Edit::Append_Line_Wide(const std::wstring& text, Colour colour, bool scroll) const
{
    Append_Text_Wide(text + L"\n", colour, scroll);
}

void Rich_Edit::Clear() const
{
    // From 0 to -1 selects the whole text, which the empty replacement then deletes.
    CHARRANGE all{0, -1};
    Send(record_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&all));
    Send(record_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
}

} // namespace Gui
