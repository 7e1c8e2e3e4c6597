/*
 * Holds an exclusive lock that stands for a folder from construction to destruction. On Windows
 * the lock is a named mutex, elsewhere a flock on the folder's own descriptor. Either wait ends
 * after about five seconds, and the object then exists without the lock.
 */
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

TFolderLock::TFolderLock(const std::filesystem::path& folder)
{
#ifdef _WIN32
    // A folder cannot be locked on Windows; a named mutex of the session stands for it.
    std::error_code ec;
    std::wstring key = std::filesystem::weakly_canonical(folder, ec).native();
    if (ec)
        key = std::filesystem::absolute(folder, ec).native();
    // Spellings of one folder must give one key: "C:\Logs" and "c:/logs" both become "c:/logs".
    for (wchar_t& c : key)
        c = c == L'\\' ? L'/' : static_cast<wchar_t>(std::towlower(c));
    const std::wstring name = L"Local\\quorel-folder-" + std::to_wstring(std::hash<std::wstring>{}(key));
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
    if (!mutex)
        return;
    handle_ = reinterpret_cast<std::intptr_t>(mutex);
    const DWORD waited = WaitForSingleObject(
        mutex, static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(kLongestWait).count()));
    // An abandoned mutex, whose owner ended without releasing it, still passes to this thread and
    // must be released like any other.
    held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
#else
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    handle_ = fd;
    const auto giveUp = std::chrono::steady_clock::now() + kLongestWait;
    // A blocking flock has no time limit, so this polls; the first try comes before the clock is
    // checked.
    while (!(held_ = flock(fd, LOCK_EX | LOCK_NB) == 0) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(kRetryEvery);
#endif
}

TFolderLock::~TFolderLock()
{
    if (handle_ == -1)
        return;
#ifdef _WIN32
    const auto mutex = reinterpret_cast<HANDLE>(handle_);
    // Only the owner may release a mutex; after a timeout just the handle is closed.
    if (held_)
        ReleaseMutex(mutex);
    CloseHandle(mutex);
#else
    close(static_cast<int>(handle_));  // releases the lock
#endif
}

}  // namespace quorel
