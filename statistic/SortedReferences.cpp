#include "statistic/SortedReferences.h"

#include "platform/Ascii.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace quorel {

namespace {

// Runs are split in two when they reach this length: long enough that the runs stay few,
// short enough that making room in one costs little.
constexpr std::size_t kLongestRun = 256;

// The bytes upper-cased, big end first, then the length: keys order as ReferenceLess
// does, and equal keys mean equal entries.
std::uint64_t SortKey(std::string_view reference) noexcept
{
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < 7; ++i)
        key = (key << 8) | (i < reference.size() ? static_cast<unsigned char>(AsciiUpper(reference[i])) : 0u);
    return (key << 8) | reference.size();
}

// Where the first of `size` ascending keys not below `key` stands.
std::size_t FirstNotBelow(const std::uint64_t* keys, std::size_t size, std::uint64_t key) noexcept
{
    return static_cast<std::size_t>(std::lower_bound(keys, keys + size, key) - keys);
}

// The same without a branch on the keys, for keys that sit in a near cache: with
// references in no order each branch of a search is a coin toss, and a wrong guess costs
// more than waiting for such a load. (Keys far in memory are better guessed at: the
// processor fetches ahead on the guess.)
std::size_t FirstNotBelowWithoutBranches(const std::uint64_t* keys, std::size_t size, std::uint64_t key) noexcept
{
    const std::uint64_t* base = keys;
    while (size > 1) {
        const std::size_t half = size / 2;
        base += static_cast<std::size_t>(base[half - 1] < key) * half;
        size -= half;
    }
    return static_cast<std::size_t>(base - keys) + static_cast<std::size_t>(size == 1 && *base < key);
}

}  // namespace

bool ReferenceLess(std::string_view a, std::string_view b) noexcept
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(AsciiUpper(a[i]));
        const auto y = static_cast<unsigned char>(AsciiUpper(b[i]));
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

std::optional<std::size_t> TSortedReferences::Insert(std::string_view reference)
{
    if (reference.size() > LongestEntry)
        throw std::length_error("a reference longer than its key");
    const std::uint64_t key = SortKey(reference);
    if (order_.empty()) {
        runs_.push_back(NewRun());
        order_.push_back(0);
        lastKeys_.push_back(0);
        counts_.push_back(0);
    }
    // The first run whose last entry is not below the new one, or else the last run.
    const std::size_t place = FirstNotBelowWithoutBranches(lastKeys_.data(), order_.size() - 1, key);
    TRun& run = runs_[order_[place]];
    const std::size_t at = FirstNotBelow(run.keys.data(), run.keys.size(), key);
    if (at < run.keys.size() && run.keys[at] == key)
        return std::nullopt;
    const auto offset = static_cast<std::uint32_t>(text_.size());
    text_.append(reference);
    run.keys.insert(run.keys.begin() + static_cast<std::ptrdiff_t>(at), key);
    run.offsets.insert(run.offsets.begin() + static_cast<std::ptrdiff_t>(at), offset);
    lastKeys_[place] = run.keys.back();
    ++size_;
    const std::size_t position = CountBefore(place) + at;
    AddToCount(place, 1);
    if (run.keys.size() >= kLongestRun)
        Split(place);
    return position;
}

std::string_view TSortedReferences::At(std::size_t position) const
{
    // Down the Fenwick tree to the run holding the position.
    std::size_t place = 0;
    for (std::size_t step = std::bit_floor(counts_.size()); step != 0; step /= 2) {
        if (place + step <= counts_.size() && static_cast<std::size_t>(counts_[place + step - 1]) <= position) {
            place += step;
            position -= static_cast<std::size_t>(counts_[place - 1]);
        }
    }
    return Text(runs_[order_[place]], position);
}

void TSortedReferences::Clear()
{
    text_.clear();
    runs_.clear();
    order_.clear();
    lastKeys_.clear();
    counts_.clear();
    size_ = 0;
}

// Room for a full run at once: growing a run step by step would copy it every time.
TSortedReferences::TRun TSortedReferences::NewRun()
{
    TRun run;
    run.keys.reserve(kLongestRun);
    run.offsets.reserve(kLongestRun);
    return run;
}

// The run at `place` gives its upper half to a new run after it.
void TSortedReferences::Split(std::size_t place)
{
    TRun& full = runs_[order_[place]];
    const auto half = static_cast<std::ptrdiff_t>(full.keys.size() / 2);
    TRun upper = NewRun();
    upper.keys.assign(full.keys.begin() + half, full.keys.end());
    upper.offsets.assign(full.offsets.begin() + half, full.offsets.end());
    full.keys.resize(static_cast<std::size_t>(half));
    full.offsets.resize(static_cast<std::size_t>(half));
    const auto after = static_cast<std::ptrdiff_t>(place) + 1;
    lastKeys_[place] = full.keys.back();
    lastKeys_.insert(lastKeys_.begin() + after, upper.keys.back());
    runs_.push_back(std::move(upper));
    order_.insert(order_.begin() + after, static_cast<std::uint32_t>(runs_.size() - 1));
    RebuildCounts();
}

// Node k of the tree (from 1) is counts_[k - 1] and sums the runs at places
// k - lowbit(k) to k - 1.
void TSortedReferences::RebuildCounts()
{
    counts_.assign(order_.size(), 0);
    for (std::size_t k = 1; k <= counts_.size(); ++k) {
        counts_[k - 1] += static_cast<std::int64_t>(runs_[order_[k - 1]].keys.size());
        if (const std::size_t parent = k + (k & (~k + 1)); parent <= counts_.size())
            counts_[parent - 1] += counts_[k - 1];
    }
}

void TSortedReferences::AddToCount(std::size_t place, std::int64_t delta)
{
    for (std::size_t k = place + 1; k <= counts_.size(); k += k & (~k + 1))
        counts_[k - 1] += delta;
}

std::size_t TSortedReferences::CountBefore(std::size_t place) const
{
    std::int64_t sum = 0;
    for (; place > 0; place &= place - 1)
        sum += counts_[place - 1];
    return static_cast<std::size_t>(sum);
}

}  // namespace quorel
