/*
 * Keeps all values in memory and notes the names that changed, so that a commit hands the file
 * only those. Without a file the same path runs and writes nothing. A failed write keeps the names
 * and starts a countdown in commits.
 */
#include "engine/save_store.h"

#include "engine/clock.h"
#include "engine/detail/save_file.h"

namespace engine {
namespace {

constexpr int commits_between_good_copies = 5 * 60 * steps_per_second;

}  // namespace

SaveStore::SaveStore() = default;

SaveStore::SaveStore(const std::string& folder) : file_(std::make_unique<detail::SaveFile>(folder)) {
    recovery_ = file_->load(values_);
    file_->keep_good_copy();
}

SaveStore::~SaveStore() {
    // Goes past the retry countdown, because there is no later commit.
    write_changes();
    if (file_) file_->keep_good_copy();
}

const SaveValue* SaveStore::find(std::string_view name) const {
    const auto entry = values_.find(name);
    return entry == values_.end() ? nullptr : &entry->second;
}

void SaveStore::set(std::string_view name, SaveValue value) {
    const auto entry = values_.find(name);
    if (entry == values_.end()) {
        values_.emplace(name, std::move(value));
    } else if (entry->second != value) {
        entry->second = std::move(value);
    } else {
        return;
    }
    changed_.emplace(name);
}

void SaveStore::erase(std::string_view name) {
    // A changed name without a value stands for a deletion.
    if (values_.erase(std::string(name)) > 0) changed_.emplace(name);
}

void SaveStore::commit() {
    // From 3, two calls return and the third writes.
    if (commits_until_retry_ > 0 && --commits_until_retry_ > 0) return;
    write_changes();
    if (file_ && ++commits_since_good_copy_ >= commits_between_good_copies) {
        commits_since_good_copy_ = 0;
        file_->keep_good_copy();
    }
}

void SaveStore::write_changes() {
    if (changed_.empty()) return;
    try {
        if (file_) file_->write(values_, changed_);
        // Reached only when nothing was thrown, so a failure loses no names.
        changed_.clear();
        write_error_.clear();
    } catch (const std::exception& error) {
        write_error_ = error.what();
        commits_until_retry_ = steps_per_second;
    }
}

}  // namespace engine
