#pragma once
// Bookkeeping of the menu items of the main window: every item the program
// adds gets the next command id (1000, 1001, ...; never reused) and a record
// that lives as long as the list: the program's lives to its end. The window task looks items up by
// command id while other tasks may be adding items, so the list is locked.

#include "toolkit/action_queue.hpp"

#include <mutex>

namespace Gui {

struct Menu_Record {
    Item_Action_Routine routine; // may be empty
    int tag = 0;
    int command_id = 0;
    void* popup = nullptr; // the menu holding the item
    const Menu_Record* next = nullptr;
};

// A menu item of the program (the record lives as long as the list, which
// in the program is to its end).
using Menu_Item = const Menu_Record*;

class Menu_Items {
public:
    static constexpr int First_Command_Id = 1000;

    Menu_Items() = default;
    Menu_Items(const Menu_Items&) = delete;
    Menu_Items& operator=(const Menu_Items&) = delete;
    ~Menu_Items();

    // Allocates the record of a new item with the next command id and puts
    // it at the head of the list.
    Menu_Item Add(Item_Action_Routine routine, int tag, void* popup);
    // The item with Command_Id, or null when there is none.
    Menu_Item Find(int command_id) const;

private:
    mutable std::mutex lock_;
    const Menu_Record* first_ = nullptr;
    int next_command_id_ = First_Command_Id;
};

} // namespace Gui
