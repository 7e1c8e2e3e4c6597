/*
 * Builds invented ADIF logs and a matching IOTA directory from a seed and a few tables. WriteLog
 * makes one TRandom from the shape's seed and hands it to Record for each QSO, then joins the
 * fields with the shape's separators and line ends. Log and directory agree because both ask
 * GroupEntities which entities a reference lies in, and that depends on the reference alone. Every
 * draw moves the one random state on, so adding, dropping or moving a draw in Record changes the
 * rest of the log.
 */
#include "tests/support/LogGenerator.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <vector>

namespace quorel::bench {

namespace {

// A small generator of our own: std::uniform_int_distribution differs between standard
// libraries, and the logs must not.
class TRandom {
public:
    // A xorshift state of zero would stay zero for good; the added 1 gives seed 0 the state 1.
    explicit TRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t Next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    // Gives 0 to n - 1; n must not be zero, as it is the divisor.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
    // Chance(20) holds for the draws 0 to 19 out of 0 to 99.
    bool Chance(unsigned percent) { return Below(100) < percent; }

private:
    std::uint64_t state_;
};

constexpr std::array<std::string_view, 7> kContinents{"AF", "AN", "AS", "EU", "NA", "OC", "SA"};
constexpr std::array<std::string_view, 8> kBands{"160M", "80M", "40M", "30M", "20M", "17M", "15M", "10M"};
constexpr std::array<std::string_view, 5> kModes{"CW", "SSB", "FT8", "RTTY", "FT4"};
constexpr std::array<std::string_view, 6> kNames{"John", "Maria", "Kenji", "Olaf", "Ana", "Pierre"};
constexpr std::string_view kWords =
    "Tnx fer nice QSO in the pileup from the island expedition with good signals and 73 de station ";

std::string_view Ending(TEnding e)
{
    switch (e) {
    case TEnding::CrLf: return "\r\n";
    case TEnding::Lf: return "\n";
    case TEnding::Cr: return "\r";
    }
    return "\r\n";
}

// The length counts the bytes of the value: CALL with K1AB becomes <CALL:4>K1AB.
std::string FieldText(std::string_view name, std::string_view value)
{
    return "<" + std::string(name) + ":" + std::to_string(value.size()) + ">" + std::string(value);
}

void Field(std::vector<std::string>& fields, std::string_view name, std::string_view value)
{
    fields.push_back(FieldText(name, value));
}

std::string Digits(TRandom& r, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>('0' + r.Below(10));
    return s;
}

std::vector<std::string> Record(TRandom& r, std::size_t index)
{
    std::vector<std::string> f;
    const std::string call = std::string(1, static_cast<char>('A' + r.Below(26))) + Digits(r, 1) +
                             std::string(1, static_cast<char>('A' + r.Below(26))) +
                             std::string(1, static_cast<char>('A' + r.Below(26)));
    Field(f, "CALL", call);
    // Months run from 01 to 09 and days from 10 to 19, so each date exists without a calendar
    // check, as 20230514 does.
    Field(f, "QSO_DATE", "20" + Digits(r, 2) + "0" + std::to_string(1 + r.Below(9)) + "1" + Digits(r, 1));
    Field(f, "TIME_ON", Digits(r, 6));
    Field(f, "BAND", kBands[r.Below(kBands.size())]);
    Field(f, "MODE", kModes[r.Below(kModes.size())]);
    // Drawn apart from BAND, so the frequency need not lie in the band the record names.
    Field(f, "FREQ", std::to_string(1 + r.Below(29)) + "." + Digits(r, 4));
    Field(f, "RST_SENT", "599");
    Field(f, "RST_RCVD", "5" + Digits(r, 1) + "9");
    Field(f, "NAME", kNames[r.Below(kNames.size())]);
    Field(f, "GRIDSQUARE",
          std::string(1, static_cast<char>('A' + r.Below(18))) + std::string(1, static_cast<char>('A' + r.Below(18))) +
              Digits(r, 2));
    // The place of DXCC is kept because its value may have to be replaced once a group is drawn
    // further down.
    const std::size_t dxccAt = f.size();
    const std::size_t entity = 1 + r.Below(500);
    Field(f, "DXCC", std::to_string(entity));
    Field(f, "CQZ", std::to_string(1 + r.Below(40)));
    Field(f, "ITUZ", std::to_string(1 + r.Below(90)));
    Field(f, "CONT", kContinents[r.Below(kContinents.size())]);
    if (r.Chance(20)) {
        const auto code = kContinents[r.Below(kContinents.size())];
        // Adding 1000 and dropping the first digit pads with zeros: a draw of 4 gives 1005 and
        // then "005". Numbers end at 180, which with seven continents makes 1,260 references.
        const std::string number = std::to_string(1000 + 1 + r.Below(180)).substr(1);
        const std::string reference = std::string(code) + "-" + number;
        Field(f, "IOTA", reference);
        const std::vector<unsigned> entities = GroupEntities(reference);
        // The station was on the group, in one of its entities.
        f[dxccAt] = FieldText("DXCC", std::to_string(entities[entity % entities.size()]));
    }
    Field(f, "QSL_SENT", r.Chance(60) ? "Y" : "N");
    Field(f, "QSL_RCVD", r.Chance(30) ? "Y" : "N");
    Field(f, "LOTW_QSL_SENT", "Y");
    Field(f, "LOTW_QSL_RCVD", r.Chance(50) ? "Y" : "N");
    Field(f, "EQSL_QSL_RCVD", r.Chance(40) ? "Y" : "N");
    // Comments bring the records to 200-600 bytes, as real logs have them.
    const std::size_t comment = 20 + r.Below(330);
    std::string text;
    while (text.size() < comment)
        text += kWords;
    // Whole copies of the words are appended until there is enough, then cut to the drawn length
    // of 20 to 349 bytes.
    text.resize(comment);
    Field(f, "COMMENT", text);
    Field(f, "APP_BENCH_SERIAL", std::to_string(index));
    return f;
}

}  // namespace

std::vector<unsigned> GroupEntities(std::string_view reference)
{
    // The hash is used like a number with mixed digits: its remainder by 500 picks the first
    // entity, the next digit by 4 decides on a second, and what is left after 2000 picks that one.
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a: the same on every machine
    for (const char c : reference)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    const auto first = static_cast<unsigned>(1 + hash % 500);
    if (hash / 500 % 4 != 0)
        return {first};
    // The second entity lies 2 to 499 steps on from the first in a ring of 500, so the two never
    // coincide. From 500 with a remainder of 0 it is 1 + 501 % 500 = 2.
    return {first, static_cast<unsigned>(1 + (first + 1 + hash / 2000 % 498) % 500)};
}

std::string InventedDirectory(std::size_t groups)
{
    std::string json = "[";
    for (std::size_t i = 0; i < groups; ++i) {
        // Two letters, a hyphen, three digits and the closing zero take 7 of the 8 bytes; the
        // remainder by 999 keeps the number to three digits.
        char reference[8];
        std::snprintf(reference, sizeof reference, "%.2s-%03zu", kContinents[i % kContinents.size()].data(),
                      1 + i / kContinents.size() % 999);
        // Several entities share one JSON string, parted by commas, as in "12,345".
        std::string entities;
        for (const unsigned entity : GroupEntities(reference))
            entities += (entities.empty() ? "" : ",") + std::to_string(entity);
        json += std::string(i > 0 ? "," : "") + "{\"refno\":\"" + reference + "\",\"name\":\"Invented Group " +
                std::to_string(i) + " and Its Outlying Rocks\",\"dxcc_num\":\"" + entities +
                "\",\"grp_region\":\"Nowhere\",\"pc_credited\":\"" + std::to_string(i % 100) +
                ".5\",\"whitelist\":\"0\",\"comment\":\"\",\"subgroups\":[{\"name\":\"Rock\",\"islands\":"
                "[{\"name\":\"Rock A\"},{\"name\":\"Rock B\"}]}]}";
    }
    return json + "]";
}

// The seed is not part of the name, so shapes that differ in nothing else share one.
std::string ShapeName(const TLogShape& shape)
{
    const char* layout = shape.layout == TLayout::RecordPerLine ? "record" : "field";
    const char* ending = shape.ending == TEnding::CrLf ? "crlf" : shape.ending == TEnding::Lf ? "lf" : "cr";
    return std::string(layout) + "-" + ending + "-" + std::to_string(shape.qsos);
}

void WriteLog(const std::filesystem::path& file, const TLogShape& shape)
{
    // Binary mode keeps the chosen line ends as they are; text mode on Windows would turn each \n
    // into \r\n.
    std::ofstream out(file, std::ios::binary);
    const std::string_view eol = Ending(shape.ending);
    std::string chunk;
    chunk += "Generated log for benchmarks";
    chunk += eol;
    // The lengths 5 and 6 are written by hand and must follow any change of the two values.
    chunk += "<ADIF_VER:5>3.1.4 <PROGRAMID:6>QUOREL";
    chunk += eol;
    chunk += "<EOH>";
    chunk += eol;
    TRandom random(shape.seed);
    for (std::size_t i = 0; i < shape.qsos; ++i) {
        for (const std::string& field : Record(random, i)) {
            chunk += field;
            chunk += shape.layout == TLayout::FieldPerLine ? eol : std::string_view(" ");
        }
        chunk += "<EOR>";
        chunk += eol;
        if (shape.layout == TLayout::FieldPerLine)
            chunk += eol;  // LoTW leaves an empty line after each record
        // Writing out at about 1 MiB bounds the memory for large logs; the write after the loop
        // takes the remainder.
        if (chunk.size() > (1u << 20)) {
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            chunk.clear();
        }
    }
    out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
}

}  // namespace quorel::bench
