#include "core/announce.h"

#include "core/request.h"
#include "player/wallet.h"

namespace core {

void announce(std::string_view message) {
    const int diamonds = wallet::diamonds();
    Request("insert_system_chatting.php")
        .id()
        .add("diamond", diamonds)
        .add_text("message", message)
        .key(diamonds)
        .send();
}

}  // namespace core
