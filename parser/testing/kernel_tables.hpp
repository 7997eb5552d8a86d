#pragma once
// Test support for the kernels' tables made when the program is built: a
// reading of a line through a set of tables, and the two readings of a
// command kernel's keywords, through its fixed tables and through tables
// built from its lists, which a test expects to be the same.

#include "foundation/text_parser.hpp"
#include "parser/keyword_parser.hpp"

#include <string>
#include <string_view>
#include <utility>

namespace Ada95::Testing {

// The tokens of Line read with Tables, each as kind, index and text.
inline std::string Token_Images(const Text_Parser::Tables& Tables, const std::string& Line, int Line_Length,
                                Text_Parser::Alphabet Alphabet)
{
    Text_Parser::Parser p(Line_Length, Text_Parser::Number_Style::BASED_LITERALS, Alphabet);
    p.Use_Tables(Tables);
    p.Set_Reader([](Text_Parser::Parser&, std::string_view& View, int& Number) {
        View = {};
        Number = 0;
    });
    p.Set_Text(Line, 1);
    std::string tokens;
    while (p.Try_Next_Token()) {
        const auto kind = p.Kind();
        tokens += kind == Text_Parser::Token_Kind::KEYWORD ? "K" + std::to_string(p.Keyword())
                : kind == Text_Parser::Token_Kind::SYMBOL  ? "S" + std::to_string(p.Symbol())
                                                           : "T" + std::to_string(static_cast<int>(kind));
        tokens += "'" + std::string(p.Token_View()) + "' ";
    }
    return tokens;
}

// A command kernel of Words, whose keywords are Keyword 0 to Count - 1 and
// whose lines have at most 255 characters: the readings, through tables
// built from its lists and through Fixed, of Line followed by each keyword
// alone, with a letter after it and before a colon.
template <class Words, class Keyword, int Count>
std::pair<std::string, std::string> Command_Token_Images(const Text_Parser::Tables& Fixed, std::string Line)
{
    using Kernel = Keyword_Parser<Words>;
    Text_Parser::Built_Tables built;
    built.Set_Keywords(Kernel_Options, Kernel::Build_Keyword_List());
    built.Set_Symbols(Kernel::Build_Symbol_List(), Text_Parser::Alphabet::BASIC_ALPHABET);
    for (int k = 0; k < Count; ++k) {
        const std::string text = Kernel::Keyword_Text(static_cast<Keyword>(k));
        Line += text + " " + text + "s," + text + ":";
    }
    const auto Read = [&](const Text_Parser::Tables& Tables) {
        return Token_Images(Tables, Line, 255, Text_Parser::Alphabet::BASIC_ALPHABET);
    };
    return {Read(built.View()), Read(Fixed)};
}

} // namespace Ada95::Testing
