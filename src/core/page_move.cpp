/*
 * Shows one page of a window at a time and, each time the window is enabled, refreshes the dragon
 * and job lines and returns to the first page.
 */
#include "core/page_move.h"

#include <fmt/core.h>

#include <algorithm>

#include "player/dragons.h"
#include "player/job.h"
#include "player/keys.h"

namespace core {

pageMove::pageMove(engine::Widget root, int max_page)
    : Controller(root), win_page(root.children("win_page[{}]", max_page, 0)) {
    on_click("left_click", [this] { movePage(now_page - 1); });
    on_click("right_click", [this] { movePage(now_page + 1); });
}

std::string pageMove::getMyDrastep() {
    // Goes from the highest dragon down, so the first one owned is the best. Dragons count from 1
    // but their list from 0: dragon 3 has its name at index 2.
    for (int dragon = static_cast<int>(player::dragons.size()); dragon >= 1; --dragon) {
        const int count = keys::pet1_cnt(dragon).get();
        if (count >= 1) return fmt::format("나의 드래곤 : {} +{}단계", player::dragons[dragon - 1].name, count);
    }
    return "나의 드래곤 : 없음";
}

std::string pageMove::getMyQuorvelstep() {
    const player::Job job = player::hero_job();
    if (job.step < 1) return "나의 전직단계 : 없음";
    return fmt::format("나의 전직단계 : {} +{}단계", player::job_band_name(job.band()), job.step_in_band());
}

void pageMove::on_enable() {
    widget("txt_MydraStep").set_text(getMyDrastep());
    widget("txt_MyQuorvelStep").set_text(getMyQuorvelstep());
    movePage(0);
}

void pageMove::movePage(int idx) {
    const int max_page = static_cast<int>(win_page.size());
    // Needs at least one page, or the upper bound would fall below the lower. With five pages, a
    // right click on the last asks for index 5, gets 4 and still shows "5/5".
    now_page = std::clamp(idx, 0, max_page - 1);
    for (int page = 0; page < max_page; ++page) win_page[page].set_visible(page == now_page);
    widget("txt_pageNum").set_text(fmt::format("{}/{}", now_page + 1, max_page));
    widget("txt_nowPage").set_text(fmt::format("페이지{}", now_page + 1));
}

}  // namespace core
