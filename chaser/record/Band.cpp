#include "chaser/record/Band.h"

#include "platform/Ascii.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace quorel {

namespace {

struct TBandRow {
    std::string_view name;
    double lowest, highest;  // MHz
};

// ADIF's band enumeration.
constexpr std::array<TBandRow, 33> kBands{{
    {"2190m", 0.1357, 0.1378},   {"630m", 0.472, 0.479},      {"560m", 0.501, 0.504},
    {"160m", 1.8, 2.0},          {"80m", 3.5, 4.0},           {"60m", 5.06, 5.45},
    {"40m", 7.0, 7.3},           {"30m", 10.1, 10.15},        {"20m", 14.0, 14.35},
    {"17m", 18.068, 18.168},     {"15m", 21.0, 21.45},        {"12m", 24.890, 24.99},
    {"10m", 28.0, 29.7},         {"8m", 40.0, 45.0},          {"6m", 50.0, 54.0},
    {"5m", 54.000001, 69.9},     {"4m", 70.0, 71.0},          {"2m", 144.0, 148.0},
    {"1.25m", 222.0, 225.0},     {"70cm", 420.0, 450.0},      {"33cm", 902.0, 928.0},
    {"23cm", 1240.0, 1300.0},    {"13cm", 2300.0, 2450.0},    {"9cm", 3300.0, 3500.0},
    {"6cm", 5650.0, 5925.0},     {"3cm", 10000.0, 10500.0},   {"1.25cm", 24000.0, 24250.0},
    {"6mm", 47000.0, 47200.0},   {"4mm", 75500.0, 81000.0},   {"2.5mm", 119980.0, 123000.0},
    {"2mm", 134000.0, 149000.0}, {"1mm", 241000.0, 250000.0}, {"submm", 300000.0, 7500000.0},
}};

// Sorting a table of groups by band, and a scan, ask for a band's place millions of
// times: the names, upper case, are packed into a number to be looked up by.
constexpr std::uint64_t BandKey(std::string_view name) noexcept
{
    std::uint64_t packed = 0;
    for (const char c : name.substr(0, 8))
        packed = packed << 8 | static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return packed | std::uint64_t(name.size()) << 56;
}

// The bands by key in an open hash of 64 places: a lookup is one multiplication and a
// place or two, rather than a search.
constexpr std::size_t kBandSlots = 64;
constexpr std::size_t SlotOf(std::uint64_t key) noexcept
{
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 58);
}
struct TBandSlot {
    std::uint64_t key = 0;
    std::size_t order = 0;  // plus 1; 0 for an empty place
};
constexpr auto kBandTable = [] {
    std::array<TBandSlot, kBandSlots> table{};
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        const std::uint64_t key = BandKey(kBands[i].name);
        std::size_t slot = SlotOf(key);
        while (table[slot].order != 0)
            slot = (slot + 1) % kBandSlots;
        table[slot] = {key, i + 1};
    }
    return table;
}();

// The first band of VHF/UHF in kBands.
constexpr std::size_t kFirstVhfUhf = 13;
static_assert(kBands[kFirstVhfUhf - 1].highest < 30 && kBands[kFirstVhfUhf].lowest >= 30);

// What SurelyHfOrNoBand tells of every band.
static_assert(std::all_of(kBands.begin(), kBands.end(), [](const TBandRow& band) {
    return SurelyHfOrNoBand(band.name) == (&band < &kBands[kFirstVhfUhf]);
}));

std::optional<double> Megahertz(std::string_view text) noexcept
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    // Some loggers write the decimal comma of their user's language: "14,074".
    std::array<char, 32> number{};
    const std::size_t size = std::min(text.size(), number.size());
    std::replace_copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(size), number.begin(), ',', '.');
    double frequency = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + size, frequency);
    if (error != std::errc() || end == number.data())
        return std::nullopt;
    return frequency;
}

}  // namespace

std::string_view BandOfFrequency(std::string_view megahertz) noexcept
{
    const auto frequency = Megahertz(megahertz);
    if (!frequency)
        return {};
    for (const TBandRow& band : kBands)
        if (*frequency >= band.lowest && *frequency <= band.highest)
            return band.name;
    return {};
}

bool SurelyHfOrNoFrequency(std::string_view megahertz) noexcept
{
    const char* c = megahertz.data();
    const char* const end = c + megahertz.size();
    while (c != end && *c == ' ')
        ++c;
    const char* const whole = c;
    unsigned value = 0;
    for (; c != end && c - whole < 2 && AsciiDigit(*c); ++c)
        value = 10 * value + static_cast<unsigned>(*c - '0');
    if (c == whole || value >= 30)
        return false;
    if (c != end && (*c == '.' || *c == ','))
        ++c;
    else if (c != end)
        return false;  // a third digit, or what makes it no plain number
    while (c != end && AsciiDigit(*c))
        ++c;
    return c == end;
}

std::optional<TBandCategory> CategoryOfBand(std::string_view band) noexcept
{
    const std::size_t order = BandOrder(band);
    if (order >= kBands.size())
        return std::nullopt;
    return order < kFirstVhfUhf ? TBandCategory::Hf : TBandCategory::VhfUhf;
}

std::optional<TBandCategory> CategoryOfFrequency(std::string_view megahertz) noexcept
{
    // A scan asks this of every record on VHF/UHF: a plain number ("144.3", "7,1") is told
    // by its digits alone; others (an exponent, "inf") are read as a number.
    std::size_t i = 0;
    while (i < megahertz.size() && megahertz[i] == ' ')
        ++i;
    std::size_t whole = 0, digits = 0;
    for (; i < megahertz.size() && AsciiDigit(megahertz[i]); ++i, ++digits)
        whole = std::min<std::size_t>(10 * whole + static_cast<std::size_t>(megahertz[i] - '0'), 1000);
    bool fraction = false;
    if (i < megahertz.size() && (megahertz[i] == '.' || megahertz[i] == ','))
        for (++i; i < megahertz.size() && AsciiDigit(megahertz[i]); ++i, ++digits)
            fraction = fraction || megahertz[i] != '0';
    if (digits > 0 && (i == megahertz.size() || AsciiUpper(megahertz[i]) != 'E'))
        return whole == 0 && !fraction ? std::nullopt
                                       : std::optional(whole < 30 ? TBandCategory::Hf : TBandCategory::VhfUhf);
    const auto frequency = Megahertz(megahertz);
    if (!frequency || !std::isfinite(*frequency) || !(*frequency > 0))
        return std::nullopt;
    return *frequency < 30 ? TBandCategory::Hf : TBandCategory::VhfUhf;
}

std::size_t BandOrder(std::string_view band) noexcept
{
    if (band.size() > 7)
        return kBands.size();
    const std::uint64_t key = BandKey(band);
    for (std::size_t slot = SlotOf(key); kBandTable[slot].order != 0; slot = (slot + 1) % kBandSlots)
        if (kBandTable[slot].key == key)
            return kBandTable[slot].order - 1;
    return kBands.size();
}

}  // namespace quorel
