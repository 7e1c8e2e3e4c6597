#pragma once

#include <cstddef>
#include <string_view>

namespace quorel {

// The ADIF band ("20m", "70cm" ...) that holds a frequency written in MHz, as FREQ
// has it; empty when it names no band or is no number.
std::string_view BandOfFrequency(std::string_view megahertz) noexcept;

// Where a band stands in ADIF's enumeration, from the longest wave up, letter case
// ignored; after all of them for a name it does not hold.
std::size_t BandOrder(std::string_view band) noexcept;

}  // namespace quorel
