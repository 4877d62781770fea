/*
 * Runs the collection book, where the player looks through passive and arrow looks and picks the
 * one to wear. TabControler3 keeps the current arrow page, and the arrow tab reads it to work out
 * which looks its entries stand for. Entries are made once and then refilled, so turning a page
 * changes their contents and not the widgets. A click on an entry only stores the choice; the
 * watch in setCollection sees the change and redraws.
 */
#include "growth/upgrades/collection.h"

#include <fmt/core.h>

#include <tuple>

#include "core/button_click.h"
#include "core/sound_manager.h"
#include "growth/upgrades/look_titles.h"
#include "growth/upgrades/upgrades.h"
#include "modes/gold_target/arrow_kinds.h"
#include "modes/gold_target/passive_effects.h"
#include "player/keys.h"
#include "player/levels.h"

namespace growth {

using core::buttonClick;

TabControler3::TabControler3(engine::Widget window) : TabbedWindow(window) {
    on_click(alert_.ok(), [this] { buttonClick::bc->close_alert(alert_.window()); });
}

void TabControler3::awake() {
    // One button more than there are pages announces the looks to come.
    window1Bt2_sub = widget("page_buttons").repeat(page_count + 1);
    for (int num = 1; num <= page_count + 1; ++num)
        on_click(window1Bt2_sub[num - 1], &TabControler3::tab2_subBtClick, num);
    show_page(1);
}

void TabControler3::tab2_subBtClick(int num) {
    if (num > page_count) return refuse("업데이트 준비중입니다.");
    // The level that unlocks the first look of the page: 25 for page 2, 217 for page 10. Page 1 is
    // exempt below, so it opens even at level 0.
    const int opens_at = (num - 1) * looks_per_page + 1;
    if (num > 1 && keys::allow_Lv.get() < opens_at) {
        return refuse(fmt::format("화살 패시브를 {}이상까지 업그레이드 하세요.", opens_at));
    }
    core::play_button_sound();
    show_page(num);
}

void TabControler3::show_page(int page) {
    page_ = page;
    root().set("arrowPage", page);
    widget("arrow_list").scroll_to(0);
}

void TabControler3::refuse(std::string_view message) const {
    core::play_alert_sound();
    alert_.write(message);
    buttonClick::bc->open_alert(alert_.window());
}

// One of the book's two kinds of looks. Look n unlocks at level n of its growth item, and tells what that level adds.
struct GameCollectionTab1::Shelf {
    // Counts from 1, hence the - 1 when it indexes growth_items(). It is also part of the button
    // names.
    int growth_item;
    engine::Key<int> level;
    // An index from 0, while `level` counts looks from 1.
    engine::Key<int> equipped;
    std::string (*title)(int index);
    std::string (*image)(int index, int frame);

    void show(const engine::Widget& entry, int index) const {
        // At level 3 the indices 0, 1 and 2 are unlocked.
        const bool unlocked = index < level.get();
        entry.set("look", index);
        entry.set("unlocked", unlocked);
        entry.set("equipped", index == equipped.get());
        entry.set("title", unlocked ? title(index) : fmt::format("{}. ???", index + 1));
        entry.set("effect", unlocked ? growth_items()[growth_item - 1].effect(index + 1) : "???????");
        entry.set_image(unlocked ? image(index, 0) : "emoji/white-question-mark");
    }
};

void GameCollectionTab1::awake() {
    // Static because the click handlers and the watch hold references to the shelf long after
    // awake has returned.
    static constexpr Shelf passives{player::growth_item::passive, keys::quorvelPassive_Lv, keys::quorvelPassive_equip,
                                    passive_title, gold_target::passive_effect_image};
    static constexpr Shelf arrows{player::growth_item::arrow, keys::allow_Lv, keys::allow_equip, arrow_title,
                                  gold_target::arrow_effect_image};
    if (kind_ == Kind::passives) {
        // Four rows fill the view. The others are made a step later, so that the book opens at once.
        static constexpr int in_view = 12;
        setCollection(passives, widget("passive_entries"), in_view, [] { return 0; });
        return after(0, [this] {
            setCollection(passives, widget("passive_entries_later"), gold_target::passive_count - in_view,
                          [] { return in_view; });
        });
    }
    // Worked out anew at each call, so it follows the frame's page: page 3 starts at index 48.
    setCollection(arrows, widget("arrow_entries"), TabControler3::looks_per_page,
                  [this] { return (frame_.page() - 1) * TabControler3::looks_per_page; });
}

void GameCollectionTab1::setCollection(const Shelf& shelf, const engine::Widget& repeater, int count,
                                       std::function<int()> first) {
    shelf.equipped.init();
    const std::vector<engine::Widget> entries = repeater.repeat(count);
    for (int place = 0; place < count; ++place) {
        // The name carries the place within its repeater, which starts again at 0 for the later
        // passives, and not the index of the look.
        on_click(entries[place].child(fmt::format("bt_window1_equip_tab{}_item[{}]", shelf.growth_item, place)),
                 [&shelf, first, place] {
                     core::play_button_sound();
                     // `first` is asked at the moment of the click. Place 5 stores index 53 on
                     // page 3, but 5 on page 1.
                     shelf.equipped.set(first() + place);
                 });
    }
    // This tuple holds the values that trigger a redraw. If `show` comes to depend on another
    // value, add it here, or the entries will go stale.
    watch([&shelf, first] { return std::tuple(first(), shelf.level.get(), shelf.equipped.get()); },
          [&shelf, first, entries] {
              int index = first();
              for (const engine::Widget& entry : entries) shelf.show(entry, index++);
          });
}

}  // namespace growth
