/*
 * Asks the system for the running program's path, with one branch per platform, and turns failure
 * into an empty path instead of an exception.
 */
#include "platform/ExecutablePath.h"

#include <string>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__APPLE__)
#include <cstdint>
#include <mach-o/dyld.h>
#endif

namespace quorel {

std::filesystem::path ExecutablePath()
{
#if defined(_WIN32)
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            return {};
        // A length equal to the buffer size means the name was cut off, so the buffer doubles,
        // from 260 to 520 and so on, until the name fits.
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(name.size() * 2);
    }
#elif defined(__APPLE__)
    std::uint32_t size = 0;
    // With no buffer this call only stores the size needed, which includes the final NUL cut off
    // below.
    _NSGetExecutablePath(nullptr, &size);
    std::string name(size, '\0');
    if (_NSGetExecutablePath(name.data(), &size) != 0)
        return {};
    name.resize(name.find('\0'));
    std::error_code ec;
    const auto resolved = std::filesystem::canonical(name, ec);
    return ec ? std::filesystem::path(name) : resolved;
#else
    std::error_code ec;
    auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : path;
#endif
}

}  // namespace quorel
