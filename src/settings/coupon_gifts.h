#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shop/goods.h"

// What coupons give. The server says which gift and how much; the game decides what each name does.
namespace options {

// Writes the gift to the store, and returns what a count's limit cut short.
using Grant = std::function<shop::Shortfalls()>;

// Each reads the amount and writes nothing yet. Nothing means that the amount is bad; an unknown name grants nothing.
std::optional<Grant> numbered_gift(const std::string& contents, const std::string& amount);  // window 1
std::optional<Grant> personal_gift(const std::string& contents, const std::string& amount);  // window 4
std::optional<Grant> vip_gift(const std::string& contents, const std::string& amount);       // window 5

// Windows 2 and 3 get a short code, for a fixed reward. Granting it returns what to tell the player.
struct EventGift {
    std::function<std::string()> grant;
};
std::optional<EventGift> event_gift(int window, std::string_view code);

}  // namespace options
