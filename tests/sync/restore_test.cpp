/*
 * Tests the backup from end to end: the upload request, the purchase counts that follow the
 * server's date, and the restore, which fetches its replies step by step and applies each one.
 * Most tests drive the game by loading the hub, which starts the date check and any waiting
 * restore, and then stepping until the replies are in. One test runs the real server as a child
 * process, and the last one feeds replies straight to apply_restore_step().
 */
#include "base/text.h"
#include "core/request.h"
#include "local_server/server.h"
#include "support/process.h"
#include "support/scene_test.h"
#include "sync/columns.h"
#include "sync/restore_steps.h"
#include "sync/upload.h"

namespace {

using backup::apply_restore_step;
using testing::HasSubstr;
using Values = engine::SaveStore::Values;

// Without a '?' find() gives npos, and npos + 1 is 0, so the whole text is then read as the query.
std::string query_value(const std::string& request, const std::string& name) {
    return local_server::Query(request.substr(request.find('?') + 1)).text(name);
}

std::string zeros(int count, std::string_view separator = ",") {
    return base::join(std::vector<std::string>(count, "0"), separator);
}

using Backup = SceneTest;

TEST_F(Backup, TheUploadHas111KeysAndThreeKindsOfFlag) {
    keys::gameID.set("궁수");
    keys::ruby.set(-5);
    // Set to 0, yet the upload below says "true" for autoclick1 and "1" for angel: that the key
    // exists is what counts, not its value.
    keys::isBuyed_autoAllow.set(0);
    keys::isBuyed_engel.set(0);
    keys::dungeon_skill_auto(1).set(2);
    // Ends up as the ninth number of art_sss, after eight zeros.
    keys::artifact_cnt(7, 8).set(4);
    keys::chowor_num_on(6).set(1);
    backup::userTracking();

    const std::string sent = game->requests().at(0);
    EXPECT_EQ(base::split(sent, "&").size(), 111);
    EXPECT_THAT(sent, testing::StartsWith("quorvel_insert_datasave22_7.php?id=%EA%B6%81%EC%88%98&dia=0&ruby=-5&"));
    // The key is the MD5 of the id followed by the dia value, here 궁수 and 0.
    EXPECT_THAT(sent, testing::EndsWith("&pvp_point_chck=0&Key=" + core::getMD5("궁수0")));
    const std::pair<const char*, std::string> values[] = {
        {"autoclick1", "true"},           {"dun1_package", "false"},    {"angel", "1"},
        {"angel_colltime", "0"},          {"art_sss", zeros(8) + ",4"}, {"art_m", zeros(4)},
        {"dun3_itemlist", zeros(51, ".")}};
    for (const auto& [name, value] : values) EXPECT_EQ(query_value(sent, name), value) << name;
    // The upload itself clears this flag.
    EXPECT_EQ(keys::chowor_num_on(6).get(), 0);
}

TEST_F(Backup, TheServersDateResetsThePurchaseCounts) {
    enter_hub();
    // What is left of the daily, weekly and monthly counts after a visit to the hub.
    const auto left = [this] {
        // All three counts start at 1 on each visit, so a 0 in the result means that this visit
        // cleared it. The digits stand for daily, weekly and monthly.
        for (int tab = 1; tab <= 3; ++tab) keys::package_buy_cnt(tab, 6).set(1);
        game->load(core::scenes::hub);
        game->step();
        std::string counts;
        for (int tab = 1; tab <= 3; ++tab) counts += std::to_string(keys::package_buy_cnt(tab, 6).get());
        return counts;
    };
    // A week begins on a Friday, and ends also for a player who skipped it.
    const std::pair<const char*, const char*> visits[] = {
        {"2027-01-04 23:00:00", "111"}, {"2027-01-07", "011"}, {"2027-01-09", "001"}, {"2027-01-15", "001"},
        {"2027-02-27", "000"},          {"2027-03-02", "010"}, {"2027-02-26", "001"}, {"2027-10-01", "000"}};
    for (const auto& [date, counts] : visits) {
        game->date(date);
        EXPECT_EQ(left(), counts) << date;
    }
    // A failed call, an empty reply, an impossible date and a page of HTML all leave the counts
    // and the stored date alone.
    for (const auto& reply : {std::optional<std::string>(), {""}, {"2027-02-30"}, {"<html>not a date</html>"}}) {
        game->reply("chk_package_date.php", reply);
        EXPECT_EQ(left(), "111");
    }
    EXPECT_EQ(keys::package_Date.get(), "2027-10-01");
}

TEST_F(Backup, ALateGameSaveReachesANewDeviceThroughTheRealServer) {
    const TemporaryFolder server_folder;
    const QStringList data = {"--data", QString::fromStdString(server_folder.path())};
    Process server(program("quorvel-server"), data + QStringList{"--port", "0"});
    // With port 0 the system picks a free port, so the address has to be read from the last word
    // of the line the server prints.
    const std::string address = base::split(server.next_line(), " ").back();
    const auto new_device = [&] {
        game.reset();
        game = std::make_unique<playtest::Driver>(playtest::Driver::Options{.server = address});
    };

    new_device();
    enter_hub("예전");
    // Every key of the wire format gets a value of its own, so that two fields cannot be swapped unnoticed.
    int next = 30;
    // Number columns get 31, 32 and so on; the other forms hold flags and get 1.
    for (const backup::Column& column : backup::columns()) {
        const bool counts =
            column.form == backup::Column::Form::numbers || column.form == backup::Column::Form::angel_level;
        for (const auto& key : column.keys) key.set(counts ? ++next : 1);
    }
    // These levels replace the counter's values, which start above 30. Pieces 1 to 6 get 25 down
    // to 20, so they still differ from each other.
    for (int piece = 1; piece <= 6; ++piece) keys::pvp_intNowLv(piece).set(26 - piece);
    keys::intNowLv(5).set(50);
    keys::intNowLv(7).set(21);
    keys::allow_Lv.set(15'000);
    keys::quorvelPassive_Lv.set(68);
    keys::fever_go_on.set(0);
    wallet::set_money(wallet::bar_value + 12'345);
    game->load(core::scenes::play);
    game->step();
    keys::pvp_point_chck.set(10);
    game->load(core::scenes::hub);
    game->step();
    // A copy, because new_device() destroys the game that holds these values.
    const Values old_save = engine::SaveStore::current().values();

    new_device();
    enter_hub("새기기");
    Process operator_command(program("quorvel-server"), data + QStringList{"restore", "예전", "새기기"});
    // Waiting for this line makes sure that the command has done its work before the hub asks for
    // a restore.
    ASSERT_THAT(operator_command.next_line(), HasSubstr("gets the backup"));
    game->load(core::scenes::hub);
    game->step(10);
    ASSERT_EQ(game->text("txt_dataLoading"), "데이터 복구가 완료되었습니다.");

    const Values& restored = engine::SaveStore::current().values();
    // These columns are not compared, as their keys need not come back with the values that were
    // sent.
    const std::vector<std::string> one_way = {"version_code_now", "orvidads_shown_cnt", "cho_dun1_auto_cnt",
                                              "dun3_package",     "cho_dun4_package",   "chowor_num6_ticket"};
    for (const backup::Column& column : backup::columns()) {
        if (std::ranges::count(one_way, column.name) > 0) continue;
        for (const auto& key : column.keys) {
            EXPECT_EQ(restored.at(std::string(key.name())), old_save.at(std::string(key.name()))) << key.name();
        }
    }
    for (const char* key : {"LongMoney", "allow_Lv", "quorvelPassive_Lv"})
        EXPECT_EQ(restored.at(key), old_save.at(key)) << key;
    EXPECT_EQ(keys::quorvel_HP_max.get(), 80'000);
    EXPECT_EQ(keys::pvp_intNowRevLv(6).get(), 4);
    EXPECT_EQ(keys::autoAllow_time.get(), 3);
    EXPECT_EQ(keys::nowPvpScore.get(), 9);
    EXPECT_EQ(keys::ReDataType.get(), 1);

    tap({"bt_dataLoading"});
    game->load(core::scenes::hub);
    game->step(10);
    EXPECT_FALSE(game->visible("win_dataLoading")) << "a restore is served once";
}

TEST_F(Backup, ABadReplyAtAnyStepWritesNothingSaysSoAndIsTriedAgainLater) {
    enter_hub();
    game->server().command({"restore", "궁수"});
    for (int step = 1; step <= backup::restore_step_count; ++step) {
        const std::string endpoint(backup::restore_endpoint(step));
        for (const auto& reply : {std::optional<std::string>(), {""}, {"1,1,1,1,7"}, {"<html>oops</html>"}}) {
            SCOPED_TRACE(endpoint + " " + reply.value_or("fails"));
            game->reply(endpoint, reply);
            game->load(core::scenes::hub);
            // Lets the earlier steps pass first. What they may have written is then already in
            // `before`, and the comparison is about the bad reply alone.
            game->step(step - 1);
            // Nothing can be tapped while the restore is running.
            EXPECT_THAT(game->buttons(), testing::IsEmpty());
            const Values before = engine::SaveStore::current().values();
            game->step(5);
            EXPECT_EQ(game->text("txt_dataLoading"), "데이터 복구에 실패하였습니다.");
            EXPECT_EQ(engine::SaveStore::current().values(), before);
            tap({"bt_dataLoading"});
        }
        // Without this the scripted reply would stay, and the next round would never get past this
        // step.
        game->let_server_answer(endpoint);
    }
    // The restore is still waiting on the server after all those failures, and now runs to its
    // end.
    game->load(core::scenes::hub);
    game->step(10);
    EXPECT_THAT(game->text("txt_dataLoading"), HasSubstr("완료"));
    EXPECT_EQ(keys::intNowLv(3).get(), 1) << "a level is never served as 0";
}

TEST_F(Backup, TheBackKeyWaitsUntilTheRestoreIsAcknowledged) {
    enter_hub();
    game->server().command({"restore", "궁수"});
    // The failure at step 3 makes the restore end with a message that has to be tapped away.
    game->reply(std::string(backup::restore_endpoint(3)), std::nullopt);
    game->load(core::scenes::hub);
    // Two steps stop in the middle of the restore, with its window already up.
    game->step(2);
    ASSERT_TRUE(game->visible("win_dataLoading"));
    game->back();
    EXPECT_FALSE(game->visible("window_popup_exit")) << "it would lie under the restore";
    game->step(5);
    tap({"bt_dataLoading"});
    game->back();
    EXPECT_TRUE(game->visible("window_popup_exit"));
}

TEST_F(Backup, NobodyElseIsServedARestore) {
    enter_hub();
    game->server().command({"restore", "궁수"});
    // The Key is right for this id and dia, so the 400 comes from there being no restore for x.
    EXPECT_EQ(
        game->server().answer("/quorvel_loadData2.php?id=x&dia=0&loadID=1&kind=1&Key=" + core::getMD5("x0")).status,
        400);
}

TEST_F(Backup, TheLayoutsLenienciesAndMends) {
    // Empty fields, words in place of numbers and a surplus field at the end are all accepted. The
    // 12 is the seventh field.
    EXPECT_TRUE(apply_restore_step(1, "0,,1,true,junk,,12,,0,,,extra"));
    EXPECT_EQ(keys::tank_Lv.get(), 12);
    EXPECT_EQ(keys::tab2_intNowLv(3).get(), 1);

    // Builds a reply of 27 fields, with the gold second and the armour ninth.
    const auto second = [](const char* gold, const char* armour) {
        return apply_restore_step(
            2, "0," + std::string(gold) + "," + zeros(6) + "," + armour + "," + zeros(7) + ",5000," + zeros(10));
    };
    keys::quorvel_attack.set(77);
    // One more than the largest 64-bit signed integer, so the whole reply is refused.
    EXPECT_FALSE(second("9223372036854775808", "0"));
    // The gold is fine here; the armour level of 26 alone is enough for a refusal.
    EXPECT_FALSE(second("5", "26"));
    EXPECT_TRUE(second("5", "0"));
    EXPECT_EQ(keys::quorvel_HP_max.get(), 500);
    EXPECT_EQ(keys::quorvel_attack.get(), 77);
    EXPECT_TRUE(keys::get_boss_reward(299).exists() && !keys::get_boss_reward(300).exists());

    keys::isBuyed_autoAllow.set(1);
    EXPECT_TRUE(apply_restore_step(4, "other,true,false," + zeros(16)));
    EXPECT_EQ(keys::autoAllow_step.get(), 2);
    EXPECT_TRUE(keys::isBuyed_autoAllow.exists());

    // The 52 is one past the 51 entries of the item list, which are all 0, and its effect still
    // comes out as 1.
    EXPECT_TRUE(apply_restore_step(6, zeros(17) + ",52," + zeros(4) + "," + zeros(51, ".") + "," + zeros(5)));
    EXPECT_EQ(keys::dungeon3_effect(52).get(), 1);
}

}  // namespace
