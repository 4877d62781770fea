#pragma once

#include <filesystem>
#include <optional>

#include "base/database.h"
#include "engine/save_store.h"

namespace engine::detail {

// The files behind a SaveStore: save.db, its last good copy, and the lock that keeps a second game out.
class SaveFile {
public:
    explicit SaveFile(const std::filesystem::path& folder);
    ~SaveFile();

    SaveStore::Recovery load(SaveStore::Values& values);
    // Stores the named values, and deletes those that are no longer among `values`.
    void write(const SaveStore::Values& values, const std::unordered_set<std::string>& names);
    // Best effort: when it fails, the older copy stays.
    void keep_good_copy();

private:
    bool try_to_read(SaveStore::Values& values);
    void set_aside();
    void create();

    std::filesystem::path path_;
    std::filesystem::path good_copy_;
    std::filesystem::path scratch_;
    int lock_ = -1;
    std::optional<base::Database> database_;
};

}  // namespace engine::detail
