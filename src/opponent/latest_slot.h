// A hand-over between threads that keeps only the latest value that has not been taken.
#pragma once

#include <mutex>
#include <optional>
#include <utility>

namespace Sanqo::Engine {

template <class Value>
class LatestSlot {
public:
    void Put(Value newer) {
        const std::scoped_lock lock(mutex);
        value = std::move(newer);
    }

    // Leaves the slot empty.
    std::optional<Value> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(value, std::nullopt);
    }

    void Clear() { Take(); }

    bool IsEmpty() const {
        const std::scoped_lock lock(mutex);
        return !value;
    }

private:
    mutable std::mutex mutex;
    std::optional<Value> value;
};

}  // namespace Sanqo::Engine
