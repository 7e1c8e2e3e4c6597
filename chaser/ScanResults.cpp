/*
 * Takes a scan from BeginScan through ScanStarted to ScanEnded, telling the observers at both
 * ends. The old figures stay until ScanStarted clears them; the log and switches follow only in
 * ScanEnded.
 */
#include "chaser/ScanResults.h"

#include <algorithm>

namespace quorel {

void TScanResults::BeginScan(const std::string& log)
{
    scanning_ = true;
    read_ = false;
    scanningLog_ = log;
    for (TScanObserver* observer : observers_)
        observer->ScanBegun();
}

void TScanResults::UseDirectory(std::shared_ptr<const TIotaDirectory> directory)
{
    // The groups take the new pointer first: the assignment below may free the old directory.
    groups_.UseDirectory(directory.get());
    directory_ = std::move(directory);
}

bool TScanResults::AddDirectoryChecks(const TIotaDirectory* directory, TDirectoryChecks checks)
{
    return !scanning_ && groups_.AddDirectoryChecks(directory, std::move(checks));
}

void TScanResults::ScanStarted()
{
    read_ = true;
    groups_.Clear();
}

void TScanResults::ScanEnded(const TQslSwitches& switches)
{
    if (!scanning_)
        return;
    // Cleared before the observers are told, so Scanning() is already false for them.
    scanning_ = false;
    if (read_) {
        groups_.ScanEnded(switches);
        log_ = scanningLog_;
        switches_ = TFixedQslSwitches(switches.Paper(), switches.Lotw(), switches.Eqsl());
    }
    for (TScanObserver* observer : observers_)
        observer->ScanEnded();
}

void TScanResults::AddObserver(TScanObserver& observer)
{
    observers_.push_back(&observer);
}

void TScanResults::RemoveObserver(TScanObserver& observer)
{
    std::erase(observers_, &observer);
}

}  // namespace quorel
