#include "engine/line_reader.hpp"

#include "engine/comment_commands.hpp"
#include "engine/engine_state.hpp"
#include "engine/instances.hpp"
#include "engine/line_scan.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>
#include <utility>

namespace Scrutor::Vorn {

namespace {

// The text handed with a LINE_TOO_LONG finding at the hard limit: the
// characters of the line that a 410-character line buffer holds.
constexpr size_t Long_Line_Text = 410;
static_assert(Long_Line_Text > static_cast<size_t>(Hard_Line_Limit), "a longer line must show as one");

// Without style checks a line is taken whole up to this length, far beyond
// any line of code and within the source reader's buffer; of a longer one
// only whether the rest holds more than blanks and control characters
// counts. When it does, the line stands as its first characters, so that
// it is refused all the same unless a comment begins within the limit
// (only a command in such a comment then sees no more than that part).
constexpr size_t Held_Line = 32 * 1024;

constexpr size_t Ring_Size = std::tuple_size_v<decltype(Engine_State::Line_Ring)>;

// The lines before the one being read at which the checks parser may still
// place a finding: that of its last token and those of the names it tracks.
// A place aside for each of them.
using Name_Lines = decltype(std::declval<const Checks_Parser&>().Name_Lines());
using Referred_Lines = std::array<int, std::tuple_size_v<Name_Lines> + 1>;
static_assert(std::tuple_size_v<Referred_Lines> == std::tuple_size_v<decltype(Engine_State::Lines_Kept_Aside)>,
              "a place aside for each line that a finding may still be placed at");

Referred_Lines Lines_Referred_To()
{
    const Checks_Parser& parser = A95();
    const Name_Lines names = parser.Name_Lines();
    Referred_Lines lines{parser.Token_Line()};
    std::copy(names.begin(), names.end(), lines.begin() + 1);
    return lines;
}

bool Is_Referred_To(int Line, const Referred_Lines& Lines)
{
    return Line != 0 && std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
}

// Before Slot of the ring takes a new line: its line goes aside when a
// finding may still be placed there. A place aside is always free: there
// are as many as lines referred to, and the leaving line, one of those, is
// not aside yet. The texts change places, so that no text is made.
void Keep_Leaving_Line(Kept_Line& Slot)
{
    if (Slot.Line == 0) return;
    // Most lines that leave are referred to by nothing: told at once.
    const Checks_Parser& parser = A95();
    if (Slot.Line != parser.Token_Line()) {
        const Name_Lines names = parser.Name_Lines();
        if (std::find(names.begin(), names.end(), Slot.Line) == names.end()) return;
    }
    const Referred_Lines referred = Lines_Referred_To();
    if (!Is_Referred_To(Slot.Line, referred)) return;
    for (Kept_Line& aside : State().Lines_Kept_Aside) {
        if (!Is_Referred_To(aside.Line, referred)) {
            std::swap(aside, Slot);
            return;
        }
    }
}

// A new file: nothing of the lines of the file before is at hand.
void Forget_Lines()
{
    Engine_State& s = State();
    for (Kept_Line& slot : s.Line_Ring) slot.Line = 0;
    for (Kept_Line& aside : s.Lines_Kept_Aside) aside.Line = 0;
    s.Lines_Delivered = 0;
}

// Raw, a part of the source's buffer, copied into Slot.
std::string_view Hold(Kept_Line& Slot, std::string_view Raw)
{
    char* text = Slot.Room(Raw.size());
    if (!Raw.empty()) std::memcpy(text, Raw.data(), Raw.size());
    return std::string_view(text, Raw.size());
}

} // namespace

void Set_Style(const Ada95::Style_Options& Style)
{
    State().Current_Style = Style;
    A95().Set_Parser_Style(Style);
}

std::string_view Line_Text(int Line)
{
    if (Line <= 0) return {};
    const Engine_State& s = State();
    for (const Kept_Line& slot : s.Line_Ring)
        if (slot.Line == Line) return slot.Text();
    for (const Kept_Line& aside : s.Lines_Kept_Aside)
        if (aside.Line == Line) return aside.Text();
    return {};
}

void Read_Source_Line(int /*Max*/, std::string_view Quotes, std::string_view& Line, int& Line_Number)
{
    Engine_State& s = State();
    if (s.Line_Count == 0) Forget_Lines();

    // The slot that the line takes, once there is one: the line it holds
    // goes aside first when a finding may still be placed there. The line
    // is copied into it once; the parser reads it there.
    Kept_Line& slot = s.Line_Ring[static_cast<size_t>(s.Lines_Delivered) % Ring_Size];
    bool claimed = false;
    const auto hold = [&](std::string_view Raw) {
        if (!claimed) {
            Keep_Leaving_Line(slot);
            slot.Line = 0;
            claimed = true;
        }
        return Hold(slot, Raw);
    };

    // Read, skipping blank lines (they are counted, never delivered). A
    // physical line is one line however long it is; with style checks a
    // line over the hard limit ends the check, so no more of it than the
    // finding's text is read.
    std::string_view raw;
    bool held = false; // raw is in the slot already
    while (raw.empty() && !s.Source.At_End()) {
        raw = s.Source.Next_Line(s.Style_Checks ? Long_Line_Text : Held_Line);
        held = false;
        ++s.Line_Count;
        if (raw.size() > static_cast<size_t>(Hard_Line_Limit) && s.Style_Checks) {
            s.Sink->Add_Style_Violation(Style_Kind::LINE_TOO_LONG, s.Line_Count, Hard_Line_Limit, raw);
            throw Stop();
        }
        if (s.Source.Line_Goes_On()) {
            // Kept before the reader passes over the rest.
            raw = hold(raw);
            held = true;
            if (s.Source.Skip_Rest_Of_Line()) break; // not blank at its end
        }
        while (!raw.empty() && static_cast<unsigned char>(raw.back()) <= ' ') raw.remove_suffix(1);
    }

    // Each line starts with the file's style (Set_Style).
    s.Current_Style = s.File_Style;
    A95().Set_Parser_Style(s.File_Style);

    Line_Number = s.Line_Count;
    if (raw.empty()) { // the end of the file
        Line = {};
        return;
    }

    if (!held) raw = hold(raw);
    char* const text = slot.Data.get();
    const Scanned_Line scan = Scan_Line(text, raw.size(), Quotes);
    if (scan.Has_Command) {
        Process_Comment_Command(std::string_view(text + scan.Command_Start, raw.size() - scan.Command_Start));
        if (scan.Command_In_Column_1) s.File_Style = s.Current_Style;
    }
    slot.Length = scan.Length;
    slot.Line = s.Line_Count;
    ++s.Lines_Delivered;
    Line = slot.Text();

    const int max = s.Current_Style.Max_Line_Length;
    if (s.Style_Checks && static_cast<long long>(Line.size()) > max &&
        !(s.Current_Style.Excuse_Empty_Comment && scan.Empty_Comment_At_End))
        s.Sink->Add_Style_Violation(Style_Kind::LINE_TOO_LONG, s.Line_Count, max, Line);
}

} // namespace Scrutor::Vorn
