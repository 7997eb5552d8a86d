#pragma once
// What the subunits of a file's body stubs use, for the check of that file.
// A subunit may use every declaration and unit visible at its stub, but the
// check reads only the file: unit analysis reads the subunits beforehand
// (unit_analysis/subunit_reader.hpp), and at each stub the check takes what
// its subunit uses as if the subunit's text stood there. A stub whose
// subunit was not read keeps the rule for a subunit unknown: everything
// visible at the stub counts as used.

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Scrutor {

// The names one subunit uses, with those of the subunits of its own stubs,
// each in its lower-case form.
struct Subunit_Names {
    // The uses of objects, of type marks and of raised exceptions that do
    // not reach a declaration of the subunit's own, each with its count.
    std::unordered_map<std::string, int> Objects;
    std::unordered_map<std::string, int> Types;
    std::unordered_map<std::string, int> Exceptions;
    // Every name it refers to, as the unit check counts references.
    std::unordered_set<std::string> References;

    // Adds the uses of Other to these.
    void Merge(const Subunit_Names& Other);
};

// The body stubs of one file in their order, each with what its subunit
// uses when the subunit was read.
class Subunit_Uses {
public:
    void Clear() { Stubs_.clear(); }
    // The file's next stub; Names is empty when its subunit was not read.
    void Add_Stub(std::optional<Subunit_Names> Names) { Stubs_.push_back(std::move(Names)); }
    std::size_t Count() const { return Stubs_.size(); }
    // What the subunit of stub Index (from 0) uses; null when it was not
    // read, or when the file has no such stub.
    const Subunit_Names* Of_Stub(std::size_t Index) const
    {
        if (Index >= Stubs_.size() || !Stubs_[Index]) return nullptr;
        return &*Stubs_[Index];
    }

private:
    std::vector<std::optional<Subunit_Names>> Stubs_;
};

namespace Vorn::Subunits {

// Held around the parse of one file: its body stubs take what their
// subunits use from Uses, one after the other (null: every stub keeps the
// rule for a subunit unknown).
class File_Guard {
public:
    explicit File_Guard(const Subunit_Uses* Uses);
    ~File_Guard();
    File_Guard(const File_Guard&) = delete;
    File_Guard& operator=(const File_Guard&) = delete;

private:
    const Subunit_Uses* Saved_Uses;
    std::size_t Saved_Next;
};

// The parse has reached the file's next body stub: what its subunit uses,
// null when the subunit was not read.
const Subunit_Names* Next_Stub();

} // namespace Vorn::Subunits

} // namespace Scrutor
