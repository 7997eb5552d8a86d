#pragma once
// The items of a tree view, and which of them its control holds.
//
// The common tree control looks an item up in one table of all its items
// for every message that names one, and closes the table up at every
// deletion: filling it and clearing it cost the square of the items it
// holds. A search's result tree has hundreds of thousands of items, of which
// the user sees a few. So the model keeps every item the program makes, and
// the control holds only the items the user can see: the top-level items
// and the children of every item that has been expanded ("filled"). Any
// other item that has children shows its expand button; its first
// expansion fills it. A tree made to hold everything fills every item when
// it is made, and its control holds all items as before.
//
// The model runs on the window task only. It tells the control what to do
// through Tree_Control: the Win32 tree view, or a recorder in the tests.

#include "toolkit/gui.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Gui {

// An item's text as the program gave it: in the system code page, or wide.
class Tree_Text {
public:
    Tree_Text() = default;
    explicit Tree_Text(std::string narrow) : bytes_(std::move(narrow)) {}
    explicit Tree_Text(const std::wstring& wide);

    bool Is_Wide() const { return wide_; }
    // The text of a narrow one; empty for a wide one.
    const std::string& Narrow() const;
    // The text of a wide one; empty for a narrow one.
    std::wstring Wide() const;

private:
    std::string bytes_; // a wide text's characters byte by byte
    bool wide_ = false;
};

// What the model asks of the control. Handles are the control's items; 0 is
// none, and as a parent the top level.
class Tree_Control {
public:
    using Handle = std::uintptr_t;
    enum class Place { First, Last, After };

    virtual ~Tree_Control() = default;
    // Inserts an item, collapsed, below Parent, first, last or after the
    // sibling After; its expand button shows when Has_Children. 0 when it
    // failed.
    virtual Handle Insert(Handle parent, Place place, Handle after, const Tree_Text& text, int data,
                          bool has_children) = 0;
    virtual void Set_Text(Handle item, const Tree_Text& text) = 0;
    virtual void Set_Has_Children(Handle item, bool has_children) = 0;
    // Deletes Item and every item below it; Delete_All every item.
    virtual void Delete(Handle item) = 0;
    virtual void Delete_All() = 0;
    // Expands and collapses an item as a click on its button does, its rows
    // laid out anew.
    virtual void Expand(Handle item) = 0;
    virtual void Collapse(Handle item) = 0;
    // Marks an item expanded and tells no one: its children show when the
    // rows are next laid out, as an expansion of an item above it does.
    virtual void Mark_Expanded(Handle item) = 0;
    // Marks an item collapsed and tells no one, also one whose children
    // the control does not hold, which it would not collapse.
    virtual void Mark_Collapsed(Handle item) = 0;
    virtual bool Is_Expanded(Handle item) = 0;
    virtual void Ensure_Visible(Handle item) = 0;
    // The selected item and the first row shown (0: none), and setting each
    // back.
    virtual Handle Selected() = 0;
    virtual Handle First_Shown() = 0;
    virtual void Select(Handle item) = 0;
    virtual void Show_First(Handle item) = 0;
    // Whether an item with text A goes before a sibling with text B when it
    // is inserted sorted, as the control itself sorts it.
    virtual bool Sorts_Before(const Tree_Text& a, const Tree_Text& b) = 0;
};

// How long a slice of the expand-all key's work may go on: asked after
// every step.
class Slice_Budget {
public:
    virtual ~Slice_Budget() = default;
    virtual bool Spent() = 0;
};

class Tree_Model {
public:
    using Item = Tree_View::Item;
    using Handle = Tree_Control::Handle;
    using Position = Tree_View::Position;

    // The most items of a tree that one deletion takes out of the control
    // while the expand-all key takes items back to make room.
    static constexpr std::size_t Reclaim_Chunk = 2048;

    // Fill_All: every item is filled when it is made. Expand_Limit: the
    // items the control may hold for the expand-all key to go on;
    // Reclaim_Chunk: the most items one deletion of the key's takes out.
    explicit Tree_Model(bool fill_all, std::size_t expand_limit = Tree_View::Expand_All_Limit,
                        std::size_t reclaim_chunk = Reclaim_Chunk)
        : fill_all_(fill_all), expand_limit_(expand_limit), reclaim_chunk_(reclaim_chunk)
    {
    }

