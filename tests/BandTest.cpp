/*
 * Checks how text from a log is told as a band: a frequency in MHz to a band's name, and a
 * frequency or a band's name to HF, VHF/UHF or no category. Two quick checks run beside the full
 * ones and must not answer true for a VHF/UHF value, though the one for frequencies may answer
 * false for an HF one.
 */
#include "chaser/record/Band.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorel {
namespace {

TEST(Band, FrequenciesFallInTheirBands)
{
    // An empty name stands for no band: 14.5 lies outside the bands, abc and the empty text are no
    // numbers. A decimal comma counts as a point and a leading blank is skipped.
    const std::pair<std::string, std::string> cases[] = {
        {"14.074", "20m"},   {"14,074", "20m"},  {" 7.0", "40m"}, {"1.8", "160m"}, {"50.313", "6m"}, {"432.1", "70cm"},
        {"0.1375", "2190m"}, {"10489.5", "3cm"}, {"14.5", ""},    {"abc", ""},     {"", ""},
    };
    for (const auto& [megahertz, band] : cases)
        EXPECT_EQ(BandOfFrequency(megahertz), band) << megahertz;
}

// FREQ is a number in MHz; a plain one is told by its digits, others read as a number.
TEST(Band, TellsTheCategoryOfABandOrAFrequency)
{
    const std::optional<TBandCategory> hf = TBandCategory::Hf, vhf = TBandCategory::VhfUhf, none;
    // 30 MHz is the edge: 29.9999 is still HF, 30 is not. An exponent counts, so 1e2 is 100 and
    // 2.9E1 is 29. Text after the number is dropped: 14.074.5 has the category of 14.074, and 50
    // MHz that of 50.
    for (const auto& [text, category] :
         std::vector<std::pair<std::string, std::optional<TBandCategory>>>{{"14.074", hf},
                                                                           {"7,1", hf},
                                                                           {"  144.3", vhf},
                                                                           {"30", vhf},
                                                                           {"29.9999", hf},
                                                                           {".5", hf},
                                                                           {"0.0", none},
                                                                           {"0", none},
                                                                           {"1e2", vhf},
                                                                           {"2.9E1", hf},
                                                                           {"inf", none},
                                                                           {"-14", none},
                                                                           {"abc", none},
                                                                           {"", none},
                                                                           {"14.074.5", hf},
                                                                           {"50 MHz", vhf},
                                                                           {"00000000000000000000000000000007", hf}}) {
        EXPECT_EQ(CategoryOfFrequency(text), category) << text;
        // The quick answer of the scan never hides a VHF/UHF frequency.
        EXPECT_TRUE(!SurelyHfOrNoFrequency(text) || category != vhf) << text;
    }
    // Without these, a quick check that answered false to everything would pass the loop above.
    for (const std::string_view usual : {"14.074", "7,1", "29.9999", " 3.5", "0", "28"})
        EXPECT_TRUE(SurelyHfOrNoFrequency(usual)) << usual;
    // False only means that the full answer is needed: .5 and 2.9E1 are HF and still get it.
    for (const std::string_view other : {"30", "144.3", "2.9E1", "", ".5", "14.074.5", "50 MHz", "-14"})
        EXPECT_FALSE(SurelyHfOrNoFrequency(other)) << other;
    EXPECT_TRUE(SurelyHfOrNoBand("160M"));
    EXPECT_TRUE(SurelyHfOrNoBand("11m"));  // no band at all
    EXPECT_FALSE(SurelyHfOrNoBand("2m"));
    EXPECT_FALSE(SurelyHfOrNoBand("70cm"));
    EXPECT_EQ(CategoryOfBand("70CM"), vhf);
    EXPECT_EQ(CategoryOfBand("10m"), hf);
    EXPECT_EQ(CategoryOfBand("11m"), none);
}

}  // namespace
}  // namespace quorel
