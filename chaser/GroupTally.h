#pragma once

#include "chaser/CheckList.h"
#include "chaser/ShortText.h"
#include "chaser/directory/Directory.h"
#include "chaser/directory/DirectoryChecks.h"
#include "chaser/record/Band.h"
#include "chaser/record/Qso.h"
#include "statistic/Continent.h"
#include "statistic/RecordSink.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorel {

class TRecordView;

// In the order a chaser ranks them; a group not worked is one of the user's directory.
enum class TGroupStatus { Credited, Submitted, Confirmed, Needed, NotWorked };

// What a directory finds of a group at once, and what it checks of each of its records.
enum class TDirectoryCheck : std::uint8_t {
    Nothing,  // no directory, or a listed group whose entities it does not give
    Unknown,  // a well-formed reference it does not list
    Deleted,
    Entity,  // the record's DXCC entity
};

// The bands a group's figures are counted on: all, or one of the award's categories.
enum class TBands : std::uint8_t { All, Hf, VhfUhf };
inline constexpr std::array<TBands, 3> BandChoices{TBands::All, TBands::Hf, TBands::VhfUhf};

constexpr std::string_view BandsName(TBands bands) noexcept
{
    return bands == TBands::Hf ? "HF" : bands == TBands::VhfUhf ? "VHF/UHF" : "All bands";
}
constexpr std::string_view BandsCsvName(TBands bands) noexcept
{
    return bands == TBands::Hf ? "hf" : bands == TBands::VhfUhf ? "vhf_uhf" : "all";
}

// What QSOs on one category's bands gave a group, as bits of TGroup::bandMarks.
enum class TBandMark : std::uint8_t { Worked, Confirmed, Credited, Submitted };

// The bits of one kind of mark for a set of categories (CategoryBit).
constexpr std::uint8_t BandMarkBits(TBandMark mark, unsigned categories) noexcept
{
    return static_cast<std::uint8_t>(categories << 2 * static_cast<unsigned>(mark));
}
constexpr std::uint8_t BandMarkBit(TBandMark mark, TBandCategory category) noexcept
{
    return BandMarkBits(mark, CategoryBit(category));
}

// What a group has on some bands.
struct TGroupMarks {
    bool worked = false, confirmed = false, credited = false, submitted = false;
};

// An IOTA group as the log has it, or one of the directory that the log has no QSO with. Every record of the group
// reads or changes this small record; its claim, which few records change, is kept apart (TGroupTally::Claim), so that
// a long log's records touch little memory.
struct TGroup {
    TShortText<6> reference;  // shorter where the file ended within it
    bool confirmed = false;   // by the statistic's rule and switches
    bool credited = false;    // a record's CREDIT_GRANTED names IOTA
    bool submitted = false;   // a record's CREDIT_SUBMITTED names IOTA
    std::uint32_t qsos = 0;   // records with its reference, confirmed or not
    // Of the claim, what a record is compared with: the rank of its best kind (card 0,
    // LoTW 1, eQSL 2) and its QSO_DATE as DateNumber gives it.
    std::uint8_t claimRank = 0;
    // What the directory in use checks of its records, found once for the group, and the
    // DXCC entity of its records the directory last allowed: the scan looks no further
    // for most records.
    TDirectoryCheck directoryCheck = TDirectoryCheck::Nothing;
    std::uint16_t allowedEntity = 0;
    std::uint32_t claimDate = 0;
    std::uint32_t number = 0;  // in the order the groups were found
    // Per category of bands, what its QSOs gave (BandMarkBit); a QSO whose band is not
    // known counts on all bands only.
    std::uint8_t bandMarks = 0;
    // The category of the claim's band (CategoryBit), 0 where it is not known: the claim
    // is that category's too, and only another category's is kept apart.
    std::uint8_t claimCategory = 0;
    // The year of the earliest QSO that gave the group each status, 0 while no QSO that
    // gave it has a date.
    std::uint16_t workedYear = 0, confirmedYear = 0, creditedYear = 0;