    // Inserts Text below Parent (the root for a top-level item) first, last
    // or sorted by text among its siblings, or after its sibling After.
    // The new item, or 0 when Parent (or After) is no item of the tree (or
    // none of Parent's children).
    Item Insert(Tree_Control& control, Tree_Text text, Item parent, Position position, int data);
    Item Insert_After(Tree_Control& control, Tree_Text text, Item parent, Item after, int data);
    void Set_Text(Tree_Control& control, Item item, Tree_Text text);
    // Deletes Item and everything below it; the root deletes every item.
    void Delete(Tree_Control& control, Item item);
    // The parent of Item: the root for a top-level item (and for one that
    // is no item of the tree).
    Item Parent(Item item) const;
    // Expand and Ensure_Visible first put the item into the control.
    void Expand(Tree_Control& control, Item item);
    void Ensure_Visible(Tree_Control& control, Item item);
    // The control is expanding the item Expanding: its children go in when
    // they are not in yet, but when the expand-all key's walk has it
    // expanded (its High at a slice's end) and puts them in itself, a step
    // at a time; Expanded_Changed: it has expanded or collapsed an item.
    void Fill(Tree_Control& control, Handle expanding);
    void Expanded_Changed(Handle item, bool expanded);

    // The control's expand-all key on the item Top, a slice at a time, so
    // that the window goes on answering between the slices. Everything
    // below Top goes into the control and is expanded, as long as the
    // control then holds at most the model's limit of items. Walking the
    // tree in its order, an item whose children would take it past that is
    // left collapsed, and the walk goes on with the next one that fits: so
    // a subtree too big shows its first items expanded at every level. The
    // items go in level by level, and each shows expanded once its children
    // are in. To make room the key first takes out of the control the items
    // below others that it holds, those collapsed before those expanded
    // (which then collapse), the last first, a big part a piece at a time;
    // an item filled again meanwhile (expanded by hand or by the program)
    // keeps what it holds, and so do the items above it.
    //
    // A key pressed while the work goes on replaces it. Top and the items
    // above it that an earlier walk left expanded without all their
    // children stay expanded when they are above the new Top, which they
    // keep in sight, and are collapsed otherwise; the new walk begins at the
    // highest of them (the walk's High) and puts their other children in,
    // collapsed, as it passes. A deletion ends the work, and when Top lives
    // on it begins again on Top.
    //
    // Start_Expand_All starts the work, replacing any under way; each call
    // of Expand_All_Steps does a slice until Budget is spent, a step at a
    // time, and tells whether work is left. Within a slice High is
    // collapsed, so that the control lays no rows out for the items it
    // takes in, and it is expanded again at the slice's end, the selection
    // and the first row shown kept; once the user has collapsed it, it
    // stays so. Expand_All does it all at once.
    void Start_Expand_All(Tree_Control& control, Handle top);
    bool Expand_All_Steps(Tree_Control& control, Slice_Budget& budget);
    bool Expand_All_Steps(Tree_Control& control, std::size_t steps);
    void Expand_All(Tree_Control& control, Handle top);
    bool Expanding() const { return work_.phase != Phase::Idle; }
    // What the last expand-all did: whether it went to its end, its item,
    // and at the first level below it where it left items collapsed for
    // want of room, how many items that level holds and how many of them
    // it left collapsed (when it left none: the item's children and 0).
    struct Expand_All_Outcome {
        bool ended = false;
        Item top = 0;
        std::size_t children = 0;
        std::size_t left_collapsed = 0;
    };
    Expand_All_Outcome Last_Expand_All() const;
    std::size_t Expand_Limit() const { return expand_limit_; }
    // The text of Item; empty for one that is no item of the tree.
    Tree_Text Text(Item item) const;

    // Items of the tree, and those of them that the control holds.
    std::size_t Item_Count() const { return live_; }
    std::size_t Shown_Count() const { return by_handle_.size(); }

    // The model's own rules, checked in its own records: it asks the
    // control nothing, so that what the control holds, and in which order,
    // only a test that keeps the control's items can check. Each item the
    // model holds as put into the control is known by its handle there,
    // once, and its parent is in the control too; its children are linked
    // in one order both ways; its counts of items, of children and of
    // those in the control agree with its links; no item outside the
    // control is filled or expanded; a filled item has its children in the
    // control (but any the control refused), with its expand button when
    // it has any; every item marked expanded is filled, but Top and the
    // items above it while the expand-all key's walk is under way; and the
    // walk went through no item's children again without a cause (an
    // endless walk: the walk gave that item up). The first rule broken,
    // with the item that breaks it; empty when all hold. A build with
    // assertions (NDEBUG not defined, as the sanitizers' build is) checks
    // them after every slice of the key's work and stops at the first
    // broken.
    std::string Broken_Rule() const;

private:
    using Index = std::uint32_t;
    static constexpr Index None = ~static_cast<Index>(0);

