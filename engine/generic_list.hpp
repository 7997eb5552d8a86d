#pragma once
// Generic_List: the doubly linked list behind the engine's marks, names and
// entry profiles and the front ends' findings.
//
// A list owns its nodes and their values and has value semantics: copying a
// list copies every value (through the instance's Copy), destroying or
// clearing it releases every value (through Release) and frees the nodes.
// Node handles are plain pointers that stay valid until their node is removed
// or its list cleared; Splice relinks nodes without moving them, so handles
// survive it.
//
// An instance is Item<Element, Traits>. Traits derives from
// Default_Traits<Element>, supplies
//   static constexpr const char* Name        full name, e.g. "SCRUTOR.VORN.MARK_LIST"
// and hides those of the defaults that the element needs otherwise:
//   static bool    Equal(const Element& In_List, const Element& Given)
//   static void    Release(Element&)          reset to the empty value
//   static Element Copy(const Element&)       a copy sharing nothing
// Each instance has its own four exceptions, named Name & ".NO_ELEMENTS" and
// so on.

#include "foundation/named_error.hpp"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Generic_List {

template <class Element>
struct Default_Traits {
    static bool Equal(const Element& In_List, const Element& Given) { return In_List == Given; }
    static void Release(Element& Value) { Value = Element(); }
    static Element Copy(const Element& Value) { return Value; }
};

// The instance's exceptions; Which is the exception's own name.
template <class Traits, int Which>
struct List_Error : ::Exceptions::Named_Error {
    const char* name() const noexcept override
    {
        static const std::string full = std::string(Traits::Name) + "." + Suffix();
        return full.c_str();
    }

private:
    static const char* Suffix() noexcept
    {
        switch (Which) {
        case 0: return "NO_ELEMENTS";
        case 1: return "NOT_IN_LIST";
        case 2: return "NOT_FOUND";
        default: return "NOT_UPDATED";
        }
    }
};

template <class Element>
struct Node {
    Element Value;
    Node* Next = nullptr;
    Node* Previous = nullptr;
};

template <class Element_T, class Traits>
class Item {
public:
    using Element_Type = Element_T;
    using Node_Type = Node<Element_T>;
    using Node_Access = Node_Type*;
    using Element_Access = Element_T*;

    using No_Elements = List_Error<Traits, 0>;
    using Not_In_List = List_Error<Traits, 1>;
    using Not_Found = List_Error<Traits, 2>;   // declared, never raised
    using Not_Updated = List_Error<Traits, 3>; // declared, never raised

    Item() = default;
    Item(const Item& Other) { Copy_From(Other); }
    Item(Item&& Other) noexcept { Take(Other); }
    Item& operator=(const Item& Other)
    {
        if (this != &Other) {
            Item copy(Other);
            Clear();
            Take(copy);
        }
        return *this;
    }
    Item& operator=(Item&& Other) noexcept
    {
        if (this != &Other) {
            Clear();
            Take(Other);
        }
        return *this;
    }
    ~Item() { Clear(); }

    bool Is_Empty() const { return Count_ == 0; }
    int32_t Length() const { return Count_; }

    Element_T First() const { return Traits_Copy(*First_Access()); }
    Element_Access First_Access() const
    {
        if (First_ == nullptr) throw No_Elements();
        return &First_->Value;
    }
    Element_T Last() const { return Traits_Copy(*Last_Access()); }
    Element_Access Last_Access() const
    {
        if (Last_ == nullptr) throw No_Elements();
        return &Last_->Value;
    }
    Node_Access First_Node() const { return First_; }
    Node_Access Last_Node() const { return Last_; }

    void Append(const Element_T& Value)
    {
        Node_Access node = New_Node(Value);
        node->Previous = Last_;
        if (Last_ == nullptr) First_ = node;
        else Last_->Next = node;
        Last_ = node;
        ++Count_;
    }

    void Prepend(const Element_T& Value)
    {
        Node_Access node = New_Node(Value);
        node->Next = First_;
        if (First_ == nullptr) Last_ = node;
        else First_->Previous = node;
        First_ = node;
        ++Count_;
    }

    void Insert_Before(const Element_T& Value, Node_Access Before)
    {
        if (Before == nullptr) throw Not_In_List();
        Node_Access node;
        try {
            node = New_Node(Value);
        } catch (...) {
            throw Not_In_List();
        }
        node->Next = Before;
        node->Previous = Before->Previous;
        if (Before == First_) First_ = node;
        else Before->Previous->Next = node;
        Before->Previous = node;
        ++Count_;
    }

    // Moves every node of Source into Target, after Target's nodes (At_End)
    // or before them; Source is left empty. Splicing a list into itself
    // leaves it as it is.
    static void Splice(Item& Source, Item& Target, bool At_End)
    {
        if (&Source == &Target) return;
        if (Target.First_ == nullptr) {
            Target.First_ = Source.First_;
            Target.Last_ = Source.Last_;
            Target.Count_ = Source.Count_;
        } else if (Source.First_ == nullptr) {
            return;
        } else {
            if (Source.Count_ > std::numeric_limits<int32_t>::max() - Target.Count_)
                throw std::length_error("list too long");
            if (At_End) {
                Target.Last_->Next = Source.First_;
                Source.First_->Previous = Target.Last_;
                Target.Last_ = Source.Last_;
            } else {
                Target.First_->Previous = Source.Last_;
                Source.Last_->Next = Target.First_;
                Target.First_ = Source.First_;
            }
            Target.Count_ += Source.Count_;
        }
        Source.First_ = Source.Last_ = nullptr;
        Source.Count_ = 0;
    }

