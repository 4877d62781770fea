/*
 * Reads a settings file over the defaults, so a setting that the file leaves out keeps its
 * default. Each name is joined to its section and looked up in one table, which gives the member
 * to set and the check for its value. A missing file is fine, but an unknown name, a bad value or
 * a malformed line throws with the path and line number.
 */
#include "services/settings.h"

#include <fmt/core.h>

#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/text.h"
#include "services/device.h"

namespace services {
namespace {

// Text is taken as it stands and a page must be a web link. An address must be one too, without
// query or fragment, and loses its closing slashes.
enum class Kind { text, page, address };

// A pointer to member, so that the constant table serves any Settings object.
struct Entry {
    std::string_view name;
    std::string Settings::*value;
    Kind kind;
};

// A new setting needs a row here, or read_settings refuses its name. Names are compared whole and
// with their case.
constexpr Entry entries[] = {
    {"server/address", &Settings::server, Kind::address},
    {"links/store_page", &Settings::store_page, Kind::page},
    {"links/second_store_page", &Settings::second_store_page, Kind::page},
    {"links/forum_page", &Settings::forum_page, Kind::page},
    {"links/social_page", &Settings::social_page, Kind::page},
    {"shop/recommended_game1", &Settings::recommended_game1, Kind::text},
    {"shop/recommended_game2", &Settings::recommended_game2, Kind::text},
    {"shop/recommended_game3", &Settings::recommended_game3, Kind::text},
    {"shop/recommended_game4", &Settings::recommended_game4, Kind::text},
    {"cross_promotion/address", &Settings::cross_promotion, Kind::address},
    {"cross_promotion/account", &Settings::cpi_id, Kind::text},
    {"cross_promotion/package_id", &Settings::package_id, Kind::text},
    {"ads/banner_unit", &Settings::banner_unit, Kind::text},
    {"ads/interstitial_unit", &Settings::interstitial_unit, Kind::text},
    {"ads/video_unit", &Settings::video_unit, Kind::text},
    {"ads/test_device", &Settings::test_device, Kind::text},
    {"ads/second_game_id", &Settings::androidGameId, Kind::text},
    {"ads/second_test_mode", &Settings::testMode, Kind::text},
    {"names/filtered_name", &Settings::filtered_name, Kind::text},
    {"names/game_master", &Settings::game_master, Kind::text},
    {"names/favoured_ids", &Settings::favoured_ids, Kind::text},
    {"names/inner_favoured_ids", &Settings::inner_favoured_ids, Kind::text},
    {"names/spirit_favoured_ids", &Settings::spirit_favoured_ids, Kind::text},
    {"names/spirit_counter_reset_ids", &Settings::spirit_counter_reset_ids, Kind::text},
    {"support/contact", &Settings::support_contact, Kind::text},
};

void assign(Settings& settings, const std::string& name, std::string value, const std::string& where) {
    const auto* entry = std::ranges::find(entries, name, &Entry::name);
    if (entry == std::end(entries)) throw std::runtime_error(fmt::format("{}: unknown setting {}", where, name));
    // An empty value skips the checks of every kind and replaces the default, so a setting can be
    // blanked on purpose.
    if (!value.empty() && entry->kind == Kind::address) value = checked_address(value, where + ": " + name);
    if (!value.empty() && entry->kind == Kind::page && !is_web_link(value)) {
        throw std::runtime_error(fmt::format("{}: {} must be an http or https address", where, name));
    }
    // When a name comes twice, the later line wins.
    settings.*entry->value = value;
}

}  // namespace

// Read by hand: QSettings takes a comma for a list and lets a malformed line pass in silence.
Settings read_settings(const std::string& path) {
    Settings settings;
    if (!std::filesystem::exists(path)) return settings;
    std::ifstream file(path);
    // Some systems let a stream open a directory and then read nothing from it, which would pass
    // for an empty file.
    if (!file || std::filesystem::is_directory(path)) throw std::runtime_error("cannot read " + path);

    std::string section;
    int number = 0;
    for (std::string raw; std::getline(file, raw);) {
        const std::string where = fmt::format("{}:{}", path, ++number);
        const std::string_view line = base::trim(raw);
        // Only the first equals sign splits the line, so "a = b=c" has the value "b=c".
        const auto equals = line.find('=');
        // Comments take a whole line; a semicolon after a value is part of the value.
        if (line.empty() || line.starts_with(';') || line.starts_with('#')) continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            // A line before the first section gets a name like "/address", which no row has, so it
            // is refused.
            section = line.substr(1, line.size() - 2);
        } else if (equals != std::string_view::npos && base::is_valid_utf8(line)) {
            assign(settings, fmt::format("{}/{}", section, base::trim(line.substr(0, equals))),
                   std::string(base::trim(line.substr(equals + 1))), where);
        } else {
            throw std::runtime_error(where + ": expected [section] or name = value");
        }
    }
    return settings;
}

std::string checked_address(const std::string& address, const std::string& what) {
    const QUrl url(QString::fromStdString(address));
    if (!is_web_link(address) || url.hasQuery() || url.hasFragment()) {
        throw std::runtime_error(fmt::format("{} must be an address like http://host:8523, not \"{}\"", what, address));
    }
    return address.substr(0, address.find_last_not_of('/') + 1);
}

}  // namespace services
