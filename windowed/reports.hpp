#pragma once
// The reports of the last search, written from the lists of package Error:
// defect kinds in their order, then style kinds in theirs, the findings of
// each list in arrival order. Lines end in CR LF.
//
// Comma-separated: the header "Filename,Path,Reason,Line,Column", then one
// line per finding; a field that holds a comma or a quotation mark is put in
// quotation marks, with its quotation marks doubled. Plain text: one section
// per kind, the path of the findings whenever it changes, then each finding
// with its source line.

#include "foundation/windows_files_io.hpp"

#include <string>
#include <string_view>

namespace Error {

void Write_Text_Report(Windows::Files::Io::Handle& File);
void Write_CSV_Report(Windows::Files::Io::Handle& File);

// One field of a comma-separated line.
std::string Csv_Field(std::string_view Field);

} // namespace Error

namespace Control {

// Creates the report file Name (an existing file is replaced) and writes
// the comma-separated report when its extension is "csv" in any case,
// otherwise the plain-text report under its two header lines. Failures of
// the file pass to the caller.
void Write_Report(const std::string& Name);

// The first header line of the plain-text report.
std::string Report_Header();

} // namespace Control
