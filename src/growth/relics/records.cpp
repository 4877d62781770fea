/*
 * Reports relic counts to the game server, either one relic after a draw or whole grades at once.
 * Both functions read the counts from the store, so a change must be stored before they are
 * called.
 */
#include "growth/relics/records.h"

#include "base/text.h"
#include "core/request.h"
#include "player/relics.h"
#include "player/wallet.h"

namespace relics {

void insert_artifect(int grade, int kind) {
    // The server numbers relics in one run across the grades, so the kind is added to the grade's
    // first number.
    const int art_num = player::relic_grade(grade).first_record + kind;
    core::Request("quorvel_allow_artifect.php")
        .id()
        .add("art_num", art_num)
        .add("art_cnt", player::relic_count(grade, kind))
        .key(art_num)
        .send();
}

void art_Tracking() {
    core::Request request("quorvel_insert_artinfo.php");
    request.id().add("dia", wallet::diamonds());
    int grade = player::relic::C;
    // The names must stay in grade order from C, because grade moves on by one with each name.
    for (const char* name : {"art_c", "art_b", "art_a", "art_s", "art_ss"}) {
        std::vector<std::string> counts;
        for (int kind = 0; kind < player::relic_grade(grade).kinds; ++kind) {
            counts.push_back(std::to_string(player::relic_count(grade, kind)));
        }
        request.add(name, base::join(counts));
        ++grade;
    }
    request.key(wallet::diamonds()).send();
}

}  // namespace relics
