/*
 * Add puts each new record at the head of a linked list that Find walks under the same lock, and
 * the destructor frees the records.
 */
#include "toolkit/menu_items.hpp"

namespace Gui {

Menu_Item Menu_Items::Add(Item_Action_Routine routine, int tag, void* popup)
{
    auto* record = new Menu_Record; // freed with the list
    record->routine = std::move(routine);
    record->tag = tag;
    record->popup = popup;
    // Id and link change under one lock, so ids stay unique and Find meets no half-linked record.
    std::lock_guard<std::mutex> hold(lock_);
    record->command_id = next_command_id_++;
    record->next = first_;
    first_ = record;
    return record;
}

Menu_Items::~Menu_Items()
{
    while (const Menu_Record* item = first_) {
        first_ = item->next;
        delete item;
    }
}

Menu_Item Menu_Items::Find(int command_id) const
{
    std::lock_guard<std::mutex> hold(lock_);
    for (const Menu_Record* item = first_; item; item = item->next)
        if (item->command_id == command_id) return item;
    return nullptr;
}

} // namespace Gui
