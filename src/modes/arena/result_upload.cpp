/*
 * Packs the hero's fighting statistics and points into one request to the server. The four big
 * totals come from the caller, who may have taken them earlier; points, dragons and relics are
 * read when the request is built.
 */
#include "modes/arena/result_upload.h"

#include <fmt/core.h>

#include "base/text.h"
#include "modes/arena/duel_rules.h"
#include "player/keys.h"
#include "player/relics.h"

namespace arena {

HeroTotals HeroTotals::from_store() {
    constexpr stats::Form form = stats::Form::plain;
    // The order follows the fields of HeroTotals. All four are BigInt, so a swap would compile
    // unnoticed.
    return {stats::getQuorvelHP(form), stats::getQuorvelDEF(form),
            stats::spec_attack3(stats::quorvel_stepUp(stats::spec_attack2(form))), stats::totalPassJC(form)};
}

core::Request result_upload(const HeroTotals& totals) {
    // Read once, so that the same number goes into pvp_point and the key.
    const int points = keys::myInfo_PVPpoint.get();
    core::Request request("quorvel_allow_rank_myPvpInfoSetInsert14.php");
    request.id()
        .add("pvp_degree", keys::myInfo_PVPdegree.get())
        .add("pvp_point", points)
        .add("def_max", totals.totalDefJC_server.get_str())
        .add("hp_max", totals.totalHpJC_server.get_str())
        .add("speed_attack", base::decimal(keys::quorvel_atk_apeed.get()))
        .add("pvp_avoid", hero_avoid())
        .add("pvp_pass", totals.totalPassJC_server.get_str())
        .add("pvp_attack", totals.totalAtkJC_server.get_str());
    int kind = 0;
    for (const int count : Dragons::of_hero().counts) request.add(fmt::format("pet{}_lv", ++kind), count);
    // dodge_against_hero(0) is 0 less the relics' share, so the minus sign sends a positive
    // number: 3 of grade B and 1 of S give 14.
    return request.add("quorvel_grade", keys::quorvel_step.get())
        .add("ignore_defence", base::decimal(player::relic_count(player::relic::U, 0) * 0.5))
        .add("ignore_attack", base::decimal(player::relic_count(player::relic::U, 1) * 0.3))
        .add("ignore_avoid", -combat::dodge_against_hero(0))
        .add("headshot", base::decimal(combat::hero_hit_chances().headshot))
        .add("is_redata_update", "true")
        .add("is_redata_apply", counts_in_ten_thousands() ? "true" : "false")
        .key(points);
}

}  // namespace arena
