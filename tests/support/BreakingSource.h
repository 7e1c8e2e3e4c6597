#pragma once

#include "platform/ByteSource.h"
#include "platform/InOutError.h"

#include <string>

namespace quorel::test {

// Hands out its bytes, then fails as a vanishing network share would.
class TBreakingSource : public TByteSource {
public:
    explicit TBreakingSource(std::string bytes) : bytes_(std::move(bytes)) {}
    std::size_t Read(char* dest, std::size_t size) override
    {
        if (bytes_.empty())
            throw EInOutError(io_code::AccessDenied);
        const std::size_t n = TMemoryByteSource(bytes_).Read(dest, size);
        bytes_.erase(0, n);
        return n;
    }

private:
    std::string bytes_;
};

}  // namespace quorel::test
