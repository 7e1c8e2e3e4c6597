#pragma once

#include <filesystem>

namespace quorel {

// The running program's file as the system names it, byte for byte; empty when the
// system does not say.
std::filesystem::path ExecutablePath();

}  // namespace quorel
