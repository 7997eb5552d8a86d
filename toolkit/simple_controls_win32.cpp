// Buttons, check boxes, edit boxes and combo boxes.

#include "toolkit/gui_win32.hpp"

#include <stdexcept>

namespace Gui {

namespace {

// The callers set the record's fields first, as the control is created from them here. A failed
// creation gives a default T in place of an exception.
template <typename T> T Made(Control_Record* record, Tab_Page* page)
{
    if (!Create_On_Window_Task(record, page)) return T();
    return Child_Access::Make<T>(record);
}

// For the checked edit and combo boxes the label is itself a check box, so this finds the record
// that holds their check mark. A child without a record has no label either.
Control_Record* Label_Of(const Child& child)
{
    const Control_Record* record = Child_Access::Of(child);
    return record ? record->label : nullptr;
}

bool Box_Checked(const Control_Record* box)
{
    // The control is asked each time and no copy of the state is kept. Just BST_CHECKED counts, so
    // an indeterminate box would read as unchecked.
    return Send(box, BM_GETCHECK) == BST_CHECKED;
}

void Set_Box(const Control_Record* box, bool checked)
{
    // Windows sends no BN_CLICKED for BM_SETCHECK, so a change made here does not arrive as a
    // click by the user.
    Send(box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

// Prepares a labelled edit box for Made, which creates the edit control itself. Label_kind decides
// whether the text beside it is a plain label or a check box, and the label and the edit box both
// get the same action.
Control_Record* New_Edit(Tab_Page* page, const std::wstring& label, const std::wstring& text,
                         const Action_Routine& action, const Edit_Options& options, Child_Kind label_kind)
{
    Control_Record* label_record = Create_Label(label, options.Label_Width, label_kind, page, action);
    Control_Record* record = New_Record(Child_Kind::Edit);
    record->has_caption = true;
    // An edit control's window text is its content, so the initial text travels as the caption.
    record->caption = text;
    record->width = options.Width;
    record->action = action;
    record->password = options.Password;
    record->label = label_record;
    return record;
}

// Works as New_Edit does, but sets no caption and insists on a label.
Control_Record* New_Combo(Tab_Page* page, const std::string& label, const Action_Routine& action,
                          const Combo_Options& options, int width, int label_width,
                          Child_Kind label_kind)
{
    // The check comes before any record is made, so a refused call leaves nothing behind. The
    // exception passes through the Create of both kinds of combo box to their caller.
    if (label.empty()) throw std::out_of_range("a combo box needs a label");
    Control_Record* label_record = Create_Label(Widen(label), label_width, label_kind, page, action);
    Control_Record* record = New_Record(Child_Kind::Combo_Box);
    record->width = width;
    record->action = action;
    record->sorted = options.sorted;
    record->editable = options.editable;
    record->label = label_record;
    return record;
}

} // namespace

Button Button::Create(Tab_Page* page, const std::string& caption, Action_Routine action, int width)
{
    Control_Record* record = New_Record(Child_Kind::Button);
    record->has_caption = true;
    record->caption = Widen(caption);
    record->action = std::move(action);
    record->width = width;
    return Made<Button>(record, page);
}

void Button::Set_Caption(const std::string& caption) const
{
    if (HWND window = Window_Of(record_)) SetWindowTextW(window, Widen(caption).c_str());
}

// The filter is replaced on the window task, not on the caller's. The lambda holds references to
// this method's own variables, so it relies on having run before the method returns. On a button
// without a record nothing happens.
void Button::Set_Click_Filter(Click_Filter filter) const
{
    Control_Record* record = record_;
    if (record) On_Window_Task([&] { record->click_filter = std::move(filter); });
}

Check_Box Check_Box::Create(Tab_Page* page, const std::string& caption, Action_Routine action)
{
    Control_Record* record = New_Record(Child_Kind::Check_Box);
    record->has_caption = true;
    record->caption = Widen(caption);
    record->action = std::move(action);
    return Made<Check_Box>(record, page);
}

bool Check_Box::Is_Checked() const
{
    return Box_Checked(record_);
}

void Check_Box::Check() const
{
    Set_Box(record_, true);
}

void Check_Box::Uncheck() const
{
    Set_Box(record_, false);
}

Plain_Edit_Box Plain_Edit_Box::Create(Tab_Page* page, const std::string& label, const std::string& text,
                                      Action_Routine action, const Edit_Options& options)
{
    // Both texts are widened here, so that narrow and wide callers share one way of creation.
    return Create_Wide(page, Widen(label), Widen(text), std::move(action), options);
}

Plain_Edit_Box Plain_Edit_Box::Create_Wide(Tab_Page* page, const std::wstring& label,
                                           const std::wstring& text, Action_Routine action,
                                           const Edit_Options& options)
{
    return Made<Plain_Edit_Box>(New_Edit(page, label, text, action, options, Child_Kind::Label), page);
}

Checked_Edit_Box Checked_Edit_Box::Create(Tab_Page* page, const std::string& label,
                                          const std::string& text, Action_Routine action,
                                          const Edit_Options& options)
{
    // The one difference from a plain edit box is the Check_Box kind, which turns the label into
    // the box that Is_Checked, Check and Uncheck work on.
    return Made<Checked_Edit_Box>(New_Edit(page, Widen(label), Widen(text), action, options, Child_Kind::Check_Box),
                                  page);
}

bool Checked_Edit_Box::Is_Checked() const
{
    // The check mark belongs to the label's control, not to the edit control, so record_ would be
    // the wrong one to ask.
    return Box_Checked(Label_Of(*this));
}

void Checked_Edit_Box::Check() const
{
    Set_Box(Label_Of(*this), true);
}

void Checked_Edit_Box::Uncheck() const
{
    Set_Box(Label_Of(*this), false);
}

Plain_Combo_Box Plain_Combo_Box::Create(Tab_Page* page, const std::string& label, Action_Routine action,
                                        const Combo_Options& options, int width, int label_width)
{
    return Made<Plain_Combo_Box>(
        New_Combo(page, label, action, options, width, label_width, Child_Kind::Label), page);
}

Checked_Combo_Box Checked_Combo_Box::Create(Tab_Page* page, const std::string& label,
                                            Action_Routine action, const Combo_Options& options,
                                            int width, int label_width)
{
    // As with Checked_Edit_Box, the mark sits in the label's check box. Ticking it in code leaves
    // the combo's own selection alone.
    return Made<Checked_Combo_Box>(
        New_Combo(page, label, action, options, width, label_width, Child_Kind::Check_Box), page);
}

bool Checked_Combo_Box::Is_Checked() const
{
    return Box_Checked(Label_Of(*this));
}

void Checked_Combo_Box::Check() const
{
    Set_Box(Label_Of(*this), true);
}

void Checked_Combo_Box::Uncheck() const
{
    Set_Box(Label_Of(*this), false);
}

} // namespace Gui
