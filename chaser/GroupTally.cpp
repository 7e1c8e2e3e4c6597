#include "chaser/GroupTally.h"

#include "chaser/ReferencePlace.h"
#include "chaser/record/RecordView.h"
#include "platform/Ascii.h"
#include "statistic/SortedReferences.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <optional>
#include <tuple>

namespace quorel {

namespace {

// A reference's bytes, and its length above them: "OC-1" at the file's end is not
// "OC-1" followed by two NUL bytes.
std::uint64_t KeyOf(std::string_view reference) noexcept
{
    std::uint64_t key = 0;
    std::memcpy(&key, reference.data(), std::min<std::size_t>(reference.size(), 6));
    return key | std::uint64_t(reference.size()) << 56;
}

// A time of HHMM as HHMM00, so that it compares with HHMMSS; a time that is not digits
// as a missing one, 000000.
std::array<char, 6> FullTime(std::string_view time) noexcept
{
    std::array<char, 6> full{'0', '0', '0', '0', '0', '0'};
    if (std::all_of(time.begin(), time.end(), AsciiDigit))
        std::copy_n(time.begin(), std::min(time.size(), full.size()), full.begin());
    return full;
}

// Whether a record that confirms by `kinds` surely makes no better claim than the group's,
// from a glance and the date after its QSO_DATE tag: a worse kind, or the same kind and a
// later date (a record whose only QSO_DATE tag stands in another value has no date, and
// comes later still).
bool CannotBeatClaim(unsigned kinds, TRecordView& view, const TGroup& group)
{
    const int rank = ClaimRank(kinds);
    if (rank != group.claimRank)
        return rank > group.claimRank;
    if (group.claimDate == 0)
        return false;  // no date, or not one to compare as a number: compare the whole QSO
    if (view.Glance().qsoDateTags == 0)
        return true;
    return view.Glance().qsoDateTags == 1 && view.DateAsTagged() != 0 && view.DateAsTagged() > group.claimDate;
}

// Keeps the earlier of two years, 0 standing for none.
void Earliest(std::uint16_t& held, std::uint16_t year) noexcept
{
    if (year != 0 && (held == 0 || year < held))
        held = year;
}

// What a claim is ranked by; a date that is not YYYYMMDD orders as a missing one: last.
auto ClaimKey(unsigned kinds, std::string_view date, std::string_view time) noexcept
{
    const std::uint32_t number = DateNumber(date);
    return std::make_tuple(ClaimRank(kinds), number == 0, number, FullTime(time));
}

std::uint64_t CategoryClaimKey(const TGroup& group, unsigned categoryBit) noexcept
{
    return std::uint64_t{group.number} << 2 | categoryBit;
}

}  // namespace

bool BetterClaim(unsigned kinds, std::string_view date, std::string_view time, const TQso& held) noexcept
{
    return ClaimKey(kinds, date, time) < ClaimKey(held.confirmedBy, held.date.View(), held.time.View());
}

std::size_t TGroupTally::Slot(std::uint64_t key) const noexcept
{
    const std::size_t mask = index_.size() - 1;
    // Fibonacci hashing: the top bits of the product depend on every byte of the key.
    const int bits = std::countr_zero(index_.size());
    std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    while (index_[slot] != 0 && KeyOf(At(index_[slot] - 1).Reference()) != key)
        slot = (slot + 1) & mask;
    return slot;
}

void TGroupTally::GrowIndex()
{
    std::vector<std::uint32_t> old = std::move(index_);
    index_.assign(std::max<std::size_t>(1024, 2 * old.size()), 0);
    for (const std::uint32_t entry : old)
        if (entry != 0)
            index_[Slot(KeyOf(At(entry - 1).Reference()))] = entry;
}

std::uint32_t& TGroupTally::EntryOf(std::string_view reference, std::optional<std::size_t> wellFormedPlace)
{
    if (wellFormedPlace) {
        if (wellFormed_.empty())
            wellFormed_.assign(kReferencePlaces, 0);
        return wellFormed_[*wellFormedPlace];
    }
    if (4 * (size_ + 1) > 3 * index_.size())
        GrowIndex();
    return index_[Slot(KeyOf(reference))];
}

void TGroupTally::Clear()
{
    groups_.clear();
    claims_.clear();
    categoryClaims_.clear();
    size_ = worked_ = 0;
    read_ = directoryChecksPending_ = false;
    logStamp_ = {};
    wellFormed_.clear();
    index_.clear();
    checkList_.clear();
    checkListLeftOut_ = 0;
}

// Most records of a long log change nothing: a group worked before, no credit, a
// later date than the claim's. A glance at the text tells them, and only the others have
// their fields read (TRecordView).
void TGroupTally::RecordScanned(const TScannedRecord& record)
{
    TRecordView view(record);
    const auto place = record.continent ? ReferencePlace(record.reference, *record.continent) : std::nullopt;
    // One IOTA tag, a well-formed reference after it, and the whole record read: nothing
    // to check.
    if (record.Cut() || record.iotaTags != 1 || !place)
        CheckRecord(record, view.Fields(), nullptr, [this](const TCheckEntry& entry) { Keep(entry); });
    if (!record.continent)
        return;
    std::uint32_t& entry = EntryOf(record.reference, place);
    TGroup& group = entry == 0 ? Add(record.reference, entry) : At(entry - 1);
    ++group.qsos;
    if (group.directoryCheck != TDirectoryCheck::Nothing) {
        // Past the check list's limit an entry is only counted: none is made.
        if (const auto problem = DirectoryProblem(group, *place, view); problem && checkList_.size() == CheckListLimit)
            ++checkListLeftOut_;
        else if (problem)
            Keep(ListedEntry(record, view.Fields(), *problem));
    }
    // The year and the band are read where they can change the group: a year before its
    // own, a band where the group lacks a category's mark.
    const auto mayBeEarlier = [&](std::uint16_t held) {
        const auto year = static_cast<std::uint16_t>(view.DateAsTagged() / 10000);
        return year == 0 ? view.MayHaveDate() : held == 0 || year < held;
    };
    const auto earliest = [&](std::uint16_t& held) {
        if (mayBeEarlier(held))
            Earliest(held, view.Year());
    };
    const auto lacking = [&](TBandMark kind) { return ~group.bandMarks & BandMarkBits(kind, kAllCategories); };
    const auto mark = [&](TBandMark kind) {
        if (lacking(kind) != 0 && (lacking(kind) & BandMarkBits(kind, view.MayBeCategories())) != 0 && view.Category())
            group.bandMarks |= BandMarkBit(kind, *view.Category());
    };
    earliest(group.workedYear);
    mark(TBandMark::Worked);
    // A credit or a submission is read where it may give the group a status, a category's
    // mark or, for a credit, an earlier year.
    if (view.MayBeCredited() &&
        (!group.credited || mayBeEarlier(group.creditedYear) || lacking(TBandMark::Credited) != 0) && view.Credited()) {
        group.credited = true;
        earliest(group.creditedYear);
        mark(TBandMark::Credited);
    }
    if (view.MayBeSubmitted() && (!group.submitted || lacking(TBandMark::Submitted) != 0) && view.Submitted()) {
        group.submitted = true;
        mark(TBandMark::Submitted);
    }
    if (record.confirmedBy == 0)
        return;
    earliest(group.confirmedYear);
    mark(TBandMark::Confirmed);
    // A record that confirms the group first, or by a better kind, is its claim whatever
    // its date; others are glanced at first.
    const bool claims = !group.confirmed || ClaimRank(record.confirmedBy) < group.claimRank;
    if (!claims && CannotBeatClaim(record.confirmedBy, view, group)) {
        OfferCategoryClaim(group, record, view);
        return;
    }
    if (!group.confirmed ||
        BetterClaim(record.confirmedBy, view.Fields().qsoDate, view.Fields().timeOn, ClaimOf(group)))
        TakeClaim(group, record, view);
    else
        OfferCategoryClaim(group, record, view);
}

// The QSO is made only where it becomes a claim: it holds the log's values whole. The
// claim it replaces stays the best of its category's.
void TGroupTally::TakeClaim(TGroup& group, const TScannedRecord& record, TRecordView& view)
{
    TQso& claim = ClaimOf(group);
    const auto category = view.Category();
    const std::uint8_t categoryBit = category ? static_cast<std::uint8_t>(CategoryBit(*category)) : 0;
    // A group's first claim has no other category's beside it yet.
    if (group.confirmed) {
        if (group.claimCategory != 0 && group.claimCategory != categoryBit)
            categoryClaims_[CategoryClaimKey(group, group.claimCategory)] = claim;
        if (categoryBit != 0)
            categoryClaims_.erase(CategoryClaimKey(group, categoryBit));
    }
    claim = QsoOf(record, view.Fields());
    claim.textHash = HeldTextHash(record.text);
    group.claimRank = static_cast<std::uint8_t>(ClaimRank(claim.confirmedBy));
    group.claimDate = DateNumber(claim.date.View());
    group.claimCategory = categoryBit;
    group.confirmed = true;
}

// A record that is not the group's claim may still be the best on its category's bands,
// where that is not the claim's category; most records are told by a glance that it is.
void TGroupTally::OfferCategoryClaim(const TGroup& group, const TScannedRecord& record, TRecordView& view)
{
    if ((view.MayBeCategories() & ~unsigned{group.claimCategory}) == 0)
        return;
    const auto category = view.Category();
    if (!category || CategoryBit(*category) == group.claimCategory)
        return;
    const auto [held, added] = categoryClaims_.try_emplace(CategoryClaimKey(group, CategoryBit(*category)));
    const TRecordFields& fields = view.Fields();
    if (added || BetterClaim(record.confirmedBy, fields.qsoDate, fields.timeOn, held->second)) {
        held->second = QsoOf(record, fields);
        held->second.textHash = HeldTextHash(record.text);
    }
}

const TQso* TGroupTally::ClaimOn(const TGroup& group, TBands bands) const
{
    if (!group.Marks(bands).confirmed)
        return nullptr;
    const unsigned categoryBit = bands == TBands::Hf       ? CategoryBit(TBandCategory::Hf)
                                 : bands == TBands::VhfUhf ? CategoryBit(TBandCategory::VhfUhf)
                                                           : group.claimCategory;
    if (categoryBit == group.claimCategory)
        return &Claim(group);
    const auto held = categoryClaims_.find(CategoryClaimKey(group, categoryBit));
    return held == categoryClaims_.end() ? nullptr : &held->second;
}

TGroup& TGroupTally::Add(std::string_view reference, std::uint32_t& entry)
{
    if (size_ % kChunk == 0) {
        groups_.push_back(std::make_unique<TGroup[]>(kChunk));
        claims_.push_back(std::make_unique<TQso[]>(kChunk));
    }
    TGroup& group = At(size_);
    group = TGroup{};
    group.reference = TShortText<6>(reference);
    group.number = static_cast<std::uint32_t>(size_);
    group.directoryCheck = DirectoryCheckOf(reference);
    entry = static_cast<std::uint32_t>(++size_);
    return group;
}

TDirectoryCheck TGroupTally::DirectoryCheckOf(std::string_view reference) const noexcept
{
    if (!directory_)
        return TDirectoryCheck::Nothing;
    const auto place = ReferencePlace(reference);
    if (!place)
        return TDirectoryCheck::Nothing;  // a reference not well formed is listed as such
    const TListedGroup* listed = directory_->AtPlace(*place);
    return !listed                                    ? TDirectoryCheck::Unknown
           : listed->status == TListedStatus::Deleted ? TDirectoryCheck::Deleted
           : listed->dxcc.empty()                     ? TDirectoryCheck::Nothing
                                                      : TDirectoryCheck::Entity;
}

// As ListedProblem finds it, for a record of `group` at `place`.
std::optional<TIotaProblem> TGroupTally::DirectoryProblem(TGroup& group, std::size_t place, TRecordView& view) const
{
    switch (group.directoryCheck) {
    case TDirectoryCheck::Nothing: return std::nullopt;
    case TDirectoryCheck::Unknown: return TIotaProblem::UnknownReference;
    case TDirectoryCheck::Deleted: return TIotaProblem::DeletedGroup;
    case TDirectoryCheck::Entity: break;
    }
    // Most records name the entity already allowed, which the glance tells.
    if (const auto tagged = DxccEntity(view.DxccAsTagged()); !tagged || *tagged == group.allowedEntity)
        return std::nullopt;
    const std::string_view dxcc = view.Dxcc();
    const auto entity = DxccEntity(dxcc);
    if (!entity || *entity == group.allowedEntity)
        return std::nullopt;
    const auto problem = ListedProblem(directory_->AtPlace(place), dxcc);
    if (!problem)
        group.allowedEntity = *entity;
    return problem;
}

void TGroupTally::ScanEnded(const TQslSwitches&)
{
    if (read_)
        return;
    read_ = true;
    worked_ = size_;
    AddNotWorked();
}

void TGroupTally::UseDirectory(const TIotaDirectory* directory)
{
    directory_ = directory;
    for (std::size_t i = 0; i < size_; ++i) {
        At(i).directoryCheck = DirectoryCheckOf(At(i).Reference());
        At(i).allowedEntity = 0;
    }
    if (!read_)
        return;
    AddNotWorked();
    // What another directory found wrong no longer holds.
    std::erase_if(checkList_, [](const TCheckEntry& entry) { return IsListedProblem(entry.problem); });
    directoryChecksPending_ = directory_ != nullptr;
}

bool TGroupTally::AddDirectoryChecks(const TIotaDirectory* directory, TDirectoryChecks checks)
{
    if (!directoryChecksPending_ || directory != directory_)
        return false;
    directoryChecksPending_ = false;
    // A record's own fields come before what the directory finds, as a scan lists them.
    std::vector<TCheckEntry> merged;
    merged.reserve(checkList_.size() + checks.entries.size());
    std::merge(checkList_.begin(), checkList_.end(), checks.entries.begin(), checks.entries.end(),
               std::back_inserter(merged), [](const TCheckEntry& a, const TCheckEntry& b) { return a.line < b.line; });
    checkListLeftOut_ += checks.leftOut;
    if (merged.size() > CheckListLimit) {
        checkListLeftOut_ += merged.size() - CheckListLimit;
        merged.resize(CheckListLimit);
    }
    checkList_ = std::move(merged);
    return true;
}

// The groups not worked follow the log's, so that dropping them leaves the log's as the
// scan left them.
void TGroupTally::AddNotWorked()
{
    for (std::size_t i = worked_; i < size_; ++i)
        EntryOf(At(i).Reference(), ReferencePlace(At(i).Reference())) = 0;
    size_ = worked_;
    if (!directory_)
        return;
    for (const TListedGroup& listed : directory_->Groups()) {
        if (listed.status == TListedStatus::Deleted)
            continue;
        std::uint32_t& entry = EntryOf(listed.Reference(), ReferencePlace(listed.Reference()));
        if (entry == 0)
            Add(listed.Reference(), entry);
    }
}

void TGroupTally::Keep(const TCheckEntry& entry)
{
    if (checkList_.size() == CheckListLimit)
        ++checkListLeftOut_;
    else
        checkList_.push_back(entry);
}

std::vector<const TGroup*> TGroupTally::Sorted() const
{
    std::vector<const TGroup*> sorted;
    sorted.reserve(size_);
    for (std::size_t i = 0; i < size_; ++i)
        sorted.push_back(&At(i));
    std::sort(sorted.begin(), sorted.end(),
              [](const TGroup* a, const TGroup* b) { return ReferenceLess(a->Reference(), b->Reference()); });
    return sorted;
}

const TGroup* TGroupTally::Find(std::string_view reference) const
{
    std::uint32_t entry = 0;
    if (const auto place = ReferencePlace(reference))
        entry = wellFormed_.empty() ? 0 : wellFormed_[*place];
    else if (reference.size() <= 6 && !index_.empty())
        entry = index_[Slot(KeyOf(reference))];
    return entry == 0 ? nullptr : &At(entry - 1);
}

TGroupCounts TGroupTally::Counts(TContinent continent, TBands bands) const
{
    TGroupCounts counts;
    for (std::size_t i = 0; i < size_; ++i) {
        const TGroup& group = At(i);
        if (group.Continent() != continent)
            continue;
        counts.worked += HasFigure(group, TGroupFigure::Worked, bands);
        counts.notWorked += HasFigure(group, TGroupFigure::NotWorked, bands);
        counts.confirmed += HasFigure(group, TGroupFigure::Confirmed, bands);
        counts.credited += HasFigure(group, TGroupFigure::Credited, bands);
        counts.submitted += HasFigure(group, TGroupFigure::Submitted, bands);
        counts.needed += HasFigure(group, TGroupFigure::Needed, bands);
    }
    return counts;
}

TGroupCounts TGroupTally::Total(TBands bands) const
{
    TGroupCounts total;
    for (const TContinent c : AllContinents) {
        const TGroupCounts counts = Counts(c, bands);
        total.worked += counts.worked;
        total.confirmed += counts.confirmed;
        total.credited += counts.credited;
        total.submitted += counts.submitted;
        total.needed += counts.needed;
        total.notWorked += counts.notWorked;
    }
    return total;
}

}  // namespace quorel
