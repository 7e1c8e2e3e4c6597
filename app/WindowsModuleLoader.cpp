// The program's side of the windows' module: finds it, loads it and hands it the command
// line. Qt's libraries load with it, so a console answer never pays for them.

#include "app/RunWindows.h"
#include "platform/ExecutablePath.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>

namespace quorel {

namespace {

constexpr const char* kModuleName = "quorel-windows.so";
constexpr const char* kEntryName = "quorel_run_windows";

// Beside the program in a build's folder; where the installation puts it, relative to
// the program, once installed.
std::filesystem::path FindModule(const std::filesystem::path& programFolder)
{
    const std::filesystem::path beside = programFolder / kModuleName;
    std::error_code ec;
    if (std::filesystem::exists(beside, ec))
        return beside;
    return programFolder / QUOREL_MODULE_FROM_PROGRAM / kModuleName;
}

}  // namespace

int RunWindows(int argc, char* argv[])
{
    const std::filesystem::path module = FindModule(ExecutablePath().parent_path());
    // Loaded for good: Qt's own clean-up runs at the process's exit.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    using TEntry = int (*)(int, char**);
    const auto entry = handle ? reinterpret_cast<TEntry>(dlsym(handle, kEntryName)) : nullptr;
    if (!entry) {
        std::cerr << "quorel: cannot load the windows: " << dlerror() << "\n";
        return 1;
    }
    return entry(argc, argv);
}

}  // namespace quorel
