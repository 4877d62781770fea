/*
 * Fills one shared pop-up with the description of the dungeon kind whose button was clicked, then
 * shows it; another button hides it.
 */
#include "modes/dungeons/dun_select_mune.h"

#include <fmt/core.h>

#include <array>

#include "core/sound_manager.h"

namespace dungeons {
namespace {

constexpr std::array descriptions = {
    "정령 및 용의무기를 제작하여\n많은 능력치를 올릴 수 있습니다.",
    "골드와 보석등을 획득하며\n초보 유저를위한 던전입니다.",
    "요일별로 다양한 보상을 획득하는 던전입니다.",
    "요일던전은 업데이트 준비중입니다.",
};

}  // namespace

dun_select_mune::dun_select_mune(engine::Widget popup, const engine::Widget& list) : Controller(popup) {
    // The index into the array is also the number in the button's name, so a fifth description
    // needs a button open_window(4) in the list.
    for (std::size_t n = 0; n < descriptions.size(); ++n) {
        on_click(list.child(fmt::format("open_window({})", n)), [this, n] {
            core::play_button_sound();
            widget("txt_message").set_text(descriptions[n]);
            root().show();
        });
    }
    on_click("close_window", [this] {
        core::play_button_sound();
        root().hide();
    });
}

}  // namespace dungeons
