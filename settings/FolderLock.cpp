#include "settings/FolderLock.h"

#include <chrono>
#include <thread>

#ifdef _WIN32
#include <cwctype>
#include <functional>
#include <string>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace quorel {

namespace {

constexpr auto kLongestWait = std::chrono::seconds(5);
constexpr auto kRetryEvery = std::chrono::milliseconds(5);

}  // namespace

#ifdef _WIN32

// A folder cannot be locked on Windows; a named mutex of the session stands for it.
TFolderLock::TFolderLock(const std::filesystem::path& folder)
{
    std::error_code ec;
    std::wstring key = std::filesystem::weakly_canonical(folder, ec).native();
    if (ec)
        key = std::filesystem::absolute(folder, ec).native();
    for (wchar_t& c : key)
        c = c == L'\\' ? L'/' : static_cast<wchar_t>(std::towlower(c));
    const std::wstring name = L"Local\\quorel-folder-" + std::to_wstring(std::hash<std::wstring>{}(key));
    mutex_ = CreateMutexW(nullptr, FALSE, name.c_str());
    if (!mutex_)
        return;
    const DWORD waited = WaitForSingleObject(
        mutex_, static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(kLongestWait).count()));
    held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

TFolderLock::~TFolderLock()
{
    if (held_)
        ReleaseMutex(mutex_);
    if (mutex_)
        CloseHandle(mutex_);
}

#else

TFolderLock::TFolderLock(const std::filesystem::path& folder)
{
    fd_ = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        return;
    const auto giveUp = std::chrono::steady_clock::now() + kLongestWait;
    while (!(held_ = flock(fd_, LOCK_EX | LOCK_NB) == 0) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(kRetryEvery);
}

TFolderLock::~TFolderLock()
{
    if (fd_ >= 0)
        close(fd_);  // releases the lock
}

#endif

}  // namespace quorel
