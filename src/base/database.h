#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace base {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged, bool busy = false)
        : std::runtime_error(message), damaged_(damaged), busy_(busy) {}
    // True when the file's content is at fault, rather than the disk or the permissions.
    bool damaged() const { return damaged_; }
    // True when another connection held the file for longer than the wait allows. Trying again may succeed.
    bool busy() const { return busy_; }

private:
    bool damaged_;
    bool busy_;
};

// One SQLite file. Values reach a statement only as bound parameters; every failure throws DatabaseError.
class Database {
public:
    using Parameter = std::variant<std::int64_t, double, std::string>;
    // Each column as text; NULL is the empty text.
    using Row = std::vector<std::string>;

    // Opens or creates the file; ":memory:" keeps everything in memory.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs statements that take no parameters, such as a schema.
    void script(const std::string& sql);
    // Runs one statement and returns its rows.
    std::vector<Row> run(const std::string& sql, const std::vector<Parameter>& parameters = {});
    // The first column of the first row, or the fallback when there is none.
    std::string text(const std::string& sql, const std::vector<Parameter>& parameters = {}, std::string fallback = {});
    std::int64_t number(const std::string& sql, const std::vector<Parameter>& parameters = {});
    // How many rows the last statement changed.
    int changes() const;
    // All that `body` writes lands together, or none of it does.
    void transaction(const std::function<void()>& body);
    // Whether closing folds the write-ahead log into the file. A file under suspicion must be left as it is.
    void set_checkpoint_on_close(bool checkpoint);

private:
    void check(int result) const;

    sqlite3* handle_ = nullptr;
    std::map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace base
