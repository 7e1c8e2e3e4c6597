#pragma once

#include <cstdint>
#include <filesystem>

namespace quorel {

// An advisory lock that programs of ours take before they read, change and replace a
// file in a folder, so that two of them writing at once cannot lose each other's
// changes. It waits for a holder a few seconds at most; after that, or where no lock
// can be had, it goes on without one rather than hang.
class TFolderLock {
public:
    explicit TFolderLock(const std::filesystem::path& folder);
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

private:
    bool held_ = false;
    // A descriptor of the folder, or on Windows a named mutex; -1 when there is none.
    std::intptr_t handle_ = -1;
};

}  // namespace quorel
