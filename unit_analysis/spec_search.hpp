#pragma once
// The specification file search: the file that holds the specification of
// a unit, looked for in the analysed file's folder and then along a search
// path (and the file of a subunit, looked for the same way), and the
// file-name functions that classify a source by its extension.
//
// A unit Parent.Child is looked for as Parent-Child.ads, Parent-Child_.ada
// and Parent-Child_.adq, in this order, in each folder. A search path is a
// list of elements separated by ";" and trimmed of blanks; an element of
// more than three characters that ends in "\*" (or "/*" where "/" separates
// folders) stands for its folder and every folder below it, searched depth
// first. An empty folder is the current folder. Only a regular file counts
// (a FIFO or a device of the name is passed over). The first file found wins;
// its name is spelled from the folder and the unit name, whatever the letter
// case of the file on the disk.
//
// None of these functions raises: a file-system failure counts as nothing
// found, and the empty text is the result "not found".

#include <string>
#include <string_view>

namespace Torvane_Unit {

// The specification of Unit: first in Folder (the analysed file's folder,
// never searched as a tree), then in each element of Reference_Folders when
// that list is not empty, else in each element of Search_Path.
std::string Find_Spec_On_Path(std::string_view Unit, std::string_view Folder, std::string_view Search_Path);

// The file of the subunit whose full name is Unit (P.Q.R for the stub of R
// in the subunit P.Q): the unit's file stem in lower case with ".adb"
// (p-q-r.adb), looked for in the folders that Find_Spec_On_Path searches,
// in its order.
std::string Find_Subunit_On_Path(std::string_view Unit, std::string_view Folder, std::string_view Search_Path);

// One search-path element: a tree element or one folder.
std::string Find_Spec_In_Element(std::string_view Unit, std::string_view Element);

// Folder and every folder below it, depth first, in the order the file
// system lists them. A folder reached a second time (through a link or a
// junction) is not searched again, and the walk goes no deeper than
// Max_Tree_Depth folders below Folder.
std::string Find_Spec_In_Tree(std::string_view Unit, std::string_view Folder);
constexpr int Max_Tree_Depth = 128;

// The three probes in one folder.
std::string Find_Spec_In_Folder(std::string_view Unit, std::string_view Folder);

// The file stem of a unit name: every "." becomes "-".
std::string Unit_File_Name(std::string_view Unit);

// Folder and Name joined with this platform's separator; Name alone when
// Folder is empty, and no second separator when Folder ends in one.
std::string Joined(std::string_view Folder, std::string_view Name);

// The folder part of a file name: the text before its last folder
// separator, empty when it has none; a name directly in the root folder
// ("/pkg.adb", "\pkg.adb") keeps the root separator.
std::string Folder_Of(std::string_view File);

// The extension of Name in lower case: the text after its last ".", empty
// when it has none or when a folder separator follows it.
std::string File_Extension(std::string_view Name);

// An Ada source with embedded SQL statements: extension "adq".
bool Is_Adq_File(std::string_view Name);

// An Ada source: extension "ada", "ads", "adb" or "adq".
bool Is_Ada_Source(std::string_view Name);

} // namespace Torvane_Unit
