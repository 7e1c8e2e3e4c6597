#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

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

}  // namespace quorel::bench