    std::string_view Reference() const noexcept { return reference.View(); }
    // A group is made for a reference that begins with a continent's code.
    TContinent Continent() const noexcept { return *ContinentFromCode(Reference().substr(0, 2)); }
    TGroupMarks Marks(TBands bands = TBands::All) const noexcept
    {
        if (bands == TBands::All)
            return {qsos > 0, confirmed, credited, submitted};
        const auto category = bands == TBands::Hf ? TBandCategory::Hf : TBandCategory::VhfUhf;
        const auto has = [&](TBandMark mark) { return (bandMarks & BandMarkBit(mark, category)) != 0; };
        return {has(TBandMark::Worked), has(TBandMark::Confirmed), has(TBandMark::Credited), has(TBandMark::Submitted)};
    }
    // On a category's bands a group not worked there may be one of the log's.
    TGroupStatus Status(TBands bands = TBands::All) const noexcept
    {
        const TGroupMarks marks = Marks(bands);
        return marks.credited    ? TGroupStatus::Credited
               : marks.submitted ? TGroupStatus::Submitted
               : marks.confirmed ? TGroupStatus::Confirmed
               : marks.worked    ? TGroupStatus::Needed
                                 : TGroupStatus::NotWorked;
    }
};

// What is counted of groups: those worked, and of them those confirmed, those credited,
// those submitted for the award and not yet credited, and those none of these (a QSL is
// needed); with a directory, also its groups not worked. A credited or submitted group
// may be confirmed as well.
enum class TGroupFigure { Worked, Confirmed, Credited, Submitted, Needed, NotWorked };
inline constexpr std::array<TGroupFigure, 6> AllGroupFigures{TGroupFigure::Worked,   TGroupFigure::Confirmed,
                                                             TGroupFigure::Credited, TGroupFigure::Submitted,
                                                             TGroupFigure::Needed,   TGroupFigure::NotWorked};

inline bool HasFigure(const TGroup& group, TGroupFigure figure, TBands bands = TBands::All) noexcept
{
    const TGroupMarks marks = group.Marks(bands);
    switch (figure) {
    case TGroupFigure::Confirmed: return marks.confirmed;
    case TGroupFigure::Credited: return marks.credited;
    case TGroupFigure::Submitted: return group.Status(bands) == TGroupStatus::Submitted;
    case TGroupFigure::Needed: return group.Status(bands) == TGroupStatus::Needed;
    case TGroupFigure::NotWorked: return !marks.worked;
    case TGroupFigure::Worked: break;
    }
    return marks.worked;
}

// The figures of a continent's groups, or of all.
struct TGroupCounts {
    std::size_t worked = 0, confirmed = 0, credited = 0, submitted = 0, needed = 0, notWorked = 0;

    std::size_t Of(TGroupFigure figure) const noexcept
    {
        switch (figure) {
        case TGroupFigure::Confirmed: return confirmed;
        case TGroupFigure::Credited: return credited;
        case TGroupFigure::Submitted: return submitted;
        case TGroupFigure::Needed: return needed;
        case TGroupFigure::NotWorked: return notWorked;
        case TGroupFigure::Worked: break;
        }
        return worked;
    }
};

// The chaser's figures, filled by a scan: per group what was worked, confirmed and
// credited, and the QSO to claim; and the IOTA fields to check. Memory follows the number
// of groups: the check list keeps its first CheckListLimit entries and counts the rest.
//
// With the user's directory, its groups that the log has no QSO with follow the log's
// once the log is read, and the check list also holds what the directory finds wrong
// with the log's references (as the directory was when the scan read them).
class TGroupTally final : public TRecordSink {
public:
    static constexpr std::size_t CheckListLimit = 10000;

    void Clear();
    void LogOpened(const TFileStamp& stamp) override { logStamp_ = stamp; }
    void RecordScanned(const TScannedRecord& record) override;
    // Adds the directory's groups not worked.
    void ScanEnded(const TQslSwitches& switches) override;

    // The directory to name and check groups by, or none; it must outlive its use. Once a
    // log has been read, its groups not worked are made anew at once.
    void UseDirectory(const TIotaDirectory* directory);
    const TIotaDirectory* Directory() const noexcept { return directory_; }
    // The check list lacks what the directory in use finds wrong: it came after the log
    // was read, and the records must be read again for it (ReadDirectoryChecks).
    bool DirectoryChecksPending() const noexcept { return directoryChecksPending_; }
    // Adds to the check list what `directory` found wrong with the log's records, read
    // again, in the order of the file. False, and nothing added, when that is no longer
    // the directory in use or its checks are no longer pending.
    bool AddDirectoryChecks(const TIotaDirectory* directory, TDirectoryChecks checks);

