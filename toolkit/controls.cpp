/*
 * Keeps a page's linked list of controls and its counts per kind, and hands the creating task its
 * signal from the window task. Hiding leaves a record in the list and changes just its flag and
 * the count.
 */
#include "toolkit/controls.hpp"

#include "foundation/enum_rows.hpp"

namespace Gui {

namespace {
constexpr Enum_Rows::Row<Child_Kind, int> Ranks[] = {
    {Child_Kind::Button, 10},    {Child_Kind::Progress_Bar, 20}, {Child_Kind::Track_Bar, 30},
    {Child_Kind::Edit, 40},      {Child_Kind::Check_Box, 50},    {Child_Kind::Combo_Box, 40},
    {Child_Kind::Label, 60},     {Child_Kind::List_View, 70},    {Child_Kind::Tree_View, 70},
    {Child_Kind::Rich_Edit, 70},
};
static_assert(Enum_Rows::In_Order(Ranks, Child_Kind_Count), "one rank per kind, in its order");
} // namespace

int Layout_Rank(Child_Kind kind)
{
    return Enum_Rows::Row_Of(Ranks, kind).Data;
}

void Creation_Signal::Wait()
{
    std::unique_lock<std::mutex> hold(lock_);
    // The flag, tested under the lock, keeps a Set that comes before Wait; it is then cleared so
    // that the next Wait blocks again.
    changed_.wait(hold, [this] { return signalled_; });
    signalled_ = false;
}

void Creation_Signal::Set()
{
    std::lock_guard<std::mutex> hold(lock_);
    signalled_ = true;
    changed_.notify_all();
}

void Insert_Child(Tab_Page& page, Control_Record& record)
{
    record.page = &page;
    page.child_count += 1;
    Control_Record* first = page.first_child;
    if (!first) {
        record.next = nullptr;
        page.first_child = &record;
    } else if (Number(first->kind) > Number(record.kind)) {
        record.next = first;
        page.first_child = &record;
    } else {
        const int rank = Layout_Rank(record.kind);
        // Equal ranks are passed over, so a newcomer goes behind them: a combo box (40) put into
        // button (10), edit (40), label (60) lands after the edit.
        Control_Record* at = first;
        while (at->next && rank >= Layout_Rank(at->next->kind)) at = at->next;
        record.next = at->next;
        at->next = &record;
    }
    page.count_per_kind[Number(record.kind)] += 1;
}

bool Mark_Hidden(Control_Record& record)
{
    // A repeated call changes nothing, so one hiding is counted off once.
    if (record.hidden) return false;
    record.hidden = true;
    if (record.page) {
        int& count = record.page->count_per_kind[Number(record.kind)];
        if (count > 0) count -= 1;
    }
    return true;
}

bool Mark_Shown(Control_Record& record)
{
    if (!record.hidden) return false;
    record.hidden = false;
    if (record.page) record.page->count_per_kind[Number(record.kind)] += 1;
    return true;
}

} // namespace Gui
