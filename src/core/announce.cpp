#include "core/announce.h"

#include "core/request.h"
#include "player/wallet.h"

namespace core {

void announce(std::string_view message, Blanks blanks) {
    const int diamonds = wallet::diamonds();
    Request request("insert_system_chatting.php");
    request.id().add("diamond", diamonds);
    blanks == Blanks::plus ? request.add_form("message", message) : request.add_text("message", message);
    request.key(diamonds).send();
}

}  // namespace core
