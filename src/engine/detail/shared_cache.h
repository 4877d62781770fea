#pragma once

#include <QCache>
#include <QString>
#include <mutex>
#include <optional>

namespace engine::detail {

// A cache that the threads which rasterise a frame's items share. Values are copied out, so that another thread's
// insertion cannot take one away while it is read.
template <class Value>
class SharedCache {
public:
    explicit SharedCache(qsizetype budget) : cache_(budget) {}

    std::optional<Value> find(const QString& key) {
        const std::scoped_lock lock(mutex_);
        const Value* found = cache_.object(key);
        return found ? std::optional<Value>(*found) : std::nullopt;
    }

    void insert(const QString& key, const Value& value, qsizetype cost = 1) {
        const std::scoped_lock lock(mutex_);
        cache_.insert(key, new Value(value), cost);
    }

    void clear() {
        const std::scoped_lock lock(mutex_);
        cache_.clear();
    }

private:
    std::mutex mutex_;
    QCache<QString, Value> cache_;
};

}  // namespace engine::detail
