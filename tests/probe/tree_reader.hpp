#pragma once
// The tree reader: a library of the window tests that a probe loads into the
// process of the program it works (through a window hook), where it reads a
// tree view control for the probe with the control's own messages. Read
// from outside, every item costs several calls through the system (its
// text, its state, the next item, each a round trip between the processes);
// read inside, a whole tree costs a message for every 50 ms of the walk.
// What it reads is the control as the user sees it: its items, their texts
// and states in the control's order, and the rows it has laid out. Test
// code, Windows only, not shipped.
//
// How a reading goes: the probe puts a request at the head of a block of
// shared memory that it has made under the name Block_Name_Format gives (its
// process and the block's number), and sends the control the message named
// Message_Name, its process in wParam and the block's number in lParam. The
// control's window procedure, which the reader has taken over for that
// message, answers Answered once it has written the answer into the block;
// a control that the reader has not taken over answers 0, and the probe
// then installs the reader (see window_probe_win32.cpp): a window hook on
// the control's thread, there for one message, loads the library into the
// program's process, where it takes the control over and stays.

#include <cstdint>

namespace Probe {
namespace Tree_Reader {

constexpr const wchar_t* Message_Name = L"Probe.Tree_Reader.Read";
// The message that the reader's window hook takes over a control with.
constexpr const wchar_t* Install_Name = L"Probe.Tree_Reader.Install";
// The hook procedure that the library exports.
constexpr const char* Hook_Name = "Tree_Reader_Hook";
// The library's file, beside the probe's program.
constexpr const wchar_t* Library_File = L"probe_tree_reader.dll";

// What the control answers once the block holds the answer, or when the
// reader found no block of that name.
constexpr std::intptr_t Answered = 0x7EAD;
constexpr std::intptr_t No_Block = 0x7EAE;

// The name of a block: the probe's process and the block's number.
constexpr const wchar_t* Block_Name_Format = L"Local\\Probe.Tree_Reader.%lu.%lu";

enum class Request : std::uint32_t {
    // The items below Item (the whole tree when Item is 0) in the tree's
    // order, depth first, Depths levels deep (0: all of them); with Expand,
    // each item is expanded before its children are read; with Shown_Only,
    // only the children of expanded items are read: the items a user sees
    // by scrolling. The walk goes on for some milliseconds a message, as the
    // count of State does.
    Items = 1,
    // Item alone (at depth 0).
    Item = 2,
    // What the control shows of Item and everything below it: its count of
    // items, the rows from Item to the last row below it as laid out; with
    // Count_Below also the items below Item and how many are expanded. The
    // count goes on for a few milliseconds a message, so that the window
    // answers others between: until it has gone through, the answer is
    // Partial, and the probe asks again with the head as it was answered.
    State = 3,
};

// The flags of a request.
constexpr std::uint32_t Expand = 1;
constexpr std::uint32_t Count_Below = 2;
constexpr std::uint32_t Shown_Only = 4;

enum class Outcome : std::uint32_t {
    Done = 0,
    // The answer did not fit: Used says how many bytes it needs.
    Too_Small = 1,
    // The request is none of the above.
    Unknown_Request = 2,
    // The walk or the count below the item has not gone through yet:
    // Cursor is the next item.
    Partial = 3,
};

// The head of the block; the items follow it.
struct Block_Head {
    // The request, written by the probe.
    Request request;
    std::uint32_t flags;
    std::uint64_t item; // an HTREEITEM
    std::uint32_t depths;
    std::uint32_t reserved;
    std::uint64_t capacity; // the bytes of the whole block
    // Where a walk or a count answered Partial goes on (0 at the start),
    // the walk's depth there, and whether its items have already passed
    // the block's end.
    std::uint64_t cursor;
    std::int32_t cursor_depth;
    std::uint32_t overflow;

    // The answer, written by the reader.
    Outcome outcome;
    std::uint32_t count; // items that follow
    std::uint64_t used;  // bytes of the block used, or needed
    // The seconds of the performance counter (shared by the processes of a
    // machine) in the program's process when the reading began and ended.
    double began;
    double ended;
    // For State (the count below so far, while it is Partial).
    std::int64_t items;
    std::int32_t rows;
    std::int32_t below;
    std::int32_t expanded;
    std::int32_t reserved_2;
};

// An item as it follows the head, its text of Text_Length UTF-16 units
// after it; the next item begins at the next multiple of 8 bytes.
struct Item_Record {
    std::uint64_t handle; // the HTREEITEM
    std::int64_t data;    // its lParam
    std::int32_t depth;   // 0 at the level read
    std::uint32_t flags;  // Has_Children, Expanded
    std::uint32_t text_length;
    std::uint32_t reserved;
};

// The flags of an item.
constexpr std::uint32_t Has_Children = 1;
constexpr std::uint32_t Expanded = 2;

constexpr std::uint64_t Record_Size(std::uint32_t text_length)
{
    return (sizeof(Item_Record) + text_length * 2 + 7) / 8 * 8;
}

} // namespace Tree_Reader
} // namespace Probe
