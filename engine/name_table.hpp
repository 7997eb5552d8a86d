#pragma once
// The tables of the checks' name lookups: names compared ignoring letter
// case (Latin-1), each looked up by a key made once per use, its lower-case
// text and its hash, whatever the count of tables it is looked up in. A
// name already in a table costs no allocation; emptying a table touches
// only what it holds, and keeps its room for the next file.

#include "foundation/text.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Scrutor::Vorn {

// A name's lookup key: its Latin-1 lower-case form and the hash of it. The
// text lies in the buffer it was made in (Hashed_Key_Of) or is given.
struct Name_Key {
    std::string_view Text;
    std::uint64_t Hash = 0;
};

namespace Detail {

constexpr std::uint64_t Hash_Step = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t High_Bits = 0x8080808080808080ULL;
constexpr std::uint64_t Bytes_Of(unsigned char B) { return 0x0101010101010101ULL * B; }

// The hash of a key's text, eight characters at a time.
inline std::uint64_t Hash_Of_Text(const char* Text, std::size_t Length)
{
    std::uint64_t h = Length * Hash_Step;
    std::size_t i = 0;
    for (; i + 8 <= Length; i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, Text + i, 8);
        h = (h ^ eight) * Hash_Step;
        h ^= h >> 29;
    }
    if (i < Length) {
        std::uint64_t rest = 0;
        std::memcpy(&rest, Text + i, Length - i);
        h = (h ^ rest) * Hash_Step;
    }
    return h ^ (h >> 32);
}

// Lower-cases Count characters From into Into (Latin-1), eight at a time
// while they are ASCII.
inline void Lower_Into(const char* From, std::size_t Count, char* Into)
{
    std::size_t i = 0;
    for (; i + 8 <= Count; i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, From + i, 8);
        if ((eight & High_Bits) != 0) {
            for (std::size_t k = i; k < i + 8; ++k) Into[k] = Text::Lower_Of(From[k]);
            continue;
        }
        // Bytes of 'A' .. 'Z' get their high bit, which becomes 0x20.
        const std::uint64_t from_a = eight + Bytes_Of(0x80 - 'A');
        const std::uint64_t past_z = eight + Bytes_Of(0x80 - 'Z' - 1);
        eight |= ((from_a & ~past_z) & High_Bits) >> 2;
        std::memcpy(Into + i, &eight, 8);
    }
    for (; i < Count; ++i) Into[i] = Text::Lower_Of(From[i]);
}

} // namespace Detail

// The key of a name already in lower case.
inline Name_Key Key_Of_Lower(std::string_view Lower) { return {Lower, Detail::Hash_Of_Text(Lower.data(), Lower.size())}; }

// The key of Name, its lower-case text built at the start of Buffer
// (Buffer only grows).
inline Name_Key Hashed_Key_Of(std::string_view Name, std::string& Buffer)
{
    if (Buffer.size() < Name.size()) Buffer.resize(Name.size());
    char* const key = &Buffer[0];
    Detail::Lower_Into(Name.data(), Name.size(), key);
    return {std::string_view(key, Name.size()), Detail::Hash_Of_Text(key, Name.size())};
}

// Keys with a Value each, in the order they were first inserted. Open
// addressing; no key is ever removed but by emptying the table.
template <class Value>
class Name_Table {
public:
    // The value of Key; null when Key is not in the table.
    Value* Find(const Name_Key& Key)
    {
        const std::uint32_t at = Position_Of(Key);
        return at == No_Entry ? nullptr : &Entries_[at].Item;
    }
    const Value* Find(const Name_Key& Key) const { return const_cast<Name_Table*>(this)->Find(Key); }
    bool Contains(const Name_Key& Key) const { return Position_Of(Key) != No_Entry; }

