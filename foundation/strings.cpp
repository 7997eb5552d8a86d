/*
 * Scans text for letter case and turns enumeration images into titles in one pass, leaving the
 * Latin-1 rules to Text.
 */
#include "foundation/strings.hpp"

#include "foundation/text.hpp"

namespace Strings {

bool Has_No_Upper(std::string_view S)
{
    for (char c : S) {
        if (Text::Is_Upper_Letter(c)) return false;
    }
    return true;
}

bool Has_No_Lower(std::string_view S)
{
    for (char c : S) {
        if (Text::Is_Lower_Letter(c)) return false;
    }
    return true;
}

std::string Image_To_Title(std::string_view S)
{
    std::string result;
    result.reserve(S.size());
    // True while result is empty or ends in a blank, which is how leading and repeated blanks are
    // dropped.
    bool word_start = true;
    for (char c : S) {
        if (c == '_') c = ' ';
        if (c == ' ') {
            if (!word_start) {
                result.push_back(' ');
                word_start = true;
            }
        } else if (word_start) {
            result.push_back(Text::Upper_Of(c));
            word_start = false;
        } else {
            result.push_back(Text::Lower_Of(c));
        }
    }
    // At most one blank can trail: "A__" leaves "A ", cut to "A".
    if (!result.empty() && word_start) result.pop_back();
    return result;
}

} // namespace Strings
