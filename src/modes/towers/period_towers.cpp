/*
 * Holds the rules of three towers in one table and runs the climb from it. Cost, prize and next
 * floor all follow from the stored floor, so charge must run before clear_floor moves that floor
 * on. The server's reply starts a climb again and sets the admission flags. The prize text is
 * built from what was really added.
 */
#include "modes/towers/period_towers.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "core/scenes.h"
#include "engine/random.h"
#include "player/keys.h"
#include "player/wallet.h"

namespace towers {
namespace {

// For floors below the last, from first_ticket_floor on. In the present table that is floors 40 to
// 49 of the monthly tower, since the other two have first_ticket_floor at their last floor.
constexpr int tickets_per_high_floor = 3;

}  // namespace

// The order matters, because apply_period_reset hands out the reply's fields in it. Each gem_draw
// must rise by last_roll and end at 100, or ranDia finds a wrong band or none.
const std::array<PeriodTower, 3>& period_towers() {
    // clang-format off
    static const std::array<PeriodTower, 3> all = {{
        {.name = "일일 탑", .entry_button = "goDailyTop", .fight_name = "bossScene_daily",
         .kind = 2, .scene = core::scenes::daily_tower,
         .floor_key = keys::daily_clk_now_stage, .floors = 10, .sheet_offset = 0,
         .floor_keys = 20, .last_floor_keys = 50,
         .floor_gems = 3000, .first_ticket_floor = 10, .last_floor_tickets = 0,
         .gem_draw = {{20, 15'000}, {50, 30'000}, {75, 45'000}, {85, 60'000}, {90, 75'000}, {93, 90'000},
                      {96, 105'000}, {99, 120'000}, {100, 150'000}},
         .finished_text = "일일탑을 이미 클리어하였습니다\n내일 또 도전해주세요.",
         .last_floor_text = "오늘의 일일탑 클리어! \n내일 다시 도전하세요~",
         .start_action = "boss_daily_start() call", .win_category = "boss_scene_daily"},

        {.name = "주간 탑", .entry_button = "goWeekTop", .fight_name = "bossScene_weekly",
         .kind = 3, .scene = core::scenes::weekly_tower,
         .floor_key = keys::weekly_clk_now_stage, .admission = keys::is_friday, .floors = 30, .sheet_offset = 50,
         .floor_keys = 50, .last_floor_keys = 100,
         .floor_gems = 9000, .first_ticket_floor = 30, .last_floor_tickets = 9,
         .gem_draw = {{50, 150'000}, {70, 210'000}, {80, 300'000}, {85, 390'000}, {90, 480'000}, {95, 570'000},
                      {99, 660'000}, {100, 750'000}},
         .closed_text = "금요일만 입장이 가능합니다.",
         .finished_text = "주간탑을 이미 클리어하였습니다\n다음주 금요일에 만나요.",
         .last_floor_text = "금주의 주간탑 클리어! \n다음주에 만나요~",
         // Its wins have always been counted with the daily tower's.
         .start_action = "boss_weekly_start() call", .win_category = "boss_scene_daily"},

        {.name = "월간 탑", .entry_button = "goMonthTop", .fight_name = "bossScene_monthly",
         .kind = 4, .scene = core::scenes::monthly_tower,
         .floor_key = keys::monthly_clk_now_stage, .admission = keys::is_1day, .floors = 50, .sheet_offset = 100,
         .floor_keys = 100, .last_floor_keys = 300,
         .floor_gems = 15'000, .first_ticket_floor = 40, .last_floor_tickets = 15,
         .gem_draw = {{50, 300'000}, {70, 600'000}, {90, 900'000}, {95, 1'200'000}, {100, 1'500'000}},
         .closed_text = "매달 1일에만 입장이 가능합니다.",
         .finished_text = "월간탑을 이미 클리어하였습니다\n다음달 1일에 만나요.",
         .last_floor_text = "이번달의 월간탑 클리어! \n다음달에 만나요~",
         .start_action = "boss_monthly_start() call", .win_category = "boss_scene_monthly"},
    }};
    // clang-format on
    return all;
}

std::string PeriodTower::Prize::label() const {
    return lottery_tickets > 0 ? fmt::format("{} + 복권{}장", gems, lottery_tickets) : std::to_string(gems);
}

bool PeriodTower::charge() const {
    return wallet::spend(keys::pvp_key, cost());
}

int PeriodTower::ranDia() const {
    // Takes the first band whose last_roll is not below the draw: in the daily tower a 20 gives
    // 15,000 and a 21 gives 30,000.
    return std::ranges::lower_bound(gem_draw, engine::random_int(1, 101), {}, &GemBand::last_roll)->gems;
}

// Needs a floor from 1 to the last, as has_floor_left tells: a stored 0 would be paid and moved on
// to 1.
std::string PeriodTower::clear_floor() const {
    const int floor = floor_key.get();
    const Prize prize = floor == floors ? Prize{ranDia(), last_floor_tickets}
                                        : Prize{floor_gems, floor >= first_ticket_floor ? tickets_per_high_floor : 0};
    const player::Granted gems = wallet::add_diamonds(prize.gems);
    const player::Granted tickets =
        prize.lottery_tickets > 0 ? player::add(keys::lotto_cnt, prize.lottery_tickets) : player::Granted{};
    // Moves on even when a limit cut the prize short, so a floor is not paid again. The 0 keeps
    // has_floor_left false until a reset.
    floor_key.set(floor == floors ? 0 : floor + 1);
    const Prize paid{static_cast<int>(gems.added), static_cast<int>(tickets.added)};
    return player::told({}, paid.label(), {{"보석", gems}, {"벨또복권", tickets}});
}

void apply_period_reset(std::string_view reply) {
    std::vector<std::string> fields = base::split(reply);
    for (std::string& field : fields) field = base::trim(field);
    // An error page, a cut reply or a word of another request's would otherwise shut the towers until the next.
    const auto is_answer = [](const std::string& field) { return field == "true" || field == "false"; };
    // Checked before the first write, so that a bad reply cannot change one tower and spare
    // another. It also bounds the iterator below: one field for the daily tower and two for each
    // of the others make five. Further fields are ignored.
    if (fields.size() < 5 || !std::all_of(fields.begin(), fields.begin() + 5, is_answer)) return;
    // Each tower has a field for its reset, and then one for its admission if it has any.
    auto field = fields.begin();
    for (const PeriodTower& tower : period_towers()) {
        // A "true" restarts even a half-done climb; a "false" leaves the floor as it is.
        if (*field++ == "true") tower.floor_key.set(1);
        // Written both ways, so that a closed day takes back an earlier admission.
        if (tower.admission) tower.admission->set(*field++ == "true" ? 1 : 0);
    }
}

}  // namespace towers