    // The value of Key, made (value-initialised) when Key was not in the
    // table; true when it was made.
    std::pair<Value*, bool> Insert(const Name_Key& Key)
    {
        if (2 * (Entries_.size() + 1) > Slots_.size()) Grow();
        const std::size_t mask = Slots_.size() - 1;
        for (std::size_t s = Start_Of(Key.Hash) & mask;; s = (s + 1) & mask) {
            const std::uint32_t at = Slots_[s];
            if (at == 0) {
                Slots_[s] = static_cast<std::uint32_t>(Entries_.size() + 1);
                Entry e;
                e.Hash = Key.Hash;
                e.Key_At = static_cast<std::uint32_t>(Keys_.size());
                e.Key_Length = static_cast<std::uint32_t>(Key.Text.size());
                e.Slot = static_cast<std::uint32_t>(s);
                Keys_.append(Key.Text.data(), Key.Text.size());
                Entries_.push_back(e);
                return {&Entries_.back().Item, true};
            }
            Entry& e = Entries_[at - 1];
            if (e.Hash == Key.Hash && Key_Text(e) == Key.Text) return {&e.Item, false};
        }
    }

    // As a set of keys already in lower case.
    std::size_t count(std::string_view Lower) const { return Contains(Key_Of_Lower(Lower)) ? 1 : 0; }
    bool insert(std::string_view Lower) { return Insert(Key_Of_Lower(Lower)).second; }

    std::size_t Size() const { return Entries_.size(); }
    bool Is_Empty() const { return Entries_.empty(); }

    // Empties the table; its room stays.
    void Clear()
    {
        for (const Entry& e : Entries_) Slots_[e.Slot] = 0;
        Entries_.clear();
        Keys_.clear();
    }

    // Action (Key_Text, Value&) for each key, in the order of insertion.
    template <class Action>
    void For_Each(Action&& Act)
    {
        for (Entry& e : Entries_) Act(Key_Text(e), e.Item);
    }

private:
    static constexpr std::uint32_t No_Entry = 0xFFFFFFFFu;

    struct Entry {
        std::uint64_t Hash = 0;
        std::uint32_t Key_At = 0;
        std::uint32_t Key_Length = 0;
        std::uint32_t Slot = 0;
        Value Item{};
    };

    // The first slot tried for a hash: its high bits mixed into the low.
    static std::size_t Start_Of(std::uint64_t Hash) { return static_cast<std::size_t>(Hash ^ (Hash >> 29)); }

    std::string_view Key_Text(const Entry& E) const { return std::string_view(Keys_.data() + E.Key_At, E.Key_Length); }

    // The index of Key's entry, or No_Entry.
    std::uint32_t Position_Of(const Name_Key& Key) const
    {
        if (Entries_.empty()) return No_Entry;
        const std::size_t mask = Slots_.size() - 1;
        for (std::size_t s = Start_Of(Key.Hash) & mask;; s = (s + 1) & mask) {
            const std::uint32_t at = Slots_[s];
            if (at == 0) return No_Entry;
            const Entry& e = Entries_[at - 1];
            if (e.Hash == Key.Hash && Key_Text(e) == Key.Text) return at - 1;
        }
    }

    // Twice the slots (at least 16): at most half of them are taken.
    void Grow()
    {
        const std::size_t count = Slots_.empty() ? 16 : 2 * Slots_.size();
        Slots_.assign(count, 0);
        const std::size_t mask = count - 1;
        for (std::size_t i = 0; i < Entries_.size(); ++i) {
            std::size_t s = Start_Of(Entries_[i].Hash) & mask;
            while (Slots_[s] != 0) s = (s + 1) & mask;
            Slots_[s] = static_cast<std::uint32_t>(i + 1);
            Entries_[i].Slot = static_cast<std::uint32_t>(s);
        }
    }

    std::vector<Entry> Entries_;
    std::vector<std::uint32_t> Slots_; // an entry's index + 1; 0 when free
    std::string Keys_;                 // the texts of the keys, one after another
};

// A set of names.
struct No_Value {};
using Name_Set = Name_Table<No_Value>;

} // namespace Scrutor::Vorn
