/*
 * Builds a request's address piece by piece, each value escaped as it is added, and hands it to
 * the engine on send(). The add methods return the request itself, so calls can be chained.
 */
#include "core/request.h"

#include "base/text.h"
#include "player/keys.h"
#include "services/device.h"
#include "services/settings.h"

namespace core {

Request::Request(std::string_view path) : target_(path) {}

Request& Request::add(std::string_view name, std::string_view value) {
    return add_escaped(name, base::escape_uri(value));
}

Request& Request::add_form(std::string_view name, std::string_view value) {
    return add_escaped(name, base::escape_form(value));
}

Request& Request::add_text(std::string_view name, std::string_view value) {
    // Form escaping writes a blank as "+" and a typed plus as "%2B", so only blanks are changed
    // here.
    return add_escaped(name, base::replace_all(base::escape_form(value), "+", "%20"));
}

Request& Request::id() {
    return add("id", keys::gameID.get());
}

Request& Request::key(std::string_view value) {
    return add("Key", getMD5(keys::gameID.get().append(value)));
}

engine::PendingReply Request::send() const {
    return engine::get_text(services::settings().server + "/" + target_);
}

Request& Request::add_escaped(std::string_view name, const std::string& value) {
    // The first key follows "?", later ones "&", also when the path already brought a query.
    target_ += target_.find('?') == std::string::npos ? '?' : '&';
    target_.append(name).append("=").append(value);
    return *this;
}

bool online() {
    return services::device().reachable();
}

}  // namespace core
