#pragma once

#include "chaser/ShortText.h"
#include "platform/Exception.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

enum class TListedStatus : std::uint8_t { Current, Provisional, Deleted };

// A group as the user's IOTA directory lists it.
struct TListedGroup {
    TShortText<6> reference;  // well-formed, upper case
    std::string name;         // UTF-8, control characters as "?"
    // The DXCC entities the group lies in, ascending; none where the list gives none.
    std::vector<std::uint16_t> dxcc;
    TListedStatus status = TListedStatus::Current;
    // The share of chasers credited with the group, as the list writes it ("12.5"), and
    // as a number to sort by; empty where the list gives none.
    TShortText<7> creditedPercent;
    double creditedValue = 0;

    std::string_view Reference() const noexcept { return reference.View(); }
};

// The forms of directory the program reads.
enum class TDirectoryForm { Json, Table, Csv };

// A list of IOTA groups the user has: their names, the entities they lie in, which were
// deleted, how rare they are. Nothing of such a list ships with the program: it reads the
// file the user chose, and says which.
class TIotaDirectory {
public:
    // Adds a group of a well-formed reference. A reference listed again keeps its first
    // name and status and gains the later entry's entities (a table lists a group once
    // per prefix).
    void Add(TListedGroup group);
    // Puts the groups in the references' order, once all are added.
    void Finish();

    // The group of an upper-case reference, or null.
    const TListedGroup* Find(std::string_view reference) const noexcept;
    // The group at a reference's place (ReferencePlace), or null.
    const TListedGroup* AtPlace(std::size_t place) const noexcept
    {
        return places_.empty() || places_[place] == 0 ? nullptr : &groups_[places_[place] - 1u];
    }
    // Every group, in the references' order.
    std::span<const TListedGroup> Groups() const noexcept { return groups_; }
    std::size_t Size() const noexcept { return groups_.size(); }
    bool GivesCreditedPercent() const noexcept { return givesCreditedPercent_; }

    // Where the list comes from, for the user: its file, its form and its date.
    std::string file;
    TDirectoryForm form = TDirectoryForm::Json;
    std::string date;  // YYYY-MM-DD the file was last written; empty where unknown
    // Entries (lines, rows, objects) read past for want of a well-formed reference.
    std::size_t passedOver = 0;

private:
    std::vector<TListedGroup> groups_;   // in the references' order once finished
    std::vector<std::uint16_t> places_;  // by reference place: the group's index plus 1
    bool givesCreditedPercent_ = false;
};

// A directory that cannot be read or is none; what() names its file and why.
class EDirectoryError : public Exception {
public:
    using Exception::Exception;
};

// Reads a directory from its bytes, recognising its form by what they hold: the
// programme's groups list as JSON, a table of REF|name|prefix|pattern lines, or a CSV
// whose header names at least reference and name. Throws EDirectoryError, naming `file`,
// for bytes that are none of these or hold no group.
TIotaDirectory ParseDirectory(std::string_view bytes, const std::string& file);

// Reads the directory in `file` (the program's 8-bit form of a path). Throws
// EDirectoryError when it cannot be read, is larger than kDirectoryLimit, or is no
// directory.
TIotaDirectory ReadDirectory(const std::string& file);

// The programme's fullest list is about 1.3 MB: a file many times that is no list of groups.
inline constexpr std::size_t kDirectoryLimit = 64u << 20;

}  // namespace quorel
