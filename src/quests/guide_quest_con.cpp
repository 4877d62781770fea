/*
 * Runs the guide window from one saved number, the number of the current quest. Opening the window
 * draws the quest from that number. A claim checks the goal, pays the reward, moves the number on
 * and draws the window again. Messages have a panel of their own with its own close button.
 */
#include "quests/guide_quest_con.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/sound_manager.h"
#include "player/keys.h"
#include "quests/quest.h"

namespace quests {

guide_quest_con::guide_quest_con(engine::Widget root, engine::Widget opener) : Controller(root) {
    opener.show();
    on_click(opener, &guide_quest_con::openWindow);
    on_click("closeWindow", [this] { window.hide(); });
    on_click("GetRward", &guide_quest_con::GetRward);
    on_click("closeMessage", [this] { win_message.hide(); });
}

// Before the hub starts, so that its first backup carries the number.
void guide_quest_con::awake() {
    keys::guide_num.init(1);
}

void guide_quest_con::openWindow() {
    window.show();
    setGuide();
}

void guide_quest_con::setGuide() {
    const int number = keys::guide_num.get();
    const Quest* quest = find_quest(number);
    widget("txt_stage").set_text(title_of(number));
    widget("txt_contents").set_text(quest ? goal_with_progress(*quest) : "");
    widget("txt_explain").set_text(quest ? quest->explanation : "");

    // The number just past the chain still shows the last reward.
    const Quest* paying = number == std::ssize(chain()) + 1 ? &chain().back() : quest;
    std::vector<std::string> labels = paying ? paying->reward.labels() : std::vector<std::string>();
    // Padded with empty texts to one for each slot, so a reward with a single label fills the
    // first slot and hides the other two.
    labels.resize(obj_rwd.size());
    // The first slot holds gold or gold bars.
    obj_rwd.front().set_image(paying && paying->reward.bars > 0 ? "goods/gold_bar" : "emoji/money-bag");
    for (std::size_t slot = 0; slot < labels.size(); ++slot) {
        txt_rwd[slot].set_text(labels[slot]);
        obj_rwd[slot].set_visible(!labels[slot].empty());
    }
}

void guide_quest_con::GetRward() {
    core::play_button_sound();
    // Runs before the checks, so a refused claim can turn gold into bars as well.
    exchgMoney();
    const int number = keys::guide_num.get();
    const Quest* quest = find_quest(number);
    // An unprepared quest has to be caught here: its goal is never met, so the next check would
    // call it in progress.
    if (!quest || quest->goal.kind == Goal::Kind::unprepared) {
        core::play_alert_sound();
        return showMessage("다음 퀘스트는 준비 중입니다.\n금주 내로 업데이트 예정입니다.");
    }
    if (!quest->goal.is_met()) {
        return showMessage(
            fmt::format("<color=#FFAE00FF>[퀘스트{}] 진행중</color>\n아직 {} 완료하지 못하였습니다.\n"
                        "완료 후 보상을 수령해 주세요.",
                        number, base::with_particle(fmt::format("퀘스트{}", number), "을")));
    }
    // Number and quest were read before the tally, so the message names the quest just paid, while
    // setGuide reads the number again and draws the next one.
    const std::string paid = quest->reward.pay(quest->success_text);
    keys::guide_num.tally();
    showMessage(fmt::format("<color=#FFAE00FF>[퀘스트{}] 완료</color>\n축하드립니다.\n{}", number, paid));
    setGuide();
}

void guide_quest_con::showMessage(std::string_view text) {
    win_message.set_text(text);
    win_message.show();
}

}  // namespace quests
