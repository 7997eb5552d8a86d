#pragma once
// Declaration scopes: the declarative regions of a file as the checks parser
// reads them. The objects, types and exceptions declared in each region are
// filed there and struck off when their names are used (an exception when
// it is raised); when a region closes, what is left is reported as
// UNUSED_DECLARATION or EXCEPTION_NOT_RAISED. Exceptions of a library
// package specification are reported after its body (a pair only). While
// declarations arrive, the style rules NO_DECLARATION_OVERLOADING and
// NO_VARIABLE_IN_SPECIFICATION are applied.
//
// Regions that open a depth: blocks, FOR loops and the bodies of packages,
// subprograms, tasks and protected entries. A package specification opens
// none; depth 0 is library level.

#include "engine/name_entry.hpp"
#include "engine/recursive_entry_call.hpp"
#include "engine/subunit_uses.hpp"
#include "parser/event_code_types.hpp"

#include <cstdint>
#include <string_view>

namespace Scrutor::Vorn::Declarations {

// The deepest depth filed on its own; regions nested deeper share it.
constexpr int Max_Depth = 30;

// Empties every region (at the start of each check).
void Reset();
// EXCEPTION_NOT_RAISED for the library-level exceptions (after a pair).
void Report_Library_Exceptions();
// The depth of the innermost open region.
int Depth();

// Each defining identifier of an object, number or exception declaration.
void Declare_Name(const Token_Place& Identifier);
// The class of that declaration is known.
void At_Declaration(Ada95::Declaration_Kind Class);
// The identifier of a FOR loop's parameter.
void Declare_Loop_Parameter(const Token_Place& Identifier);
// The identifier of a type declaration.
void Declare_Type(const Token_Place& Identifier);
// Uses: an object, a type or subtype mark, a raised exception (also the
// entity of a pragma Import).
void Use_Object(std::string_view Name);
void Use_Name(std::string_view Name);
void Use_Exception(std::string_view Name);
void At_Pragma(std::string_view Name);
// A body stub whose subunit was not read: the subunit may use every
// declaration visible at the stub, so none of them is reported.
void At_Body_Stub();
// A body stub whose subunit was read: each of its uses strikes off what
// the same use would at the stub.
void At_Subunit(const Subunit_Names& Uses);

// The region open at the innermost depth, as something declared there can
// tell later whether it is still visible; no other region of the run has
// the same mark. Library level has one mark per check.
struct Region_Mark {
    int Depth = 0;
    std::uint64_t Serial = 0;
};
Region_Mark Current_Region();
// The region of Mark has not closed since.
bool Is_Open(const Region_Mark& Mark);

// Opening and closing a region. Closing reports what is left unused;
// abandoning (the parse of the region ended by an exception) forgets it
// without a finding.
void Open_Scope();
void Close_Scope();
void Abandon_Scope();

// The scope actions: Continuation parses the rest of the region.
template <class Continuation>
void In_Scope(Continuation&& Parse_Region)
{
    Open_Scope();
    struct Guard {
        bool Closed = false;
        ~Guard()
        {
            if (!Closed) Abandon_Scope();
        }
    } guard;
    Parse_Region();
    guard.Closed = true;
    Close_Scope();
}

// Held around the parse of the private part of a package specification:
// nothing declared in it is filed. The part ends at the package's END,
// where the region's previous state comes back however the parse of the
// part ends: after a nested package, the declarations of the region around
// it are filed again.
class Private_Part_Guard {
public:
    Private_Part_Guard();
    ~Private_Part_Guard();
    Private_Part_Guard(const Private_Part_Guard&) = delete;
    Private_Part_Guard& operator=(const Private_Part_Guard&) = delete;

private:
    int Depth;
    bool Saved_In_Private_Part;
};

// The private-part action: Continuation parses the private part.
template <class Continuation>
void In_Private_Part(Continuation&& Parse_Part)
{
    Private_Part_Guard guard;
    Parse_Part();
}

// The same for a task body, which the recursive-entry-call check follows.
template <class Continuation>
void In_Task_Body_Scope(Continuation&& Parse_Region)
{
    In_Scope([&] {
        Recursive_Entry_Call::Task_Body_Guard task_body;
        Parse_Region();
    });
}

} // namespace Scrutor::Vorn::Declarations
