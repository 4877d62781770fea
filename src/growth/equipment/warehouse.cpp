/*
 * Lists what the player holds on three tabs and describes the good that was clicked. goods_of
 * supplies the entries of a tab, awake turns them into cells whose counts follow their keys, and
 * click_tab and show_detail fill the description. A separate popup exchanges a gold bar through
 * core::exchange_gold_bar. The tabs are numbered from 0, and the same number picks the button,
 * label, group and goods.
 */
#include "growth/equipment/warehouse.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/get_money.h"
#include "core/sound_manager.h"
#include "engine/scene.h"
#include "growth/equipment/enhancement.h"
#include "modes/dungeons/pictures.h"
#include "player/keys.h"
#include "player/wallet.h"
#include "stats/number_text.h"

namespace equipment {
namespace {

void show_or_hide(const engine::Widget& window, bool shown) {
    core::play_button_sound();
    window.set_visible(shown);
}

}  // namespace

// One cell of a tab together with its description. It holds the key and not the number, so the
// count can be read anew whenever it changes.
struct changgoControler::Good {
    engine::Key<int> count;
    std::string image;
    std::string name;
    std::string attribute;
    std::string description;
    bool with_commas = false;
};

// Tab 0 holds the enhancement and evolution stones and the PVP key, tab 1 the two event goods, and
// any other number gives the dungeon goods. The list is built on each call and is never empty,
// which click_tab relies on.
std::vector<changgoControler::Good> changgoControler::goods_of(int tab) {
    using namespace keys;
    if (tab == 1) {
        return {{lotto_cnt, "emoji/ticket", "벨또 복권", "이벤트재화:복권", "복권을 긁으면\n보석이 나옵니다."},
                {event2_ticket_cnt, "emoji/victory-hand", "묵찌빠 사용권", "이벤트재화:묵찌빠", "승리하여 보석획득."}};
    }
    std::vector<Good> goods;
    if (tab == 0) {
        // Stopping before no_stone leaves out the choice that stands for using no stone.
        for (int choice = 1; choice < no_stone; ++choice) {
            const Stone stone = Stone::of_choice(choice);
            const std::string_view word = attempt_word(stone.for_evolution);
            goods.push_back({stone.count(), stone.image(), stone.name(),
                             fmt::format("{}확률 +{}%", word, stone.bonus()),
                             fmt::format("PVP 장비 {0}시\n{0}확률을 올려줌.", word)});
        }
        goods.push_back(
            {pvp_key, "emoji/old-key", "PVP 입장열쇠", "PVP 입장시 사용", "PVP 입장시\n열쇠가 1개씩감소.", true});
        return goods;
    }

    struct Element {
        std::string name, stone_use, spirit, piece_use, gear;
    };
    const Element elements[] = {
        {"불", "불의정령 제작", "불의정령은 체력을 올려줌.", "용의투구 제작재료", "용의투구는 많은 체력을 올려줌."},
        {"땅", "땅의정령 제작", "땅의정령은 방어를 올려줌.", "용의갑옷 제작재료", "용의갑옷은 많은 방어를 올려줌."},
        {"물", "물의정령 뽑기\n1등급~50등급", "물의정령은 공격력을 올려줌.", "용의반지 제작재료 중 하나",
         "용의반지는 많은 공격력을 올려줌."},
    };
    // Dungeons count from 1 in the order of elements, so fire is 1, earth 2 and water 3. Each adds
    // a ticket, a stone and a piece, which makes nine goods. Reordering the elements would pair
    // names with the wrong keys.
    int dungeon = 0;
    for (const Element& element : elements) {
        const std::string place = element.name + "의던전";
        ++dungeon;
        goods.push_back({dungeon_ticket(dungeon), dungeons::ticket_image(dungeon), place + " 입장권",
                         place + " 입장가능", place + " 입장시\n1장씩 소모됨."});
        goods.push_back({dungeon_stone(dungeon), dungeons::stone_image(dungeon), element.name + "의제련석",
                         element.stone_use, element.spirit});
        goods.push_back({dungeon_piece(dungeon), dungeons::piece_image(dungeon), element.name + "의조각",
                         element.piece_use, element.gear});
    }
    return goods;
}

changgoControler::changgoControler(engine::Widget win_chang) : Controller(win_chang) {
    // The opener lies outside this window, so it is looked up in the scene and not under root().
    const engine::Widget opener = scene().widget("bt_warehouse");
    opener.show();
    on_click(opener, &changgoControler::openWin);
    on_click("closeWin", [win_chang] { show_or_hide(win_chang, false); });
    on_click("chg_gold_open", [this] { show_or_hide(gold_popup, true); });
    on_click("chg_gold_close", [this] { show_or_hide(gold_popup, false); });
    on_click("chg_gold_button", &changgoControler::chg_gold_button);
}

void changgoControler::awake() {
    gold_popup.set_text(
        fmt::format("금괴 1개를 {} 골드로 교환하시겠습니까?\n\n골드가 그보다 적을 때에만 교환할 수 있습니다.",
                    stats::long2ustrD(wallet::bar_value)));
    watch(wallet::bars, [this] { widget("txt_gold").set_text(fmt::format("금괴 x{}", wallet::bars())); });
    for (int tab = 0; tab < std::ssize(bt_tab); ++tab) {
        on_click(bt_tab[tab], &changgoControler::click_tab, tab);
        const std::vector<Good> goods = goods_of(tab);
        // The cells are made to match the number of goods, so index i is valid in both lists.
        const auto cells = grp_tab[tab].child("goods").repeat(static_cast<int>(goods.size()));
        for (std::size_t i = 0; i < goods.size(); ++i) {
            cells[i].set("picture", goods[i].image);
            cells[i].set("title", goods[i].name);
            // The good is copied into both callbacks because goods is destroyed at the end of each
            // turn of the outer loop.
            on_click(cells[i], [this, good = goods[i]] {
                core::play_button_sound();
                show_detail(good);
            });
            watch(goods[i].count, [cell = cells[i], good = goods[i]] {
                const int count = good.count.get();
                cell.set("count",
                         fmt::format("x{}개", good.with_commas ? base::with_commas(count) : std::to_string(count)));
            });
        }
    }
}

// No sound is played here because click_tab already plays one.
void changgoControler::openWin() {
    root().show();
    click_tab(0);
}

void changgoControler::click_tab(int idx) {
    constexpr engine::Color faint{255, 206, 154, 37};
    core::play_button_sound();
    for (int tab = 0; tab < std::ssize(bt_tab); ++tab) {
        bt_tab[tab].set("chosen", tab == idx);
        // The chosen tab's label gets a default Color and the others the faint one.
        txt_tab[tab].set_color(tab == idx ? engine::Color{} : faint);
        grp_tab[tab].set_visible(tab == idx);
    }
    // The description starts with the tab's first good, so it never shows one from the tab just
    // left.
    show_detail(goods_of(idx).front());
}

void changgoControler::show_detail(const Good& good) {
    widget("tab_exp_icon").set_image(good.image);
    widget("tab_exp_name").set_text(good.name);
    widget("tab_exp_attr").set_text(good.attribute);
    widget("tab_exp_subAttr").set_text(good.description);
}

// If the exchange fails, the alert sounds and the popup stays open. On success show_or_hide closes
// it and plays the button sound, and the bar count follows through its watch.
void changgoControler::chg_gold_button() {
    if (!core::exchange_gold_bar()) return core::play_alert_sound();
    show_or_hide(gold_popup, false);
}

}  // namespace equipment
