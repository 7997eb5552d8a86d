#pragma once
// Fixed-width upper-case hexadecimal images of unsigned values, 64-bit values
// from their 32-bit halves, and the same 32 bits seen signed or unsigned.

#include <cstdint>
#include <string>

namespace Unsigned {

// The digit of V (0 .. 15) in "0123456789ABCDEF"; std::out_of_range otherwise.
char Hex_Digit(int V);

std::string Hex_Image_8(std::uint8_t B);   // 2 characters
std::string Hex_Image_16(std::uint16_t W); // 4 characters
std::string Hex_Image_32(std::uint32_t V); // 8 characters

inline std::uint64_t To_Unsigned_64(std::uint32_t Low) { return Low; }

// High * 2**32 + Low.
inline std::uint64_t Make_Unsigned_64(std::uint32_t High, std::uint32_t Low)
{
    return (static_cast<std::uint64_t>(High) << 32) | Low;
}

inline std::uint32_t To_Unsigned_32(std::int32_t V) { return static_cast<std::uint32_t>(V); }

inline std::int32_t To_Integer_32(std::uint32_t V)
{
    // Two's complement reinterpretation, defined for every value.
    return V <= 0x7FFFFFFFu ? static_cast<std::int32_t>(V)
                            : -static_cast<std::int32_t>(~V) - 1;
}

} // namespace Unsigned
