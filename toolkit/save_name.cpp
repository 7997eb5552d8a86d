/*
 * Predicts the full path of a saved file by pure string work, without asking the file system.
 * Filter_Patterns takes the patterns out of a filter text, Added_Extension gets from one of them
 * the extension to add, and Saved_Path_Length counts it only when Has_Extension finds none in the
 * typed name.
 */
#include "toolkit/save_name.hpp"

namespace Gui {

namespace {

bool Separator(wchar_t c) { return c == L'\\' || c == L'/'; }

} // namespace

bool Has_Extension(const std::wstring& name)
{
    bool found = false;
    for (const wchar_t c : name) {
        // A separator or blank forgets the dots before it: "a.b c" is true after "a." and false
        // again at the blank.
        if (Separator(c) || c == L' ') found = false;
        else if (c == L'.') found = true;
    }
    return found;
}

std::wstring Added_Extension(const std::wstring& pattern, const std::wstring& default_extension)
{
    const std::wstring first = pattern.substr(0, pattern.find(L';'));
    // The first dot counts, so "*.tar.gz" gives "tar.gz".
    const size_t dot = first.find(L'.');
    if (dot == std::wstring::npos) return default_extension;
    const std::wstring extension = first.substr(dot + 1);
    if (extension.empty() || extension.find_first_of(L"*?") != std::wstring::npos) return default_extension;
    return extension;
}

std::size_t Saved_Path_Length(const std::wstring& typed, const std::wstring& folder, const std::wstring& extension)
{
    size_t length = typed.size();
    if (!Has_Extension(typed) && !extension.empty()) length += 1 + extension.size();
    const bool drive = typed.size() > 1 && typed[1] == L':';
    const bool from_root = !typed.empty() && Separator(typed[0]);
    const bool unc = from_root && typed.size() > 1 && Separator(typed[1]);
    if (drive || unc) return length;
    // Only the drive's two characters are added: "\out\a.csv" has 10 and becomes 12 on "C:".
    if (from_root) return length + (folder.size() > 1 && folder[1] == L':' ? 2 : 0);
    if (folder.empty()) return length;
    return length + folder.size() + (Separator(folder.back()) ? 0 : 1);
}

std::vector<std::wstring> Filter_Patterns(const std::wstring& filter)
{
    std::vector<std::wstring> patterns;
    size_t start = 0;
    for (bool pattern = false; start < filter.size(); pattern = !pattern) {
        size_t end = filter.find(L'\0', start);
        if (end == std::wstring::npos) end = filter.size();
        if (pattern) patterns.push_back(filter.substr(start, end - start));
        // Past a last pattern without a closing NUL, start exceeds the size and the loop ends.
        start = end + 1;
    }
    return patterns;
}

} // namespace Gui
