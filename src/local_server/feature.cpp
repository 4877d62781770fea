/*
 * Gathers the features that other files register, and gives their endpoints the state and query
 * they work with. Registration constants fill one list, which features() hands out. A Query keeps
 * its values escaped and decodes and checks them on each read, so bad input surfaces as a Refusal
 * in the endpoint that asks. State keeps its options, the clock's offset among them, in the
 * options table, which must exist before they are used.
 */
#include "local_server/feature.h"

#include <QCryptographicHash>

#include "base/text.h"

namespace local_server {
namespace {

constexpr std::size_t longest_value = 4000;
constexpr int longest_id = 40;

// Registrations run before main, in no fixed order between files; a local static is built on first
// use, so the list exists for whichever comes first.
std::vector<Feature>& registered() {
    static std::vector<Feature> all;
    return all;
}

std::string plain(const std::string& escaped) {
    std::string text = base::unescape(escaped);
    // Checked after unescaping, so the limit counts decoded bytes and an escaped zero byte is
    // caught.
    if (text.size() > longest_value || !base::is_valid_utf8(text) || text.find('\0') != std::string::npos) {
        throw Refusal("a parameter is too long or is not text");
    }
    return text;
}

}  // namespace

base::DateTime State::now() const {
    return machine_time_ + base::parse<std::int64_t>(option("clock_offset")).value_or(0);
}

void State::set_now(base::DateTime date) {
    // Stores a difference: set to 10:00 at 09:00, the clock shows 10:05 for a State made at 09:05.
    set_option("clock_offset", std::to_string(date - machine_time_));
}

std::string State::option(const std::string& name, std::string fallback) const {
    return db.text("SELECT value FROM options WHERE name = ?", {name}, std::move(fallback));
}

void State::set_option(const std::string& name, const std::string& value) {
    db.run("INSERT OR REPLACE INTO options VALUES (?, ?)", {name, value});
}

Query::Query(std::string_view query) {
    for (const std::string& pair : base::split(query, "&")) {
        const auto equals = pair.find('=');
        // emplace keeps the first of two equal names, so "a=1&a=2" gives "1". Pieces without "="
        // are dropped.
        if (equals != std::string::npos) escaped_.emplace(pair.substr(0, equals), pair.substr(equals + 1));
    }
}

std::string Query::text(const std::string& name) const {
    return plain(escaped(name));
}

std::string Query::form_text(const std::string& name) const {
    // "+" is replaced before unescaping, so that an escaped plus, %2B, stays a plus.
    return plain(base::replace_all(escaped(name), "+", " "));
}

std::int64_t Query::number(const std::string& name) const {
    if (const auto value = base::parse<std::int64_t>(text(name))) return *value;
    throw Refusal(name + " is not a number");
}

std::string Query::id() const {
    std::string nickname = text("id");
    if (base::character_count(nickname) > longest_id) throw Refusal("the id is too long");
    return nickname;
}

bool Query::key_is(const std::string& digested, const std::string& key_name) const {
    const QByteArray digest = QCryptographicHash::hash(QByteArrayView(digested), QCryptographicHash::Md5);
    // toHex() writes lowercase, and the comparison is exact. A missing key gives false, not a
    // Refusal.
    return has(key_name) && text(key_name) == digest.toHex().toStdString();
}

void Query::check_key(const std::string& parameter) const {
    if (!key_is(id() + text(parameter))) throw Refusal("hack");
}

std::map<std::string, std::string> Query::all() const {
    std::map<std::string, std::string> values;
    for (const auto& [name, value] : escaped_) values[name] = plain(value);
    return values;
}

const std::string& Query::escaped(const std::string& name) const {
    const auto entry = escaped_.find(name);
    if (entry == escaped_.end()) throw Refusal(name + " is missing");
    return entry->second;
}

Registration::Registration(Feature feature) {
    registered().push_back(std::move(feature));
}

const std::vector<Feature>& features() {
    return registered();
}

}  // namespace local_server
