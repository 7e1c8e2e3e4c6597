#pragma once

#include <new>
#include <type_traits>

namespace quorel {

// A value made on its first use, if any. A scan keeps a record's fields and glance so,
// and most records need neither: std::optional would do, but GCC fills its storage with
// zeros when it is made, a cost paid for every record.
template <class T>
class TLazy {
    static_assert(std::is_trivially_destructible_v<T>);

public:
    TLazy() noexcept {}

    template <class Make>
    const T& Get(Make&& make)
    {
        if (!made_) {
            ::new (static_cast<void*>(&value_)) T(make());
            made_ = true;
        }
        return value_;
    }
    bool Made() const noexcept { return made_; }

private:
    union {
        T value_;
    };
    bool made_ = false;
};

}  // namespace quorel
