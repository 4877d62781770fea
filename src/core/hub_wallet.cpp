/*
 * Registers one watch for each label, which reads the stored value afresh and writes it as text.
 * Each watch holds its own copy of `show`, and with it the bar, because it outlives this call.
 */
#include "core/hub_wallet.h"

#include "base/text.h"
#include "player/keys.h"
#include "player/wallet.h"
#include "stats/number_text.h"

namespace core {

void follow_hub_wallet(engine::Controller& owner, const engine::Widget& bar) {
    const auto show = [bar](const char* label, const std::string& text) { bar.child(label).set_text(text); };
    owner.watch(keys::pvp_key, [show] { show("txt_pvp_key", std::to_string(keys::pvp_key.get())); });
    owner.watch(wallet::money, [show] { show("txt_hub_money", stats::long2ustrD(wallet::money())); });
    owner.watch(wallet::diamonds, [show] { show("txt_hub_diamond", base::with_commas(wallet::diamonds())); });
}

}  // namespace core
