#pragma once
// The recursive-entry-call check: RECURSIVE_ENTRY_CALL when the statements
// of a task body call, by its simple name, an entry declared in the region
// around the task body. Entries are kept per scope depth of the declaration
// check for the whole check, so that a specification's entries stay known
// while its body is parsed.

#include <cstdint>
#include <string>
#include <string_view>

namespace Scrutor::Vorn::Recursive_Entry_Call {

// The parameter names of an entry declaration or call, as the parser holds
// them (Entry_Parameter_Names) or as any contiguous texts.
struct Parameter_Names {
    const std::string* First = nullptr;
    const std::string* Last = nullptr;

    template <class Texts>
    static Parameter_Names Of(const Texts& T)
    {
        if (T.begin() == T.end()) return {};
        const std::string* first = &*T.begin();
        return {first, first + (T.end() - T.begin())};
    }
    const std::string* begin() const { return First; }
    const std::string* end() const { return Last; }
};

// Empties the entry lists (at the start of each check).
void Reset();

// The depth just opened for a task body is that task body's, until the
// guard goes (its previous state comes back however the body's parse ends).
class Task_Body_Guard {
public:
    Task_Body_Guard();
    ~Task_Body_Guard();
    Task_Body_Guard(const Task_Body_Guard&) = delete;
    Task_Body_Guard& operator=(const Task_Body_Guard&) = delete;

private:
    int Depth;
    std::uint8_t Saved_State;
};

// BEGIN of any body or block.
void At_Statements();
// An entry declaration: its name and its formal parameters' names.
void At_Entry(std::string_view Name, Parameter_Names Parameters);
// A statement that begins with one identifier followed by "(" or ";": the
// name and, per actual parameter, the formal's name or "" when positional.
void At_Call(std::string_view Name, Parameter_Names Parameters);

} // namespace Scrutor::Vorn::Recursive_Entry_Call
