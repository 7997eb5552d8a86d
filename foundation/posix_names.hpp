#pragma once
// Linux backend helper: file names as the Windows file system treats them.
// A name may separate its folders with "\" or "/"; before a system call every
// "\" becomes "/". Windows ignores letter case in names and the system relies
// on that, so a name that does not exist as spelled is resolved folder by
// folder ignoring case (Latin-1 letters, as Text folds them). Only the POSIX
// backends include this header.

#include <string>
#include <string_view>

namespace Posix_Names {

// Name with every "\" replaced by "/".
std::string Slashed(std::string_view Name);

// Orders names as NTFS lists them: by their upper-case forms (so "_" comes
// after the letters); names equal ignoring case by their bytes.
bool Name_Before(std::string_view Left, std::string_view Right);

// The name of an existing file or folder that Name denotes ignoring letter
// case, in "/" form. The exact spelling is tried first; a component that does
// not exist as spelled is looked up in its folder ignoring case, and when
// several entries differ from it only in case the first in name order wins.
// From the first component that matches nothing on, the rest of Name is kept
// as spelled, so a call on the result fails as it would on Name (or creates
// the new file in the folder that was found).
std::string Resolve(std::string_view Name);
// The same, telling whether an entry may stand at the result: false when
// a component matched nothing (a call on the result then fails as it would
// on Name, and need not be made).
std::string Resolve(std::string_view Name, bool& May_Exist);

// The folder part of a "/" form name ("" when it has no "/"; "/" for a name
// directly below the root) and its last component.
std::string Folder_Of(const std::string& Slashed_Name);
std::string Last_Component(const std::string& Slashed_Name);

} // namespace Posix_Names
