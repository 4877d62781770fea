/*
 * Shows three ranking boards in one window and refreshes a board whenever its tab is shown. The
 * table `tabs` holds what differs between them, and tab numbers from 1 to 3 index it at tab - 1.
 * Rank_insert, Rank_select and Rank_my_select run as a chain, each starting the next at its end,
 * so the board is asked for after the player's new value was sent. Without a network the pages
 * still switch, and the lists keep their earlier texts.
 */
#include "menu/ranking_window.h"

#include <array>

#include "base/text.h"
#include "core/button_click.h"
#include "core/request.h"
#include "core/sound_manager.h"
#include "menu/reports.h"
#include "player/keys.h"
#include "player/wallet.h"

namespace menu {
namespace {

using core::buttonClick;
using core::Request;
using Page = TabControler4::Page;

constexpr int gold_tab = 1;

// The column names are completed by RankList with a row index. own_suffix is appended to the names
// of the player's own three labels, so tab 2 looks for txt_my_rank_no2.
struct Tab {
    engine::PendingReply (*upload)();
    std::string_view board_path;
    std::string_view own_path;
    RankList::Names columns;
    std::string_view own_suffix;
};

constexpr std::array<Tab, 3> tabs = {{
    {upload_gold,
     "allow_rank_select_2.php",
     "allow_my_rank_select_2.php",
     {"txt_rank_no", "txt_rank_id", "txt_rank_money"},
     ""},
    {upload_passive_level,
     "allow_rank_select2.php",
     "allow_my_rank_select2.php",
     {"txt_rank_no2", "txt_rank_id2", "txt_rank_quorvel"},
     "2"},
    {upload_arrow_level,
     "allow_rank_select3.php",
     "allow_my_rank_select3.php",
     {"txt_rank_no3", "txt_rank_id3", "txt_rank_money3"},
     "3"},
}};

// False, with nothing written, if there are too few fields.
bool write(const RankList::Row& row, const Fields& fields) {
    if (fields.size() < 3) return false;
    row.rank.set_text(one_line(fields[0], 8));
    row.name.set_text(one_line(fields[1]));
    row.value.set_text(one_line(fields[2]));
    return true;
}

// The gold board answers the rank alone.
Fields own_fields(int tab, const std::string& reply) {
    // The whole reply is taken as the rank, while the name and the amount come from the stored
    // player data. This gives the three fields that write() asks for.
    if (tab == gold_tab) return {reply, keys::gameID.get(), std::to_string(wallet::money())};
    return base::split_dropping_empty(reply, ",");
}

engine::Routine Rank_my_select(engine::Controller&, Page* page) {
    const auto reply = co_await Request(tabs[page->tab - 1].own_path).id().send();
    // A failed request leaves the player's own line as it was.
    if (reply) write(page->own, own_fields(page->tab, *reply));
}

engine::Routine Rank_select(engine::Controller& owner, Page* page) {
    const auto reply = co_await Request(tabs[page->tab - 1].board_path).send();
    int index = 0;
    for (const std::string& line : RankList::rows_of(reply.value_or(""), "\n")) {
        // The first row with fewer than three fields ends the loop, and later rows keep their old
        // texts. The player's own rank is requested even then.
        if (!write(page->list.row(index++), base::split(line))) break;
    }
    Rank_my_select(owner, page);
}

engine::Routine Rank_insert(engine::Controller& owner, Page* page) {
    // The upload's reply is waited for but not looked at, so the board is fetched whatever the
    // server answered.
    co_await tabs[page->tab - 1].upload();
    // The gold tab hands buttonClick::bc on as the owner, even when the upload belonged to this
    // window. The other tabs pass on the owner they were given.
    Rank_select(page->tab == gold_tab ? *buttonClick::bc.get() : owner, page);
}

}  // namespace

TabControler4::TabControler4(engine::Widget window) : Controller(window) {
    for (int tab = 1; tab <= std::ssize(tabs); ++tab) {
        const engine::Widget page = widget("window_tab" + std::to_string(tab));
        const auto own = [&](std::string stem) { return page.child(stem.append(tabs[tab - 1].own_suffix)); };
        // pages_ grows only here. The routines hold pointers into it across their waits, and
        // adding a page later could leave those pointers dangling.
        pages_.push_back({tab,
                          page,
                          RankList(page.child("rank_list"), tabs[tab - 1].columns),
                          {own("txt_my_rank_no"), own("txt_my_rank_id"), own("txt_my_rank_money")}});
        on_click(window1Bt[tab - 1], &TabControler4::tab_click, tab);
    }
    on_click("closeBt", &TabControler4::closeWin);
    // buttonClick::bc has to exist before this window is built. The callback shows nowTab, which
    // is static, so a rebuilt window comes back to the tab chosen last.
    buttonClick::bc->add_window(4, window, [this] { show_tab(nowTab, *buttonClick::bc.get()); });
}

void TabControler4::tab_click(int tab) {
    core::play_tab_sound();
    show_tab(tab, *this);
}

// Opening the window passes buttonClick::bc as the owner, a tab click passes this window. A click
// on the tab already shown uploads and fetches again.
void TabControler4::show_tab(int tab, engine::Controller& owner) {
    nowTab = tab;
    for (const Page& page : pages_) {
        page.root.set_visible(page.tab == tab);
        window1Bt[page.tab - 1].set("chosen", page.tab == tab);
    }
    if (core::online()) Rank_insert(owner, &pages_[tab - 1]);
}

void TabControler4::closeWin() {
    core::play_button_sound();
    buttonClick::bc->close_window(root());
}

}  // namespace menu
