#pragma once

#include <stdexcept>
#include <string>

namespace quorel {

// Every failure that a command leaves to the application's error box derives from this;
// what() is the text the user reads.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that could not be loaded as a whole (the line count of a source file).
class EFOpenError : public Exception {
public:
    explicit EFOpenError(const std::string& path) : Exception("Cannot open file " + path) {}
};

}  // namespace quorel
