#pragma once

#include "platform/Ascii.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorel {

// The ADIF band ("20m", "70cm" ...) that holds a frequency written in MHz, as FREQ
// has it; empty when it names no band or is no number.
std::string_view BandOfFrequency(std::string_view megahertz) noexcept;

// Where a band stands in ADIF's enumeration, from the longest wave up, letter case
// ignored; after all of them for a name it does not hold.
std::size_t BandOrder(std::string_view band) noexcept;

// The award's two categories of bands: HF below 30 MHz, VHF/UHF from 30 MHz up.
enum class TBandCategory : std::uint8_t { Hf, VhfUhf };

// Categories as a set of bits, one per category.
constexpr unsigned CategoryBit(TBandCategory category) noexcept
{
    return 1u << static_cast<unsigned>(category);
}
inline constexpr unsigned kAllCategories = CategoryBit(TBandCategory::Hf) | CategoryBit(TBandCategory::VhfUhf);

// Whether a band's name or a frequency in MHz is of HF or of no category, told at once
// from the usual forms: "20m", "160M" (two digits or more and "m", as every HF band is
// named and no other); "14.074", "7,1" (a plain number below 30). False tells nothing.
constexpr bool SurelyHfOrNoBand(std::string_view band) noexcept
{
    return band.size() >= 3 && (band.back() == 'm' || band.back() == 'M') &&
           std::all_of(band.begin(), band.end() - 1, AsciiDigit);
}
bool SurelyHfOrNoFrequency(std::string_view megahertz) noexcept;

// The category of a band by ADIF's name for it, in any letter case; none for another name.
std::optional<TBandCategory> CategoryOfBand(std::string_view band) noexcept;
// The category of a frequency in MHz; none when it is no number above 0.
std::optional<TBandCategory> CategoryOfFrequency(std::string_view megahertz) noexcept;

}  // namespace quorel
