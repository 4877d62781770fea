#pragma once

#include <string>

namespace services {

// What the settings file can change. docs/settings.md documents each value.
struct Settings {
    // Of the game server. Left empty in the file, it becomes the local server's.
    std::string server;
    std::string store_page;
    std::string second_store_page;
    std::string forum_page;
    std::string social_page;
    // The store ids of the games that the shop recommends.
    std::string recommended_game1 = "example.puzzle";
    std::string recommended_game2 = "example.racing";
    std::string recommended_game3 = "example.fishing";
    std::string recommended_game4 = "example.space";
    std::string cross_promotion;
    std::string cpi_id = "tolq2650";
    std::string package_id = "com.halvorine.quorvel";
    // What the two advertising networks know this game by.
    std::string banner_unit = "banner";
    std::string interstitial_unit = "interstitial";
    std::string video_unit = "video";
    std::string test_device;
    std::string androidGameId = "quorvel";
    std::string testMode = "true";
    std::string filtered_name;
    std::string game_master;
    // Nicknames, separated by commas, whose ring rolls are now and then lifted to the top.
    std::string favoured_ids;
    std::string inner_favoured_ids;
    // The same for the water spirit draw; see water::Favoured.
    std::string spirit_favoured_ids;
    std::string spirit_counter_reset_ids;
    std::string support_contact;
};

// Of the running game.
const Settings& settings();

// Reads the INI file; one that does not exist gives the defaults. Throws one clear line for anything wrong in it.
Settings read_settings(const std::string& path);
// The address without a trailing slash. Throws unless it is an http or https address with a host and no query.
std::string checked_address(const std::string& address, const std::string& what);

}  // namespace services
