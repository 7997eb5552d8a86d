/*
 * Builds hexadecimal images by halving a value down to bytes, whose two digits come from
 * Hex_Digit. Leading zeros are kept, so the byte 10 gives "0A".
 */
#include "foundation/unsigned.hpp"

#include <stdexcept>

namespace Unsigned {

char Hex_Digit(int V)
{
    // Checked first, because an index outside 0 .. 15 would miss the digits.
    if (V < 0 || V > 15) throw std::out_of_range("Hex_Digit");
    return "0123456789ABCDEF"[V];
}

std::string Hex_Image_8(std::uint8_t B)
{
    std::string image(2, '0');
    image[0] = Hex_Digit(B / 16);
    image[1] = Hex_Digit(B % 16);
    return image;
}

std::string Hex_Image_16(std::uint16_t W)
{
    return Hex_Image_8(static_cast<std::uint8_t>(W / 256)) + Hex_Image_8(static_cast<std::uint8_t>(W % 256));
}

std::string Hex_Image_32(std::uint32_t V)
{
    return Hex_Image_16(static_cast<std::uint16_t>(V / 65536)) + Hex_Image_16(static_cast<std::uint16_t>(V % 65536));
}

} // namespace Unsigned