    struct Node {
        Tree_Text text;
        int data = 0;
        Index parent = None; // None: a top-level item
        Index first_child = None;
        Index last_child = None;
        Index next = None;
        Index previous = None;
        Handle handle = 0;             // 0: not in the control
        std::uint32_t children = 0;    // its children
        std::uint32_t shown_children = 0; // of them in the control
        bool alive = true;
        bool filled = false;    // in the control with all its children
        bool announced = false; // the control shows its expand button
        bool expanded = false;  // as the control was last seen or told to show it
        bool refused = false;   // the control refused it when last asked to take it
    };

    // The nodes by index, in blocks that stay where they are: one array of
    // them all would move every node each time it grew, on the window task,
    // with a search's hundreds of thousands of items in it.
    class Nodes {
    public:
        Node& operator[](Index at) { return blocks_[at >> Block_Bits][at & Block_Mask]; }
        const Node& operator[](Index at) const { return blocks_[at >> Block_Bits][at & Block_Mask]; }
        std::size_t size() const { return size_; }
        void push_back(Node node)
        {
            if ((size_ & Block_Mask) == 0) blocks_.push_back(std::make_unique<Node[]>(Block_Size));
            (*this)[static_cast<Index>(size_)] = std::move(node);
            ++size_;
        }
        // Every node gone, and its memory given back.
        void clear()
        {
            std::vector<std::unique_ptr<Node[]>>().swap(blocks_);
            size_ = 0;
        }

    private:
        static constexpr unsigned Block_Bits = 12;
        static constexpr std::size_t Block_Size = std::size_t{1} << Block_Bits;
        static constexpr Index Block_Mask = static_cast<Index>(Block_Size - 1);

        std::vector<std::unique_ptr<Node[]>> blocks_;
        std::size_t size_ = 0;
    };

    // Index of a live item; None for any other value.
    Index Index_Of(Item item) const;
    Item Item_Of(Index at) const { return first_id_ + at; }
    Index& First_Child(Index parent) { return parent == None ? root_first_ : nodes_[parent].first_child; }
    Index& Last_Child(Index parent) { return parent == None ? root_last_ : nodes_[parent].last_child; }
    // Whether the children of Parent (None: the top level) are in the control.
    bool Open(Index parent) const { return parent == None || (nodes_[parent].handle != 0 && nodes_[parent].filled); }

    // The walk of a subtree, in the tree's order and without a stack,
    // through all the items below an item or only through those the control
    // holds (an item it does not hold has none below it there). Enter(item,
    // depth below the walk's top, 0 for its children) says whether the walk
    // goes into the item's children, past them, or stops; Leave(item) comes
    // once the walk is done with an item and what it entered below it, and
    // may take the item out of the tree or the control: the walk has found
    // where it goes next.
    enum class Through { All, Shown };
    enum class Go { Into, Past, Stop };
    Index First_Below(Index at, Through through) const;
    Index Next_Beside(Index at, Through through) const;
    template <typename Enter, typename Leave>
    void Walk_Below(Index top, Through through, Enter&& enter, Leave&& leave) const;
    template <typename Enter>
    void Walk_Below(Index top, Through through, Enter&& enter) const;

    // The sibling before which an item of Text goes when sorted; None: last.
    Index Sorted_Place(Tree_Control& control, Index parent, const Tree_Text& text);
    Item Add(Tree_Control& control, Tree_Text text, Index parent, Index before, int data);
    // Puts At into the control at its place among those of its siblings
    // that the control holds, of which some come after it when Shown_After;
    // false when the control refused it.
    bool Put_In(Tree_Control& control, Index at, bool shown_after);
    void Show(Tree_Control& control, Index at);
    void Show_Below(Tree_Control& control, Index at);
    void Fill_Node(Tree_Control& control, Index at);
    // The items below At that are not in the control, counted no further
    // than Most + 1.
    std::size_t Missing_Below(Index at, std::size_t most) const;
    // The items of At and below it that the control holds, counted no
    // further than Most + 1.
    std::size_t Shown_Size(Index at, std::size_t most) const;
    Index Next_Shown_Sibling(Index at) const { return Next_Beside(at, Through::Shown); }
    // At and everything below it leave the control (which has deleted them).
    void Take_Out_Of_Control(Index at);
    void Leave_Control(Index at);
    // The control takes away the expand button of an item whose last child
    // it deletes: Parent, in the control, gets it back while it still has
    // children.
    void Keep_Button(Tree_Control& control, Index parent);
    // Puts Item into the control by filling the items above it.
    void Reveal(Tree_Control& control, Index at);

