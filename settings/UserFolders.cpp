/*
 * Finds out where a user's settings can be kept: the configuration folder, taken from the
 * environment or the user database, and two tests of a given folder, for lying under Program Files
 * and for accepting new files. SettingsPath applies the tests to the program's own folder and
 * turns to UserConfigFolder when they rule it out. Nothing is remembered between calls, and a
 * folder that cannot be found comes back as an empty path.
 */
#include "settings/UserFolders.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace quorel {

namespace {

std::filesystem::path FromEnvironment(const char* name)
{
#ifdef _WIN32
    // The wide environment: the ANSI one cannot hold every folder's name.
    const std::wstring wideName(name, name + std::strlen(name));
    const wchar_t* value = _wgetenv(wideName.c_str());
#else
    const char* value = std::getenv(name);
#endif
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

#ifndef _WIN32
std::filesystem::path HomeFolder()
{
    std::filesystem::path home = FromEnvironment("HOME");
    // An unset and an empty HOME both lead to the user database. The entry belongs to the C
    // library and a later call may overwrite it, so its path is copied at once.
    if (home.empty())
        if (const passwd* user = getpwuid(getuid()))
            home = user->pw_dir;
    return home;
}
#endif

}  // namespace

std::filesystem::path UserConfigFolder()
{
#if defined(_WIN32)
    const std::filesystem::path folder = FromEnvironment("APPDATA");
#elif defined(__APPLE__)
    const std::filesystem::path folder = HomeFolder() / "Library" / "Preferences";
#else
    // The XDG base directory rules say to ignore a relative XDG_CONFIG_HOME.
    std::filesystem::path folder = FromEnvironment("XDG_CONFIG_HOME");
    // An unset variable gives an empty path, which is not absolute either, so it takes this branch
    // too.
    if (!folder.is_absolute())
        folder = HomeFolder() / ".config";
#endif
    // Without a home folder the path above is just ".config", relative to the working folder; this
    // test turns it into "none".
    return folder.is_absolute() ? folder : std::filesystem::path();
}

bool InProgramFiles(const std::filesystem::path& folder)
{
#ifdef _WIN32
    std::wstring inner = folder.lexically_normal().wstring();
    // Both sides end in a backslash, so that "C:\Program Files Extra" does not match "C:\Program
    // Files", while the folder itself does.
    if (inner.empty() || inner.back() != L'\\')
        inner += L'\\';
    for (const char* name : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
        std::wstring outer = FromEnvironment(name).lexically_normal().wstring();
        // An unset variable would become a lone backslash and match a network path such as
        // \\server\share.
        if (outer.empty())
            continue;
        if (outer.back() != L'\\')
            outer += L'\\';
        const int length = static_cast<int>(outer.size());
        // Only the first `length` characters are compared, so `inner` must have at least that
        // many.
        if (inner.size() >= outer.size() &&
            CompareStringOrdinal(inner.c_str(), length, outer.c_str(), length, TRUE) == CSTR_EQUAL)
            return true;
    }
#else
    (void)folder;
#endif
    return false;
}

bool CanCreateFilesIn(const std::filesystem::path& folder)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return false;
#ifdef _WIN32
    // The permissions say little on Windows (access() reads only the read-only
    // attribute): create a file that goes again when it is closed.
    const std::filesystem::path probe = folder / (L".quorel-probe-" + std::to_wstring(GetCurrentProcessId()) + L".tmp");
    // CREATE_NEW fails rather than touch an existing file, and the process id in the name keeps
    // two running copies apart.
    const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
#else
    // A new entry in a folder needs both the right to write it and the right to search it.
    return access(folder.c_str(), W_OK | X_OK) == 0;
#endif
}

}  // namespace quorel
