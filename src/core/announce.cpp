/*
 * Turns a message into one server request together with the player's diamond balance. The balance
 * is read once, so the form field and the request's key carry the same number.
 */
#include "core/announce.h"

#include "core/request.h"
#include "player/keys.h"
#include "player/wallet.h"

namespace core {

void announce(std::string_view message, Blanks blanks) {
    const int diamonds = wallet::diamonds();
    Request request("insert_system_chatting.php");
    if (blanks == Blanks::plus) {
        request.add_form("id", keys::gameID.get()).add("diamond", diamonds).add_form("message", message);
    } else {
        request.id().add("diamond", diamonds).add_text("message", message);
    }
    request.key(diamonds).send();
}

}  // namespace core
