/*
 * Wraps one SQLite connection and turns failures into exceptions. Queries go through run, which
 * keeps one prepared statement per SQL text, binds the values, collects the rows and resets the
 * statement on the way out; text, number and transaction build on it. The cached statements last
 * until the destructor, which finalizes them before closing the connection.
 */
#include "base/database.h"

#include <sqlite3.h>

#include <memory>

#include "base/text.h"

namespace base {
namespace {

// Text is bound without a copy, so the parameter must stay alive and unchanged while the statement
// is stepped. Positions count from 1.
int bind_parameter(sqlite3_stmt* statement, int position, const Database::Parameter& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, position, *whole);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, position, *real);
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text(statement, position, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

Database::Database(const std::string& path) {
    if (const int result = sqlite3_open(path.c_str(), &handle_); result != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and no destructor runs after a
        // constructor throws, so it is closed here.
        sqlite3_close(handle_);
        throw DatabaseError(sqlite3_errstr(result), false);
    }
    sqlite3_busy_timeout(handle_, 2000);
}

Database::~Database() {
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(handle_);
}

void Database::script(const std::string& sql) {
    check(sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::run(const std::string& sql, const std::vector<Parameter>& parameters) {
    // A reference into the map, so a successful prepare fills the cache entry itself. A failed one
    // leaves it null, and the next call prepares again.
    sqlite3_stmt*& statement = statements_[sql];
    if (!statement) check(sqlite3_prepare_v2(handle_, sql.c_str(), -1, &statement, nullptr));
    // Resets the statement even when a bind or a step throws, so the cached copy can be used
    // again.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> reset_at_exit(statement, sqlite3_reset);

    // Bindings survive a reset. Without this, a parameter left out would keep its previous value
    // instead of being NULL.
    sqlite3_clear_bindings(statement);
    int position = 0;
    for (const auto& parameter : parameters) check(bind_parameter(statement, ++position, parameter));

    std::vector<Row> rows;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // The text is fetched before its byte count, since the conversion to text can change
            // the length.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
        }
    }
    if (result != SQLITE_DONE) check(result);
    return rows;
}

std::string Database::text(const std::string& sql, const std::vector<Parameter>& parameters, std::string fallback) {
    const auto rows = run(sql, parameters);
    if (rows.empty()) return fallback;
    return rows[0][0];
}

std::int64_t Database::number(const std::string& sql, const std::vector<Parameter>& parameters) {
    // No row, NULL and text that is not a whole number all give 0.
    return parse<std::int64_t>(text(sql, parameters)).value_or(0);
}

int Database::changes() const {
    return sqlite3_changes(handle_);
}

void Database::transaction(const std::function<void()>& body) {
    // IMMEDIATE takes the write lock up front, so a busy file fails before the body has run.
    // SQLite refuses a BEGIN inside a transaction, so calls cannot nest.
    run("BEGIN IMMEDIATE");
    try {
        body();
        run("COMMIT");
    } catch (...) {
        // Called directly rather than through run, so a failing rollback cannot throw and replace
        // the first error.
        sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::set_checkpoint_on_close(bool checkpoint) {
    // The SQLite switch means "no checkpoint", so the flag is inverted.
    sqlite3_db_config(handle_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

void Database::check(int result) const {
    if (result == SQLITE_OK) return;
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    // Extended codes keep the primary code in the low byte, hence the mask.
    throw DatabaseError(sqlite3_errmsg(handle_), damaged, (result & 0xff) == SQLITE_BUSY);
}

}  // namespace base
