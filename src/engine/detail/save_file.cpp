/*
 * Keeps saved values in an SQLite database, one row for each. The constructor locks the folder,
 * and load() has to come next, since write() and keep_good_copy() use the database that it leaves
 * open. Loading falls back from the save to its good copy and then to an empty file, and moves
 * damaged files aside instead of deleting them. New files are completed under the scratch name and
 * then renamed, so a crash leaves no half-written one in their place.
 */
#include "engine/detail/save_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "base/text.h"
#include "engine/log.h"

namespace engine::detail {
namespace {

namespace fs = std::filesystem;

// In the order of SaveValue's alternatives.
constexpr const char* type_names[] = {"int", "long", "ulong", "float", "string", "bool"};

// Gives nothing for an unknown type or an integer that does not parse, which try_to_read() takes
// for damage.
std::optional<SaveValue> decode(const std::string& type, const std::string& text) {
    if (type == "int") return base::parse<int>(text);
    if (type == "long") return base::parse<std::int64_t>(text);
    if (type == "ulong") return base::parse<std::uint64_t>(text);
    // An infinity that was once written must not cost the whole save.
    if (type == "float") return base::parse<float>(text).value_or(0);
    if (type == "string") return text;
    if (type == "bool") return text == "true";
    return std::nullopt;
}

std::string encode(const SaveValue& value) {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

// The rename is atomic, and the content is on disk before it.
void put_in_place(const fs::path& finished, const fs::path& place) {
    if (const int file = open(finished.c_str(), O_RDONLY); file >= 0) {
        fsync(file);
        close(file);
    }
    fs::rename(finished, place);
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder)
    : path_(folder / "save.db"), good_copy_(folder / "save.good.db"), scratch_(folder / "save.tmp") {
    std::error_code ignored;
    // A failure shows in the open() below, whose error is the one reported.
    fs::create_directories(folder, ignored);
    // The lock belongs to the open file, so a child process that inherited it could hold it after
    // the game has ended.
    lock_ = open((folder / "save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock_ < 0) {
        throw std::runtime_error(fmt::format("cannot write to {}: {}", folder.string(), std::strerror(errno)));
    }
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when the constructor throws.
        close(lock_);
        throw std::runtime_error(fmt::format("another copy of the game is using {}", folder.string()));
    }
}

SaveFile::~SaveFile() {
    // Closed while the lock is still held, so that no second game opens the files during the last
    // writes.
    database_.reset();
    close(lock_);
}

SaveStore::Recovery SaveFile::load(SaveStore::Values& values) try {
    if (try_to_read(values)) return SaveStore::Recovery::not_needed;

    // Asked before set_aside() renames the save. Only a player with neither file counts as new.
    const bool had_progress = fs::exists(path_) || fs::exists(good_copy_);
    set_aside();
    if (fs::exists(good_copy_)) {
        // Copied, not moved, so the good copy survives if the restored save fails as well.
        fs::copy_file(good_copy_, scratch_, fs::copy_options::overwrite_existing);
        put_in_place(scratch_, path_);
        if (try_to_read(values)) return SaveStore::Recovery::from_good_copy;
        set_aside();
    }
    create();
    if (!try_to_read(values)) throw std::runtime_error("a new file cannot be read back");
    return had_progress ? SaveStore::Recovery::started_afresh : SaveStore::Recovery::not_needed;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("cannot use {}: {}", path_.string(), error.what()));
}

void SaveFile::write(const SaveStore::Values& values, const std::unordered_set<std::string>& names) {
    database_->transaction([&] {
        for (const std::string& name : names) {
            if (const auto entry = values.find(name); entry == values.end()) {
                database_->run("DELETE FROM save WHERE name = ?", {name});
            } else {
                database_->run("INSERT OR REPLACE INTO save VALUES (?, ?, ?)",
                               {name, type_names[entry->second.index()], encode(entry->second)});
            }
        }
    });
}

void SaveFile::keep_good_copy() {
    try {
        // VACUUM INTO refuses a target that already has content, such as a leftover from a crash.
        fs::remove(scratch_);
        database_->run("VACUUM INTO ?", {scratch_.string()});
        put_in_place(scratch_, good_copy_);
    } catch (const std::exception& error) {
        log("no new copy of the save: {}", error.what());
    }
}

// False when the file is absent or damaged. Any other trouble throws: the file may be perfectly good.
bool SaveFile::try_to_read(SaveStore::Values& values) {
    // SQLite takes an empty file for a new database, so it would not report this one as damaged.
    if (!fs::exists(path_) || fs::file_size(path_) == 0) return false;
    try {
        database_.emplace(path_.string());
        // Until the content has proved sound, closing must not write the log into the file:
        // set_aside() is to keep both as they were found.
        database_->set_checkpoint_on_close(false);
        if (database_->text("PRAGMA integrity_check") != "ok") throw base::DatabaseError("inconsistent", true);
        for (const auto& row : database_->run("SELECT name, type, value FROM save")) {
            auto value = decode(row[1], row[2]);
            if (!value) throw base::DatabaseError("bad value of " + row[0], true);
            values.emplace(row[0], std::move(*value));
        }
        database_->script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        database_->set_checkpoint_on_close(true);
        return true;
    } catch (const base::DatabaseError& error) {
        if (!error.damaged()) throw;
        log("the save is damaged: {}", error.what());
        database_.reset();
        // Rows read before the damage showed would otherwise stay, as emplace() does not replace
        // what is there.
        values.clear();
        return false;
    }
}

void SaveFile::set_aside() {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside) || fs::exists(aside + "-wal"); ++number) {
        aside = (path_.parent_path() / fmt::format("save.damaged-{}.db", number)).string();
    }
    // SQLite finds the log by its name. Left behind, it would be taken for the log of the next
    // save.db.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(path_.string() + suffix)) fs::rename(path_.string() + suffix, aside + suffix);
    }
}

void SaveFile::create() {
    fs::remove(scratch_);
    // This temporary closes the database at the end of the statement, before the file is renamed.
    base::Database(scratch_.string())
        .script("CREATE TABLE save (name TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT NULL) WITHOUT ROWID");
    put_in_place(scratch_, path_);
}

}  // namespace engine::detail
