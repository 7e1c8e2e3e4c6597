#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorel {

// Distinct byte strings in ascending order (ReferenceLess), each to be found by value
// or by position. Adding one takes a search and a move of at most a few kilobytes
// however many are held: a log of junk with a million distinct references fills it as
// fast as a real one.
//
// The entries sit in short sorted runs, one after another; a Fenwick tree over the
// runs' lengths turns a run and a place in it into a position, and back.
class TSortedReferences {
public:
    // The longest entry: its key holds it whole. An IOTA reference has six bytes.
    static constexpr std::size_t LongestEntry = 7;

    // The position it now stands at; nothing, and no change, when an equal entry is held.
    // Throws std::length_error for an entry longer than LongestEntry.
    std::optional<std::size_t> Insert(std::string_view reference);
    std::size_t Size() const noexcept { return size_; }
    // The entry at a position below Size().
    std::string_view At(std::size_t position) const;
    void Clear();

    // Calls `visit` with each entry in order.
    template <class Visit>
    void ForEach(Visit&& visit) const
    {
        for (const std::uint32_t run : order_)
            for (std::size_t i = 0; i < runs_[run].keys.size(); ++i)
                visit(Text(runs_[run], i));
    }

private:
    // Keys and where the entries' bytes begin in text_, apart, so that a search reads only
    // keys. A key ends in its entry's length.
    struct TRun {
        std::vector<std::uint64_t> keys;  // see SortKey: ordered as the entries
        std::vector<std::uint32_t> offsets;
    };

    std::string_view Text(const TRun& run, std::size_t i) const
    {
        return std::string_view(text_).substr(run.offsets[i], run.keys[i] & 0xFF);
    }
    static TRun NewRun();
    void Split(std::size_t place);
    void RebuildCounts();
    void AddToCount(std::size_t place, std::int64_t delta);
    std::size_t CountBefore(std::size_t place) const;

    std::string text_;                     // every entry's bytes, one after another
    std::vector<TRun> runs_;               // in the order they were made
    std::vector<std::uint32_t> order_;     // the runs in ascending order
    std::vector<std::uint64_t> lastKeys_;  // of each run, by place in order_: most searches end here
    std::vector<std::int64_t> counts_;     // Fenwick tree of the runs' lengths, by place in order_
    std::size_t size_ = 0;
};

// Orders byte strings as the tally does: by their ASCII upper-case bytes, unsigned.
bool ReferenceLess(std::string_view a, std::string_view b) noexcept;

}  // namespace quorel
