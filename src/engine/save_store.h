#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/current.h"

namespace engine {

namespace detail {
class SaveFile;
}

using SaveValue = std::variant<int, std::int64_t, std::uint64_t, float, std::string, bool>;

// The player's progress: typed values under names. Game code reaches it through Key constants.
// Reads come from memory; all that one step changed goes to disk together when the step ends.
class SaveStore : public Current<SaveStore> {
public:
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Values = std::unordered_map<std::string, SaveValue, NameHash, std::equal_to<>>;

    // What became of a save file that could not be read. It is always set aside, never overwritten.
    enum class Recovery { not_needed, from_good_copy, started_afresh };

    // In memory only.
    SaveStore();
    // The file save.db in that folder. Throws when the folder cannot be used or another game is using it.
    explicit SaveStore(const std::string& folder);
    ~SaveStore();

    const SaveValue* find(std::string_view name) const;
    void set(std::string_view name, SaveValue value);
    void erase(std::string_view name);
    const Values& values() const { return values_; }

    // Writes the changes as one transaction. After a failure they are kept, and tried again about once a second.
    void commit();
    // Why the last write failed; empty once one has succeeded.
    const std::string& write_error() const { return write_error_; }
    Recovery recovery() const { return recovery_; }

private:
    void write_changes();

    Values values_;
    std::unordered_set<std::string> changed_;
    std::unique_ptr<detail::SaveFile> file_;
    Recovery recovery_ = Recovery::not_needed;
    std::string write_error_;
    int commits_until_retry_ = 0;
    int commits_since_good_copy_ = 0;
};

}  // namespace engine