    // The groups, those not worked included.
    std::size_t Size() const noexcept { return size_; }
    // The groups in the order of their references.
    std::vector<const TGroup*> Sorted() const;
    // A group by its number: the log's groups in the order they were found, then those
    // not worked. For figures that need no order.
    const TGroup& Group(std::size_t number) const { return At(number); }
    // The group of an upper-case reference, or null.
    const TGroup* Find(std::string_view reference) const;
    // The QSO to submit for a confirmed group.
    const TQso& Claim(const TGroup& group) const { return claims_[group.number / kChunk][group.number % kChunk]; }
    // The QSO to submit for the group on those bands, or null where none confirms it there.
    const TQso* ClaimOn(const TGroup& group, TBands bands) const;
    // The log as its scan found it: the claims' places in the file hold while it is so.
    const TFileStamp& LogStamp() const noexcept { return logStamp_; }
    TGroupCounts Counts(TContinent continent, TBands bands = TBands::All) const;
    TGroupCounts Total(TBands bands = TBands::All) const;

    const std::vector<TCheckEntry>& CheckList() const noexcept { return checkList_; }
    // Entries past CheckListLimit, not kept.
    std::size_t CheckListLeftOut() const noexcept { return checkListLeftOut_; }

private:
    void Keep(const TCheckEntry& entry);
    TGroup& Add(std::string_view reference, std::uint32_t& entry);
    TDirectoryCheck DirectoryCheckOf(std::string_view reference) const noexcept;
    std::optional<TIotaProblem> DirectoryProblem(TGroup& group, std::size_t place, TRecordView& view) const;
    void TakeClaim(TGroup& group, const TScannedRecord& record, TRecordView& view);
    void OfferCategoryClaim(const TGroup& group, const TScannedRecord& record, TRecordView& view);
    void AddNotWorked();

    TGroup& At(std::size_t index) { return groups_[index / kChunk][index % kChunk]; }
    const TGroup& At(std::size_t index) const { return groups_[index / kChunk][index % kChunk]; }
    TQso& ClaimOf(const TGroup& group) { return claims_[group.number / kChunk][group.number % kChunk]; }
    // Where the number (plus 1) of a reference's group is kept, 0 while it has none: by
    // its place among the well-formed references, when it is one.
    std::uint32_t& EntryOf(std::string_view reference, std::optional<std::size_t> wellFormedPlace);
    // The place in the index where the group of `key` is, or where it would go.
    std::size_t Slot(std::uint64_t key) const noexcept;
    void GrowIndex();

    // The groups and their claims, in chunks that never move: growing costs no copy of
    // them all, nor twice their memory for a moment.
    static constexpr std::size_t kChunk = 4096;
    std::vector<std::unique_ptr<TGroup[]>> groups_;
    std::vector<std::unique_ptr<TQso[]>> claims_;
    // The claims on a category of bands that are not the group's claim, by CategoryClaimKey:
    // few groups have QSOs confirmed on both categories.
    std::unordered_map<std::uint64_t, TQso> categoryClaims_;
    std::size_t size_ = 0;
    std::size_t worked_ = 0;  // the groups of the log, before those not worked
    bool read_ = false;       // a log has been read whole
    TFileStamp logStamp_;
    bool directoryChecksPending_ = false;
    const TIotaDirectory* directory_ = nullptr;
    // The groups of well-formed references (XX-DDD) by continent and number, looked up
    // without a search: a real log has only those. Others, from logs of junk, are found
    // in an open hash, kept at most three quarters full. Both hold a group's number plus 1.
    std::vector<std::uint32_t> wellFormed_;
    std::vector<std::uint32_t> index_;
    std::vector<TCheckEntry> checkList_;
    std::size_t checkListLeftOut_ = 0;
};

// Whether a QSO confirmed by `kinds`, of that QSO_DATE and TIME_ON, makes a better claim
// than `held`: a card before LoTW before eQSL, then the earlier QSO_DATE and TIME_ON (a
// QSO without a date comes last).
bool BetterClaim(unsigned kinds, std::string_view date, std::string_view time, const TQso& held) noexcept;

}  // namespace quorel
