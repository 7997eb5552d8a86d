/*
 * Writes the findings of the last search to a file in one of two forms, chosen by the extension of
 * its name. Write_Report creates the file and hands it on; both writers go through the defect
 * kinds and then the style kinds by number, reading the lists through one Reading object. In plain
 * text a kind with findings gets its own section, while the comma-separated form repeats its title
 * on each line.
 */
#include "windowed/reports.hpp"

#include "engine/finding_kinds.hpp"
#include "foundation/text.hpp"
#include "foundation/text_parser.hpp"
#include "foundation/windows.hpp"
#include "foundation/windows_version.hpp"
#include "windowed/findings_store.hpp"

namespace Error {

using Scrutor::Defect_Kind;
using Scrutor::Style_Kind;
using Windows::Files::Io::Handle;

namespace {

// The path is written only when it differs, apart from case, from that of the finding before.
// Findings of one file with another file's between them get the path line again.
void Write_Findings(Handle& File, const Report_List& List)
{
    std::string Previous;
    for (auto* N = List.First_Node(); N != nullptr; N = N->Next) {
        const Finding& F = N->Value;
        if (!Text::Equal(F.Path, Previous, false)) {
            Previous = F.Path;
            File.Put_Line("    " + F.Path);
        }
        File.Put("        At line" + Text::Integer_Image(F.Line));
        if (F.Column == Scrutor::No_Column) File.Put_Line("");
        else File.Put_Line(" at position" + Text::Integer_Image(F.Column));
        if (!F.Message.empty()) File.Put_Line("            " + F.Message);
    }
}

// A section of the plain-text report: the kind's title between blank lines,
// then its findings; nothing when the kind has none.
void Write_Section(Handle& File, const Report_List& List, const std::string& Title)
{
    if (List.Is_Empty()) return;
    File.Put_Line("");
    File.Put_Line(Title);
    File.Put_Line("");
    Write_Findings(File, List);
}

void Write_Csv_Lines(Handle& File, const Report_List& List, const std::string& Reason)
{
    for (auto* N = List.First_Node(); N != nullptr; N = N->Next) {
        const Finding& F = N->Value;
        const size_t Slash = F.Path.rfind('\\');
        const size_t I = Slash == std::string::npos ? 0 : Slash + 1; // 1-based position of the "\"
        std::string Line = Csv_Field(std::string_view(F.Path).substr(I)) + ",";
        if (I > 0) Line += Csv_Field(std::string_view(F.Path).substr(0, I - 1));
        Line += "," + Csv_Field(Reason) + ",";
        if (F.Column == Scrutor::No_Column) Line += Text::Integer_Image(F.Line);
        else Line += Text::Integer_Image(F.Line) + "," + Text::Integer_Image(F.Column);
        File.Put_Line(Line);
    }
}

} // namespace

// The field say "hi" becomes "say ""hi""", while a field with neither a comma nor a quotation mark
// is returned unchanged, blanks included.
std::string Csv_Field(std::string_view Field)
{
    if (Field.find_first_of(",\"") == std::string_view::npos) return std::string(Field);
    std::string Quoted = "\"";
    for (char Ch : Field) {
        if (Ch == '"') Quoted += '"';
        Quoted += Ch;
    }
    return Quoted + "\"";
}

void Write_Text_Report(Handle& File)
{
    Reading Lists;
    for (int K = 0; K < Scrutor::Defect_Kind_Count; ++K) {
        const Defect_Kind Kind = static_cast<Defect_Kind>(K);
        Write_Section(File, Lists.Defects(Kind), Defect_Title(Kind));
    }
    // Without this the heading would stand over nothing, as Write_Section leaves out empty kinds.
    if (Lists.Style_Total() == 0) return;
    File.Put_Line("");
    File.Put_Line("Style violations");
    for (int K = 0; K < Scrutor::Style_Kind_Count; ++K) {
        const Style_Kind Kind = static_cast<Style_Kind>(K);
        Write_Section(File, Lists.Styles(Kind), Style_Title(Kind));
    }
}

void Write_CSV_Report(Handle& File)
{
    Reading Lists;
    // A search without findings leaves the file empty, without even the header line.
    if (Lists.Total_Count() == 0) return;
    File.Put_Line("Filename,Path,Reason,Line,Column");
    for (int K = 0; K < Scrutor::Defect_Kind_Count; ++K) {
        const Defect_Kind Kind = static_cast<Defect_Kind>(K);
        Write_Csv_Lines(File, Lists.Defects(Kind), Defect_Title(Kind));
    }
    for (int K = 0; K < Scrutor::Style_Kind_Count; ++K) {
        const Style_Kind Kind = static_cast<Style_Kind>(K);
        Write_Csv_Lines(File, Lists.Styles(Kind), "Style: " + Style_Title(Kind));
    }
}

} // namespace Error

namespace Control {

std::string Report_Header()
{
    return "Report created on " + Windows::Date_Time_Image(Windows::Local_Time()) + " by " +
           Windows::Version::Product_Name() + " version " + Windows::Version::Product_Version();
}

void Write_Report(const std::string& Name)
{
    namespace Io = Windows::Files::Io;
    Io::Handle File = Io::Handle::Create(Name, Io::Existing_File::Empty, Io::Sharing::None);
    if (Text::Equal(Text_Parser::Extension(Name), "csv", false)) {
        Error::Write_CSV_Report(File);
    } else {
        File.Put_Line(Report_Header());
        File.Put_Line(Windows::Version::Legal_Notice());
        // Each section starts with a blank line of its own, so two stand before the first one.
        File.Put_Line("");
        Error::Write_Text_Report(File);
    }
    File.Close();
}

} // namespace Control
