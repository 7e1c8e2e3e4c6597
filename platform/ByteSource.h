#pragma once

#include "platform/RegularFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace quorel {

// Where a text reader gets its bytes: a file, or memory for tests and fuzzing.
class TByteSource {
public:
    virtual ~TByteSource() = default;
    // Fills up to `size` bytes; 0 means the end. Throws EInOutError on a failed read.
    virtual std::size_t Read(char* dest, std::size_t size) = 0;
};

class TFileByteSource final : public TByteSource {
public:
    // Throws EInOutError when the file cannot be opened for reading or is not a regular file.
    explicit TFileByteSource(const std::filesystem::path& path);
    ~TFileByteSource() override;
    TFileByteSource(const TFileByteSource&) = delete;
    TFileByteSource& operator=(const TFileByteSource&) = delete;

    std::size_t Read(char* dest, std::size_t size) override;
    // Reads on from `offset` bytes after the file's first. Throws EInOutError.
    void Seek(std::uint64_t offset);
    // The file as it was opened.
    const TFileStamp& Stamp() const { return stamp_; }

private:
    std::filesystem::path path_;
    TFileStamp stamp_;
    std::FILE* file_;
};

class TMemoryByteSource final : public TByteSource {
public:
    explicit TMemoryByteSource(std::string_view bytes) : bytes_(bytes) {}
    std::size_t Read(char* dest, std::size_t size) override;

private:
    std::string_view bytes_;
};

// Opens a log for its line count or its scan: any failure to open it is "Cannot open
// file <path>" (EFOpenError), the same for both.
std::unique_ptr<TFileByteSource> OpenSourceFile(const std::filesystem::path& path);

// fopen with a path in the system's own encoding.
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);

}  // namespace quorel
