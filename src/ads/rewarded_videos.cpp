/*
 * Takes a rewarded video from the player's request through the limit checks to the payment.
 * ShowVideo asks the server for the date first, except for dungeon skills, and show() then records
 * the placement in on_screen_. The network's events carry no placement, so the reward handler pays
 * whatever on_screen_ names, and the close handler clears it. Offers belong to scenes that can
 * vanish during any wait, so each routine tests its owner again after a reply. A new video is
 * requested at start, and again when one starts, rewards, closes or turns out not to be loaded.
 */
#include "ads/rewarded_videos.h"

#include <fmt/core.h>

#include <utility>

#include "ads/skill_run.h"
#include "base/date_time.h"
#include "base/text.h"
#include "core/request.h"
#include "core/sound_manager.h"
#include "engine/log.h"
#include "services/settings.h"

namespace ads {
namespace {

using Format = services::AdNetwork::Format;

constexpr std::string_view offline_text = "인터넷 연결을 확인하세요.";
constexpr std::string_view unreadable_text = "서버의 답을 확인하지 못했습니다.\n잠시 후 다시 시도해 주세요.";

struct DailyReward {
    std::string_view ask;
    std::string_view report;
    std::string_view taken;
};

const DailyReward* daily_reward(Placement placement) {
    static constexpr DailyReward first{
        "quorvel_daily_reward_get.php", "quorvel_daily_reward_set.php",
        "일일보상 수령가능 횟수를 초과하였습니다.\n 내일 다시 시도해주세요.(하루 1회 제한)"};
    static constexpr DailyReward second{
        "quorvel_daily_reward_get2.php", "quorvel_daily_reward_set2.php",
        "일일보상2 수령가능 횟수를 초과하였습니다.\n 내일 다시 시도해주세요.(하루 1회 제한)"};
    return placement == Placement::daily_reward1 ? &first : placement == Placement::daily_reward2 ? &second : nullptr;
}

// The ticket count is sent as a field and also passed to key(), so both must come from the same
// reading.
engine::PendingReply ask_limit(std::string_view endpoint) {
    const int tickets = keys::cho_dungeon_ticket(1).get();
    return core::Request(endpoint).id().add("ticket_cnt", tickets).key(tickets).send();
}

engine::PendingReply ask_date(std::string_view kind) {
    const int views = free_gems1.views.get();
    return core::Request("chk_date.php")
        .id()
        .add("orvid_cntShow", views)
        .add("orvid_cntShow2", free_gems2.views.get())
        .add("kind", kind)
        .key(views)
        .send();
}

// A failed request or an error page says nothing about the date, and must not start the counts anew.
void apply_date(const engine::Reply& date, const DailyCount& count) {
    // The reply is trimmed only for the test; the count stores and compares the untrimmed text.
    if (date && base::DateTime::parse(base::trim(*date))) count.turn_to(*date);
}

// Returns the reason for refusing, or nothing if the video may be shown. A used-up count is tested
// first, so that being offline then gets its own wording.
std::optional<std::string> free_gems_refusal(const DailyCount& count) {
    if (count.used_up() && !core::online()) return "인터넷에 연결되어 있지 않아\n\n영상을 시청할 수 없습니다.";
    if (count.used_up())
        return fmt::format("일일 광고소모량({}회)을 초과 하였습니다.\n\n내일 다시 시도해주세요.", count.cap);
    if (!core::online()) return std::string(offline_text);
    // Recognised by address: only the free_gems2 object itself has the wait, so callers must pass
    // the count by reference and not a copy.
    const auto wait = &count == &free_gems2 ? cool_down_text() : std::nullopt;
    if (wait) return "5분에 한번 시청 가능합니다.\n 남은 시간 " + *wait;
    return std::nullopt;
}

// A limit check that failed, or answered neither "true" nor "false", tells the player so instead of leaving the
// question standing.
void tell_unanswered(const VideoOffer& owner, const engine::Reply& reply) {
    core::play_alert_sound();
    owner.tell(reply ? unreadable_text : offline_text);
}

bool run_is_playing() {
    return SkillRun::Instance && SkillRun::Instance->isPlaying();
}

}  // namespace

admob_video::admob_video(engine::Widget root, services::AdNetwork& network)
    : Controller(root), rewardBasedVideo(network) {
    // VideoOffer's constructor registers through Instance, so this object must exist before any
    // offer is made.
    Instance.publish(*this);
    network.loaded.connect(lifetime(), [] { engine::log("a rewarded video is loaded"); });
    network.failed_to_load.connect(lifetime(), [](std::string why) { engine::log("no rewarded video: {}", why); });
    network.started.connect(lifetime(), [this] { HandleRewardBasedVideoStarted(); });
    network.rewarded.connect(lifetime(), [this] { HandleRewardBasedVideoRewarded(); });
    network.closed.connect(lifetime(), [this] { HandleRewardBasedVideoClosed(); });
}

void admob_video::start() {
    keys::cho_dun1_now_rwd.init();
    RequestRewardBasedVideo();
}

void admob_video::add_offer(Placement placement, VideoOffer& offer) {
    // Offers of scenes that are gone are dropped here, when a new one joins. The map entry itself
    // is never removed.
    std::erase_if(offers_[placement], [](const Owner& owner) { return !owner; });
    offers_[placement].emplace_back().publish(offer);
}

admob_video::Owner admob_video::owner_of(Placement placement) const {
    const auto offers = offers_.find(placement);
    return offers == offers_.end() ? Owner() : offers->second.front();
}

void admob_video::hide_questions(Placement placement) const {
    // at() throws for a placement that never had an offer; the callers reach this only after an
    // owner was found for it.
    for (const Owner& owner : offers_.at(placement)) {
        if (owner) owner->win_alert_message1.hide();
    }
}

void admob_video::tell(Placement placement, const VideoOffer& owner, std::string_view text) const {
    for (const Owner& offer : offers_.at(placement)) {
        if (offer && offer.get() != &owner) offer->win_alert_message1.hide();
    }
    owner.tell(text);
}

void admob_video::RequestRewardBasedVideo() {
    rewardBasedVideo.load(Format::video, {services::settings().video_unit, services::settings().test_device});
}

void admob_video::ShowVideo(Placement placement) {
    const Owner owner = owner_of(placement);
    // check_ covers the wait for the server, including the ticket check that chk_date awaits, and
    // on_screen_ covers the video itself. Together they keep a second click from starting another
    // video.
    if (!rule_of(placement) || !owner || check_.running() || on_screen_) return;
    const bool for_skill = placement == Placement::dungeon_skill;
    if (for_skill && !run_is_playing()) return hide_questions(placement);
    if (!core::online()) return tell(placement, *owner.get(), offline_text);
    if (!for_skill) {
        check_ = chk_date(placement, owner);
        return;
    }
    show(placement, *owner.get());
    // If no video was ready, on_screen_ is still empty and the owner's question stays, so that the
    // player can try again.
    if (on_screen_) hide_questions(placement);
}

engine::Routine admob_video::reset_counts() {
    const engine::Reply date = co_await ask_date("날짜초기화");
    // One reply serves all three counts. Each compares it with its own stored date, so only those
    // of another date go back to 0.
    for (const DailyCount* count : {&free_gems1, &free_gems2, &dungeon_tickets}) apply_date(date, *count);
}

engine::Routine admob_video::chk_date(Placement placement, Owner owner) {
    const PlacementRule& rule = *rule_of(placement);
    const engine::Reply date = co_await ask_date(rule.kind);
    // The daily rewards have no count, so the date changes nothing for them here; their limit is
    // asked for when the question is opened.
    if (rule.count) apply_date(date, *rule.count);
    if (!owner) co_return;

    const bool for_ticket = placement == Placement::dungeon_ticket;
    // Tested after the date has been applied, so yesterday's ten views do not lead to the extra
    // check. Only a count that is full today asks the server for more.
    if (for_ticket && dungeon_tickets.used_up()) {
        co_await chkTicket(owner);
        co_return;
    }
    const auto refusal = rule.count && !for_ticket ? free_gems_refusal(*rule.count) : std::nullopt;
    refusal ? tell(placement, *owner.get(), *refusal) : show(placement, *owner.get());
}

engine::Routine admob_video::chkTicket(Owner owner) {
    const engine::Reply allowed = co_await ask_limit("quorvel_chk_cho_dun1_ticket_get.php");
    if (allowed == "true") {
        // The count returns to 0 even if the scene has gone meanwhile, which allows ten more
        // tickets.
        dungeon_tickets.views.set(0);
        reset_counts();
        if (owner) show(Placement::dungeon_ticket, *owner.get());
    } else if (allowed == "false" && owner) {
        owner->tell("입장티켓 수령가능 횟수를 초과하였습니다.\n 내일 다시 시도해주세요.(하루 10회 제한)");
    } else if (owner) {
        tell_unanswered(*owner.get(), allowed);
    }
}

void admob_video::bt_open_daily_reward_video(Placement placement) {
    const Owner owner = owner_of(placement);
    if (!core::online()) return owner->tell(offline_text);
    chkDailyRwd(placement, owner);
}

engine::Routine admob_video::chkDailyRwd(Placement placement, Owner owner) {
    // Only the two daily rewards have an entry; any other placement would dereference null here.
    const DailyReward& reward = *daily_reward(placement);
    const engine::Reply open = co_await ask_limit(reward.ask);
    if (!owner) co_return;
    if (open == "true") {
        owner->win_alert_message1.show();
    } else if (open == "false") {
        owner->tell(reward.taken);
    } else {
        tell_unanswered(*owner.get(), open);
    }
}

void admob_video::dun_cho1_showvideo_list(int idx) {
    if (!run_is_playing()) return;
    const engine::Widget question = owner_of(Placement::dungeon_skill)->win_alert_message1;
    question.show();
    // The buttons count from 1 and the skills from 0: idx 2 shows the text of skill 1, the gold
    // bonus, and stores 1 for pay_skill to read after the video.
    if (const SkillTexts* skill = skill_texts(idx - 1)) {
        question.set_text(skill->question);
        keys::cho_dun1_now_rwd.set(idx - 1);
    }
}

void admob_video::show(Placement placement, const VideoOffer& owner) {
    const PlacementRule& rule = *rule_of(placement);
    if (!rewardBasedVideo.is_loaded(Format::video)) {
        tell(placement, owner, rule.not_ready);
        return RequestRewardBasedVideo();
    }
    if (rule.hub_button != 0) keys::menu_scene_rwd.set(rule.hub_button);
    // Set before the video is shown, because the handlers rely on it as soon as the network
    // reports back.
    on_screen_ = placement;
    rewardBasedVideo.show(Format::video);
}

void admob_video::HandleRewardBasedVideoStarted() {
    // Remembers whether this video paused a run, so that closing it resumes only a run that was
    // paused here.
    paused_run_ = run_is_playing();
    if (paused_run_) SkillRun::Instance->gameADplaying();
    RequestRewardBasedVideo();
}

void admob_video::HandleRewardBasedVideoRewarded() {
    RequestRewardBasedVideo();
    // With no placement on record there is nothing to pay.
    if (!on_screen_) return;
    const PlacementRule& rule = *rule_of(*on_screen_);
    const std::string message = rule.pay();
    if (rule.count) rule.count->views.tally();
    // Sent after the payment, so the ticket count in the report already includes any tickets that
    // daily reward 2 has added.
    if (const DailyReward* reward = daily_reward(*on_screen_)) ask_limit(reward->report);
    hide_questions(*on_screen_);
    // The prize is already paid at this point; if the scene has gone, only the message is lost.
    if (const Owner owner = owner_of(*on_screen_)) owner->tell(message);
}

void admob_video::HandleRewardBasedVideoClosed() {
    // Ends the payment's window as well as the block on ShowVideo: a reward reported after this
    // would find no placement and pay nothing.
    on_screen_.reset();
    if (std::exchange(paused_run_, false) && SkillRun::Instance) SkillRun::Instance->gameResume();
    RequestRewardBasedVideo();
}

}  // namespace ads
