/*
 * Runs the save store against real files in a temporary folder: a clean restart, damaged files, a
 * second opener, an unwritable folder and a disk that refuses writes. Stores live in short scopes,
 * because a folder admits one open store at a time and reopening is what proves the data reached
 * the disk. Some tests use the store directly, others run a whole game on the same folder.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "support/scene_test.h"

namespace {

namespace fs = std::filesystem;
using engine::SaveStore;

class SaveFile : public testing::Test {
protected:
    // The store closes on return, so a test can then damage the file or open the folder again.
    void save_rubies(int count) {
        const SaveStore store(folder.path());
        keys::ruby.set(count);
    }
    std::string file(const std::string& name) const { return folder.path() + "/" + name; }

    TemporaryFolder folder;
};

TEST_F(SaveFile, PresenceAndTypeSurviveARestart) {
    const SaveStore::Values values = {{"int", -1},
                                      {"long", INT64_MIN},
                                      {"ulong", UINT64_MAX},
                                      {"float", 2.79999995f},
                                      {"flag", true},
                                      {"text", std::string("'; 가\n\0z", 9)},
                                      {"empty", std::string()}};
    {
        SaveStore store(folder.path());
        for (const auto& [name, value] : values) store.set(name, value);
        // Committed first, so the erase has to remove an entry already saved. No commit follows
        // it, which leaves closing the store to make the erase last.
        store.set("gone", 0);
        store.commit();
        store.erase("gone");
    }
    EXPECT_EQ(SaveStore(folder.path()).values(), values);
}

TEST_F(SaveFile, ADamagedFileIsSetAsideAndTheGoodCopyTakesItsPlace) {
    save_rubies(7);
    int round = 0;
    // Sizes cut or stretch the file, and -1 overwrites it with text. The rubies are saved once, so
    // each recovery must leave a usable good copy for the next round.
    for (const int size : {0, 100, 5000, -1}) {
        size < 0 ? void(std::ofstream(file("save.db")) << "garbage") : fs::resize_file(file("save.db"), size);
        const auto damaged_size = fs::file_size(file("save.db"));
        const SaveStore store(folder.path());
        EXPECT_EQ(store.recovery(), SaveStore::Recovery::from_good_copy) << size;
        EXPECT_EQ(keys::ruby.get(), 7);
        EXPECT_EQ(fs::file_size(file("save.damaged-" + std::to_string(++round) + ".db")), damaged_size);
    }
}

TEST_F(SaveFile, WithNoGoodCopyEitherThePlayerIsToldAndBothAreKept) {
    for (const char* name : {"save.db", "save.good.db"}) std::ofstream(file(name)) << "garbage";
    playtest::Driver game({.data = folder.path()});
    game.start();
    EXPECT_THAT(game.text("alertMessage_message_save"), testing::HasSubstr("처음부터"));
    game.tap("alertMessage_okBt_save");
    EXPECT_TRUE(fs::exists(file("save.damaged-1.db")) && fs::exists(file("save.damaged-2.db")));
}

TEST_F(SaveFile, RefusesASecondGameAndAFolderThatCannotBeWritten) {
    const SaveStore first(folder.path());
    EXPECT_THAT([&] { SaveStore second(folder.path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another copy")));
    EXPECT_THAT([] { SaveStore store("/proc/self"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot write")));
}

TEST_F(SaveFile, AFullDiskIsReportedAndTheWriteIsTriedAgain) {
    {
        playtest::Driver game({.data = folder.path()});
        game.start();
        game.wait(1);

        // By default this signal ends the process; ignored, an oversized write fails with an error
        // instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // The hard limit is kept, so the soft one can be raised again below.
        const rlimit full{1, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        keys::ruby.set(9);
        game.wait(2);
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_TRUE(game.visible("save_failed"));

        // No key changes here, so the game itself must retry the write.
        game.wait(2);
        EXPECT_FALSE(game.visible("save_failed"));
    }
    const SaveStore store(folder.path());
    EXPECT_EQ(keys::ruby.get(), 9);
}

}  // namespace
