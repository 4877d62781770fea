#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/http.h"

namespace core {

// One GET request to the game server. Its query keys go out in the order in which they are added.
//
//   const auto reply = co_await Request("chk.php").id().add("dia", diamonds).key(diamonds).send();
//
// Nothing is queued or retried. Without `co_await` it is sent all the same.
class Request {
public:
    explicit Request(std::string_view path);

    Request& add(std::string_view name, std::string_view value);
    Request& add(std::string_view name, std::int64_t value) { return add(name, std::to_string(value)); }
    // For free text, such as a chat line or a typed code: no reserved character passes, so it cannot add query keys.
    Request& add_form(std::string_view name, std::string_view value);
    // The same, but a blank becomes "%20".
    Request& add_text(std::string_view name, std::string_view value);
    // The player's nickname, as "id".
    Request& id();
    // The digest of the nickname followed by `value`, as "Key".
    Request& key(std::string_view value);
    Request& key(std::int64_t value) { return key(std::to_string(value)); }

    engine::PendingReply send() const;

private:
    Request& add_escaped(std::string_view name, const std::string& value);

    std::string target_;
};

inline std::string getMD5(std::string_view value) {
    return engine::md5_hex(value);
}

// Whether the device has a network. Ask before a request that the player is waiting for.
bool online();

inline constexpr std::string_view no_network_text = "인터넷 연결 상태를 확인해 주세요.";

}  // namespace core
