/*
 * Gathers, as bodies, declarations and uses are reported, the names that a subunit uses without
 * declaring them itself, and the full names of body stubs. Start_File comes first, and for the
 * analysed file it drops all earlier results. The body guards build the dotted Chain of enclosing
 * bodies and open a region of declared names for each body inside a collected subunit; Use looks
 * through the open regions and counts only what none of them declares. Current points to the
 * subunit being filled and is null in a library unit's body.
 */
#include "unit_analysis/subunit_reader.hpp"

#include "engine/name_entry.hpp"
#include "parser/event_codes.hpp"

namespace Torvane_Unit {

void Subunit_Reader::Clear()
{
    File_Stubs.clear();
    Subunits.clear();
    Files.clear();
}

void Subunit_Reader::Start_File(const std::string& File, bool Analysed_File)
{
    if (Analysed_File) Clear();
    Files.push_back(File);
    Reading = true;
    Analysed = Analysed_File;
    Body_Depth = 0;
    Chain.clear();
    Protected_Operations = false;
    Current = nullptr;
    Open_Regions = 0;
    Pending_Count = 0;
}

void Subunit_Reader::End_File()
{
    Reading = false;
    Current = nullptr;
}

const Subunit_Reader::Subunit* Subunit_Reader::Find(std::string_view Full_Name) const
{
    std::string Lower;
    const auto Found = Subunits.find(Scrutor::Vorn::Key_Of(Full_Name, Lower));
    return Found == Subunits.end() ? nullptr : &Found->second;
}

// The calls share the buffer Key, so a caller uses up or copies one result before asking for the
// next.
const std::string& Subunit_Reader::Key_Of(std::string_view Name) { return Scrutor::Vorn::Key_Of(Name, Key); }

Subunit_Reader::Body_Guard::Body_Guard(Subunit_Reader& Reader, std::string_view Name, std::string_view Subunit_Parent)
    : Reader_(Reader)
{
    Subunit_Reader& R = Reader_;
    if (!R.Reading) return;
    Taken_ = true;
    Chain_Length_ = R.Chain.size();
    if (R.Body_Depth == 0) {
        // A compilation unit's body: a library unit's or a subunit's.
        R.Chain.clear();
        Chain_Length_ = 0;
        if (!Subunit_Parent.empty()) {
            R.Chain.append(R.Key_Of(Subunit_Parent));
            R.Chain += '.';
        }
        R.Chain.append(R.Key_Of(Name));
        if (!Subunit_Parent.empty() && !R.Protected_Operations) {
            // The first body of a full name wins: for a name already present Current stays null,
            // so a second body adds nothing to the entry.
            const auto Made = R.Subunits.try_emplace(R.Chain);
            if (Made.second) {
                R.Current = &Made.first->second;
                R.Current->File = R.Files.size() - 1;
                R.Open_Region();
            }
        }
    } else {
        R.Chain += '.';
        R.Chain.append(R.Key_Of(Name));
        if (R.Collecting()) R.Open_Region();
    }
    ++R.Body_Depth;
}

Subunit_Reader::Body_Guard::~Body_Guard()
{
    Subunit_Reader& R = Reader_;
    if (!Taken_) return;
    --R.Body_Depth;
    if (R.Collecting()) R.Close_Region();
    if (R.Body_Depth == 0) {
        if (R.Current != nullptr) R.Current->Complete = Complete_;
        R.Current = nullptr;
        R.Protected_Operations = false;
    }
    // Cuts the chain back to the enclosing body: inside "p.q" a body r makes "p.q.r", and its end
    // restores length 3.
    R.Chain.resize(Chain_Length_);
}

Subunit_Reader::Region_Guard::Region_Guard(Subunit_Reader& Reader) : Reader_(Reader)
{
    if (!Reader_.Collecting()) return;
    Taken_ = true;
    Reader_.Open_Region();
}

Subunit_Reader::Region_Guard::~Region_Guard()
{
    if (Taken_) Reader_.Close_Region();
}

Subunit_Reader::Private_Part_Guard::Private_Part_Guard(Subunit_Reader& Reader) : Reader_(Reader)
{
    if (!Reader_.Collecting()) return;
    Taken_ = true;
    Saved_ = Reader_.Innermost().In_Private_Part;
    Reader_.Innermost().In_Private_Part = true;
}

// Restores the flag of the innermost region, so regions opened within the private part must be
// closed by then.
Subunit_Reader::Private_Part_Guard::~Private_Part_Guard()
{
    if (Taken_) Reader_.Innermost().In_Private_Part = Saved_;
}

void Subunit_Reader::Open_Region()
{
    // Closed regions stay in the list for reuse, so their old names are cleared here rather than
    // on closing.
    if (Open_Regions == Regions.size()) Regions.emplace_back();
    Region& R = Regions[Open_Regions++];
    R.Objects.clear();
    R.Types.clear();
    R.Exceptions.clear();
    R.In_Private_Part = false;
    Pending_Count = 0;
}

void Subunit_Reader::Close_Region() { --Open_Regions; }

void Subunit_Reader::Declare_Pending(std::string_view Name)
{
    if (Innermost().In_Private_Part) return;
    if (Pending_Count == Pending.size()) Pending.emplace_back();
    Pending[Pending_Count++].assign(Key_Of(Name));
}

// The names of one declaration wait until its kind is known: for "A, B : exception" both go to
// Exceptions, otherwise to Objects.
void Subunit_Reader::File_Pending(Ada95::Declaration_Kind Class)
{
    using Ada95::Declaration_Kind;
    const bool Is_Exception = Class == Declaration_Kind::Exception || Class == Declaration_Kind::Exception_Renaming;
    Region& R = Innermost();
    if (!R.In_Private_Part)
        for (std::size_t i = 0; i < Pending_Count; ++i) (Is_Exception ? R.Exceptions : R.Objects).insert(Pending[i]);
    Pending_Count = 0;
}

void Subunit_Reader::Declare(Names Region::*Category, std::string_view Name)
{
    Region& R = Innermost();
    if (!R.In_Private_Part) (R.*Category).insert(Key_Of(Name));
}

// Needs a subunit in Current, which is not checked. A name declared in an open region, however far
// out, is local and not counted; an undeclared one used three times gets 3. The count stops at 1
// << 30, so it cannot overflow.
void Subunit_Reader::Use(Names Region::*Category, std::string_view Name)
{
    const std::string& Lower = Key_Of(Name);
    for (std::size_t Open = Open_Regions; Open > 0; --Open)
        if ((Regions[Open - 1].*Category).count(Lower) != 0) return;
    Scrutor::Subunit_Names& Uses = Current->Uses;
    auto& Counts = Category == &Region::Objects ? Uses.Objects
                   : Category == &Region::Types ? Uses.Types
                                                : Uses.Exceptions;
    auto Found = Counts.find(Lower);
    if (Found == Counts.end()) Counts.emplace(Lower, 1);
    else if (Found->second < 1 << 30) ++Found->second;
}

// Unlike Use, records the name even when an open region declares it, and without a count.
void Subunit_Reader::Refer(std::string_view Name)
{
    const std::string& Lower = Key_Of(Name);
    if (Current->Uses.References.count(Lower) == 0) Current->Uses.References.insert(Lower);
}

void Subunit_Reader::At_Body_Stub(std::string_view Name)
{
    if (!Reading) return;
    std::string Full = Chain;
    Full += '.';
    Full.append(Key_Of(Name));
    // Copied here before the move below empties it. In chain "p.q" the stub r gives "p.q.r", the
    // form of key that Find looks up.
    if (Collecting()) Current->Stubs.push_back(Full);
    if (Analysed) File_Stubs.push_back(std::move(Full));
}

} // namespace Torvane_Unit
