#pragma once

#include "chaser/GroupTally.h"
#include "statistic/IotaTally.h"
#include "statistic/QslSwitches.h"
#include "statistic/RecordSink.h"

#include <memory>
#include <string>
#include <vector>

namespace quorel {

// Told when the Start command's scan begins and when what it gathered is complete.
class TScanObserver {
public:
    virtual void ScanBegun() = 0;
    virtual void ScanEnded() = 0;

protected:
    ~TScanObserver() = default;
};

// What a scan gathers, in the one place every window shows it from: the statistic's
// tally, the chaser's group figures, and the log and switches they come from. The scan
// feeds it as its record sink.
class TScanResults final : public TRecordSink {
public:
    TIotaTally& Tally() noexcept { return tally_; }
    const TIotaTally& Tally() const noexcept { return tally_; }
    const TGroupTally& Groups() const noexcept { return groups_; }
    // The user's IOTA directory, or null. Chosen while no scan runs: the groups not worked
    // follow it at once; the log's references are checked against it by reading the log
    // again (ReadDirectoryChecks, with the shared directory so that it outlives a reading
    // under way when another is chosen), or at the next scan.
    const TIotaDirectory* Directory() const noexcept { return directory_.get(); }
    std::shared_ptr<const TIotaDirectory> SharedDirectory() const noexcept { return directory_; }
    void UseDirectory(std::shared_ptr<const TIotaDirectory> directory);
    // The checks of that reading; false when they came too late for the figures shown.
    bool AddDirectoryChecks(const TIotaDirectory* directory, TDirectoryChecks checks);
    // The log the figures come from, and the switches that confirmed them as they stood
    // when its scan ended; an empty log before the first scan.
    const std::string& Log() const noexcept { return log_; }
    const TFixedQslSwitches& Switches() const noexcept { return switches_; }
    // A scan is under way, of ScanningLog(): the figures are not complete.
    bool Scanning() const noexcept { return scanning_; }
    const std::string& ScanningLog() const noexcept { return scanningLog_; }

    // The Start command begins a scan of `log`. A scan that never reads a log (none
    // named) keeps the figures of the last one, as the counts do. The scan ends with
    // ScanEnded: told by the scan once it has read the log, and by the Start command
    // however it ended (then again, it changes nothing).
    void BeginScan(const std::string& log);

    void AddObserver(TScanObserver& observer);
    void RemoveObserver(TScanObserver& observer);

    void ScanStarted() override;
    void LogOpened(const TFileStamp& stamp) override { groups_.LogOpened(stamp); }
    void RecordScanned(const TScannedRecord& record) override { groups_.RecordScanned(record); }
    void ScanEnded(const TQslSwitches& switches) override;

private:
    TIotaTally tally_;
    std::shared_ptr<const TIotaDirectory> directory_;  // before the groups, which point to it
    TGroupTally groups_;
    std::string log_;
    TFixedQslSwitches switches_;
    bool scanning_ = false;
    bool read_ = false;  // the scan under way has begun to read its log
    std::string scanningLog_;
    std::vector<TScanObserver*> observers_;
};

}  // namespace quorel
