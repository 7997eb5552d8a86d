#pragma once
// The tokenizer tables of a kernel (Keyword_Parser): its options, its
// keyword list (the keywords' images without their first characters, "END"
// of "KEYWORD_END") and its symbol list (the symbols' images), and the
// constant tables made of them when the program is built, which every
// kernel of the same words shares:
//
//     constexpr auto Tables = Ada95::Make_Kernel_Tables<Keyword_Texts, Symbol_Texts>();
//
// with Keyword_Texts and Symbol_Texts arrays of the images in enumeration
// order (Kernel_Texts makes them of the rows of an Enum_Rows table).

#include "foundation/enum_rows.hpp"
#include "foundation/text_parser.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace Ada95 {

// Whole items, ignoring case, a line end reading as a blank.
constexpr Text_Parser::Options Kernel_Options{true, false, true, false};

// The characters of a keyword's image that its keyword goes without
// ("Keyword_").
constexpr std::size_t Keyword_Prefix_Length = 8;

// The images of the rows of an enumeration table, in row order: each row's
// Data, or the member Image names.
template <class Row, std::size_t N, class Text>
constexpr std::array<std::string_view, N> Kernel_Texts(const Row (&Rows)[N], Text Row::*Image)
{
    std::array<std::string_view, N> texts{};
    for (std::size_t i = 0; i < N; ++i) texts[i] = Rows[i].*Image;
    return texts;
}
template <class Row, std::size_t N>
constexpr std::array<std::string_view, N> Kernel_Texts(const Row (&Rows)[N])
{
    return Kernel_Texts(Rows, &Row::Data);
}

template <const auto& Keyword_Texts, const auto& Symbol_Texts>
constexpr auto Make_Kernel_Tables()
{
    constexpr std::size_t keywords = Keyword_Texts.size();
    constexpr std::size_t symbols = Symbol_Texts.size();
    return Text_Parser::Fixed_Tables<keywords,
                                     Text_Parser::Characters_Of(Keyword_Texts.data(), keywords, Keyword_Prefix_Length),
                                     symbols, Text_Parser::Characters_Of(Symbol_Texts.data(), symbols, 0)>(
        Kernel_Options, Keyword_Texts.data(), Keyword_Prefix_Length, Symbol_Texts.data());
}

} // namespace Ada95
