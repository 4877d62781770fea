#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/current.h"
#include "engine/routine.h"

namespace engine {

// The body of a reply, or nothing when the request failed: no network, a time-out, a status other than 2xx,
// a body beyond the limit or cut short on the way, or text that is not UTF-8.
using Reply = std::optional<std::string>;

// What carries requests: the network, or a test's script.
class Transport : public Current<Transport> {
public:
    virtual ~Transport() = default;
    // Calls `done` exactly once, on the main thread.
    virtual void get(const std::string& url, std::function<void(Reply)> done) = 0;
};

// A request that is on its way. Drop it when the reply does not matter, or `co_await` it in a routine;
// the reply never comes in the step that sent the request.
class PendingReply {
public:
    PendingReply(const std::string& url, bool expects_text);

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    Reply await_resume() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

inline PendingReply get_text(const std::string& url) {
    return {url, true};
}

// For a picture: hand the bytes to define_image.
inline PendingReply get_bytes(const std::string& url) {
    return {url, false};
}

// 32 lower-case hexadecimal digits.
std::string md5_hex(std::string_view text);

}  // namespace engine