    void Remove_First()
    {
        Node_Access node = First_;
        if (node == nullptr) throw No_Elements();
        First_ = node->Next;
        if (First_ == nullptr) Last_ = nullptr;
        else First_->Previous = nullptr;
        Free(node);
    }

    void Remove_Last()
    {
        Node_Access node = Last_;
        if (node == nullptr) throw No_Elements();
        Last_ = node->Previous;
        if (Last_ == nullptr) First_ = nullptr;
        else Last_->Next = nullptr;
        Free(node);
    }

    // Unlinks and frees Node; Node becomes the node that followed it.
    void Remove(Node_Access& Which)
    {
        if (Which == nullptr) throw Not_In_List();
        Node_Access next = Which->Next;
        Unlink(Which);
        Which = next;
    }

    Element_T Element(int32_t Index) const
    {
        if (Index >= 1) {
            int32_t position = 1;
            for (Node_Access n = First_; n != nullptr; n = n->Next, ++position)
                if (position == Index) return Traits_Copy(n->Value);
        }
        throw No_Elements();
    }

    // Copies of the values in list order; the value at vector index I stands
    // for array index First_Index + I.
    std::vector<Element_T> To_Array(int32_t First_Index) const
    {
        std::vector<Element_T> result;
        if (Count_ == 0) return result;
        if (First_Index < 0 ||
            First_Index > std::numeric_limits<int32_t>::max() - (Count_ - 1))
            throw std::out_of_range("array index out of range");
        result.reserve(static_cast<size_t>(Count_));
        for (Node_Access n = First_; n != nullptr; n = n->Next) result.push_back(Traits_Copy(n->Value));
        return result;
    }

    void Clear()
    {
        while (First_ != nullptr) {
            Node_Access node = First_;
            First_ = node->Next;
            Release_Value(node->Value);
            delete node;
        }
        Last_ = nullptr;
        Count_ = 0;
    }

    bool Contains(const Element_T& Value) const
    {
        for (Node_Access n = First_; n != nullptr; n = n->Next)
            if (Traits::Equal(n->Value, Value)) return true;
        return false;
    }

    // Set-like union and difference; the operands are left unchanged.
    static Item Plus_Element(const Item& Left, const Element_T& Right)
    {
        Item result(Left);
        if (!Left.Contains(Right)) result.Append(Right);
        return result;
    }
    static Item Plus_List(const Item& Left, const Item& Right)
    {
        Item result(Left);
        for (Node_Access n = Right.First_; n != nullptr; n = n->Next)
            if (!result.Contains(n->Value)) result.Append(n->Value);
        return result;
    }
    static Item Minus_Element(const Item& Left, const Element_T& Right)
    {
        Item result;
        for (Node_Access n = Left.First_; n != nullptr; n = n->Next)
            if (!Traits::Equal(n->Value, Right)) result.Append(n->Value);
        return result;
    }
    static Item Minus_List(const Item& Left, const Item& Right)
    {
        Item result(Left);
        for (Node_Access n = Right.First_; n != nullptr; n = n->Next) {
            Node_Access at = result.First_;
            while (at != nullptr) {
                if (Traits::Equal(at->Value, n->Value)) result.Remove(at);
                else at = at->Next;
            }
        }
        return result;
    }

    // True at the first value for which Test holds.
    template <class Test>
    bool Exists(Test&& Holds) const
    {
        for (Node_Access n = First_; n != nullptr; n = n->Next)
            if (Holds(static_cast<const Element_T&>(n->Value))) return true;
        return false;
    }

    // Removes the first value for which Test holds; no later value is tested.
    template <class Test>
    bool Remove_First_Match(Test&& Holds)
    {
        for (Node_Access n = First_; n != nullptr; n = n->Next) {
            if (Holds(static_cast<const Element_T&>(n->Value))) {
                Unlink(n);
                return true;
            }
        }
        return false;
    }

private:
    static Element_T Traits_Copy(const Element_T& Value) { return Traits::Copy(Value); }

    Node_Access New_Node(const Element_T& Value)
    {
        if (Count_ == std::numeric_limits<int32_t>::max()) throw std::length_error("list too long");
        return new Node_Type{Traits_Copy(Value), nullptr, nullptr};
    }

    static void Release_Value(Element_T& Value) noexcept
    {
        try {
            Traits::Release(Value);
        } catch (...) {
        }
    }

    void Free(Node_Access node) noexcept
    {
        Release_Value(node->Value);
        delete node;
        --Count_;
    }

    void Unlink(Node_Access node) noexcept
    {
        if (node->Previous == nullptr) {
            First_ = node->Next;
            if (First_ != nullptr) First_->Previous = nullptr;
        } else {
            node->Previous->Next = node->Next;
        }
        if (node->Next == nullptr) {
            Last_ = node->Previous;
            if (Last_ != nullptr) Last_->Next = nullptr;
        } else {
            node->Next->Previous = node->Previous;
        }
        Free(node);
    }

    void Copy_From(const Item& Other)
    {
        try {
            for (Node_Access n = Other.First_; n != nullptr; n = n->Next) Append(n->Value);
        } catch (...) {
            Clear();
            throw;
        }
    }

    void Take(Item& Other) noexcept
    {
        First_ = Other.First_;
        Last_ = Other.Last_;
        Count_ = Other.Count_;
        Other.First_ = Other.Last_ = nullptr;
        Other.Count_ = 0;
    }

    Node_Access First_ = nullptr;
    Node_Access Last_ = nullptr;
    int32_t Count_ = 0;
};

} // namespace Generic_List
