#pragma once

#include <string_view>

namespace quorel {

// The ADIF band ("20m", "70cm" ...) that holds a frequency written in MHz, as FREQ
// has it; empty when it names no band or is no number.
std::string_view BandOfFrequency(std::string_view megahertz) noexcept;

}  // namespace quorel