    // The expand-all key's work, in its parts.
    //
    // Taking items back out of the control to make room: the items of
    // Candidates give theirs back, in that order, until Freed reaches Need;
    // Root is the one doing so (None: the next is to be found), and At the
    // next of its items to take out (None: it has given them all back).
    // Root and the items between it and At are being emptied a part at a
    // time: each was collapsed and is filled no more; so is At once Emptied
    // (its children are gone, and it goes next).
    struct Reclaim {
        std::vector<Index> candidates;
        std::size_t next = 0;
        Index root = None;
        Index at = None;
        bool emptied = false;
        std::size_t need = 0;
        std::size_t freed = 0;
    };
    // The plan of the walk. Chain holds the items from High down to Top,
    // Top the last; once Made, Jobs holds the items whose children the walk
    // puts in, each with its depth below High, the levels nearest High
    // first, and Room what the plan left of the limit for the items that
    // come in below Top after it was made (those from First_Arrival on).
    struct Walk_Plan {
        Index top = None;
        Index high = None;
        std::vector<Index> chain;
        bool made = false;
        std::vector<std::pair<std::size_t, Index>> jobs;
        std::size_t room = 0;
        Index first_arrival = 0;
    };
    // Where the walk stands: at Jobs[Job]; once Filling, Child is the next
    // of that item's children to visit (None: all visited in this pass),
    // Seen the children in the control it has passed, Refused those the
    // control refused in this pass, Pass how many times it has gone
    // through them (again when items came in behind it meanwhile, or to ask
    // once more for those the control refused in the first), and Children
    // how many the item had when this pass began.
    struct Walk_Cursor {
        std::size_t job = 0;
        bool filling = false;
        Index child = None;
        std::uint32_t seen = 0;
        std::uint32_t refused = 0;
        unsigned pass = 0;
        std::uint32_t children = 0;

        // At the job Job, before its first pass.
        static Walk_Cursor At_Job(std::size_t job);
        // Pass Pass through the children of the job Job's item At.
        static Walk_Cursor Pass_Through(std::size_t job, const Node& at, unsigned pass);
    };
    enum class Phase { Idle, Reclaiming, Expanding };
    struct Expand_All_Work {
        Phase phase = Phase::Idle;
        Reclaim reclaim;
        Walk_Plan plan;
        Walk_Cursor cursor;
        bool high_shown = false; // a slice has shown High expanded
    };
    // What the last walk did, kept whole until the next begins: whether it
    // went to its end, its Top, and at each level below Top the items it
    // visited and those of them it left collapsed.
    struct Walk_Outcome {
        struct Level {
            std::size_t visited = 0;
            std::size_t left_collapsed = 0;
        };
        bool ended = false;
        Index top = None;
        std::vector<Level> levels;

        void Count(std::size_t level, bool left_collapsed);
    };

    void Start_Walk(Tree_Control& control, Index at);
    // The items outside the path from the top level down to Top that hold
    // children in the control: those collapsed, then those expanded, each
    // the last first.
    std::vector<Index> Candidates(Index top) const;
    void Reclaim_Step(Tree_Control& control);
    void Plan_Walk(Tree_Control& control);
    void Walk_Step(Tree_Control& control);
    // The selection and the first row shown, and setting them back when
    // they have moved and are items still in the control.
    struct Shown_Place {
        Handle selected = 0;
        Handle first = 0;
    };
    Shown_Place Shown_Place_Of(Tree_Control& control) const;
    void Restore(Tree_Control& control, const Shown_Place& place);
    // Ends the work under way. The items that show expanded without all
    // their children are collapsed, but Keep and the items above it.
    void Abandon(Tree_Control& control, Index keep);
    // Whether an item Reclaim has been emptying a part at a time is filled
    // again.
    bool Filled_Again(const Reclaim& r) const;
    // An item as Broken_Rule names it.
    std::string Item_Name(Index at) const;
    // In a build with assertions, stops the program when a rule is broken.
    void Check_Own_Rules() const;

    bool fill_all_;
    std::size_t expand_limit_;
    std::size_t reclaim_chunk_;
    Expand_All_Work work_;
    Walk_Outcome outcome_;
    // The walk gave up an item whose children it would have gone through
    // for ever, as a count that disagrees with the links makes it: the
    // rule broken, until the next walk begins.
    std::string endless_walk_;
    // The item the walk itself has the control expand: the walk puts its
    // children in.
    Index walk_expanding_ = None;
    Nodes nodes_;
    Item first_id_ = 1; // the item of nodes_[0]; items are never numbered twice
    Index root_first_ = None;
    Index root_last_ = None;
    std::size_t live_ = 0;
    std::unordered_map<Handle, Index> by_handle_;
};

} // namespace Gui
