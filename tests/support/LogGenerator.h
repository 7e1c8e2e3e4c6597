#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorel::bench {

enum class TLayout {
    RecordPerLine,  // as Windows loggers write: one QSO per line
    FieldPerLine,   // as LoTW downloads come: one field per line
};

enum class TEnding { CrLf, Lf, Cr };

struct TLogShape {
    TLayout layout = TLayout::RecordPerLine;
    TEnding ending = TEnding::CrLf;
    std::size_t qsos = 10000;
    std::uint32_t seed = 1;
};

// A log of realistic 200-600 byte records, the same bytes for the same shape on every
// machine. About a fifth of the QSOs carry an IOTA reference, most are confirmed.
void WriteLog(const std::filesystem::path& file, const TLogShape& shape);

// "record-crlf-10000" and the like, for file and benchmark names.
std::string ShapeName(const TLogShape& shape);

// The DXCC entities an invented group (a well-formed reference) lies in: one, or for every
// fourth group two, as real groups mostly have. A generated log's QSOs with a group name
// one of them.
std::vector<unsigned> GroupEntities(std::string_view reference);

// An invented IOTA directory as JSON, in the shape of the programme's list (nested
// sub-groups and islands, keys the program reads past): `groups` groups, the continents
// in turn, each with GroupEntities; a generated log names 1,260 groups.
std::string InventedDirectory(std::size_t groups);

}  // namespace quorel::bench
