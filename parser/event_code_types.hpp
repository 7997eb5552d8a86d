#pragma once
// The event codes as types alone, for the parser's interface and the checks'
// declarations: a file that holds or passes a code without naming one of its
// values needs no more, and an edit of the codes (event_codes.hpp, which
// repeats these declarations with the values) leaves it as it is. The way a
// file is parsed, which every owner names when it calls Parse, is here in
// full.

#include <cstdint>

namespace Ada95 {

enum class Statement_Kind : std::uint8_t;
enum class If_Point : std::uint8_t;
enum class Declaration_Kind : std::uint8_t;
enum class Body_Kind : std::uint8_t;

// How Parse reads a file: as the body or the specification of a pair
// checked together, or alone. The with'ed units and the parameter-mode
// states of a pair's specification carry over into its body.
enum class Parse_Mode : std::uint8_t {
    Body_Of_Pair = 0,
    Specification_Of_Pair = 1,
    Single_File = 2,
};

} // namespace Ada95
