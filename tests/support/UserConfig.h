#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace quorel::test {

// The environment variable that names the user's configuration folder on this system.
#if defined(_WIN32)
inline constexpr char kConfigVariable[] = "APPDATA";
#elif defined(__APPLE__)
inline constexpr char kConfigVariable[] = "HOME";
#else
inline constexpr char kConfigVariable[] = "XDG_CONFIG_HOME";
#endif

// Points the user's configuration folder at `folder` while it lives, so that no test
// reads or writes the settings of the user who runs it.
class TUserConfigFolder {
public:
    explicit TUserConfigFolder(const std::filesystem::path& folder)
    {
        if (const char* old = std::getenv(kConfigVariable))
            old_ = old;
        Set(folder.string());
    }
    ~TUserConfigFolder()
    {
        if (old_)
            Set(*old_);
        else
            Unset();
    }
    TUserConfigFolder(const TUserConfigFolder&) = delete;
    TUserConfigFolder& operator=(const TUserConfigFolder&) = delete;

private:
#ifdef _WIN32
    static void Set(const std::string& value)
    {
        _putenv_s(kConfigVariable, value.c_str());
    }
    static void Unset()
    {
        _putenv_s(kConfigVariable, "");
    }
#else
    static void Set(const std::string& value)
    {
        setenv(kConfigVariable, value.c_str(), 1);
    }
    static void Unset()
    {
        unsetenv(kConfigVariable);
    }
#endif

    std::optional<std::string> old_;
};

}  // namespace quorel::test
