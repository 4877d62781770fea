/*
 * Reads the command line, sets up the platform and runs the game until its window closes. Without
 * a configured server it starts one of its own on the local machine and points the game at it.
 * Errors travel as exceptions to main, which prints them and returns 1. The order of the locals in
 * play matters, because they are destroyed in reverse and the game depends on those declared
 * before it.
 */
#include <fmt/core.h>

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <csignal>
#include <random>

#include "app/game.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/network.h"
#include "engine/save_store.h"
#include "engine/stage.h"
#include "local_server/server.h"
#include "services/platform.h"

namespace {

// The longest wait for the network at quit, in milliseconds, so an unresponsive server cannot hold
// up the exit for more than 1.5 seconds.
constexpr int grace_at_quit_ms = 1500;

struct Launch {
    services::Settings settings;
    std::string data_folder;
};

// Nothing when the command line only asked for a text. It needs no display.
std::optional<Launch> read_command_line(int argc, char** argv) {
    // Qt allows one application object at a time. This one ends with the function, which leaves
    // room for the QGuiApplication in play.
    const QCoreApplication application(argc, argv);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/quorvel";
    const QString config =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/quorvel/quorvel.ini";
    QCommandLineParser options;
    options.setApplicationDescription("Quorvel, an idle role-playing game.");
    options.addOptions({{"server", "The game server; without one the game runs its own.", "URL"},
                        {"data", "The folder of the save (" + data + ").", "DIR", data},
                        {"config", "The settings file (" + config + ").", "FILE", config},
                        {"verbose", "Writes the debug log to standard error."},
                        {"help", "Shows this help."},
                        {"version", "Shows the version."}});
    // parse reports a failure and leaves the reaction to the caller, whereas process would end the
    // program by itself.
    if (!options.parse(QCoreApplication::arguments())) throw std::runtime_error(options.errorText().toStdString());
    if (!options.positionalArguments().isEmpty()) {
        throw std::runtime_error("unexpected argument " + options.positionalArguments().first().toStdString());
    }
    if (options.isSet("help") || options.isSet("version")) {
        fmt::print("{}", options.isSet("help") ? options.helpText().toStdString() : "Quorvel " QUORVEL_VERSION "\n");
        return std::nullopt;
    }
    // Only a file named on the command line has to exist; the default path goes to read_settings
    // unchecked.
    if (options.isSet("config") && !QFileInfo::exists(options.value("config"))) {
        throw std::runtime_error("there is no settings file " + options.value("config").toStdString());
    }
    if (options.value("data").isEmpty()) throw std::runtime_error("--data needs a folder");

    engine::set_verbose(options.isSet("verbose"));
    Launch launch{services::read_settings(options.value("config").toStdString()), options.value("data").toStdString()};
    if (options.isSet("server")) {
        // Applied after the settings file is read, so the command line wins over it.
        launch.settings.server = services::checked_address(options.value("server").toStdString(), "--server");
    }
    return launch;
}

void play(const Launch& launch, int argc, char** argv) {
    engine::SaveStore store(launch.data_folder);
    // Qt aborts the process when it finds no display, so the usual variables are checked first to
    // give a plain error. QT_QPA_PLATFORM counts too, since it can choose a platform that needs no
    // display, such as offscreen.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        throw std::runtime_error("there is no display to open a window on");
    }
    // Has to come before the QGuiApplication is constructed.
    engine::Stage::prepare_process(engine::Stage::Mode::window);
    const QGuiApplication application(argc, argv);

    services::Platform platform;
    platform.settings = launch.settings;
    // True only when a server was configured; the test must use launch.settings, as
    // platform.settings.server is filled in below.
    platform.device.use_desktop(!launch.settings.server.empty());
    // Declared out here so that the local server lives until play returns and not just to the end
    // of the if block.
    std::optional<local_server::Server> server;
    if (launch.settings.server.empty()) {
        platform.settings.server =
            fmt::format("http://127.0.0.1:{}", server.emplace(launch.data_folder).listen("127.0.0.1", 0));
    }

    engine::Network network;
    const engine::Audio audio(engine::Audio::Output::speakers);
    engine::Stage stage(engine::Stage::Mode::window, "벨코르 키우기");
    app::Game game(stage, std::random_device()(), base::DateTime::system_now());
    game.launch();
    stage.preload_layouts();
    stage.run(game.runtime());
    // Shutting down comes first, so that what the game still sends or saves at its end is covered
    // by the wait and by the check of the store after it.
    game.runtime().shut_down();
    network.wait_until_idle(grace_at_quit_ms);
    if (!store.write_error().empty())
        throw std::runtime_error("the last progress was not saved: " + store.write_error());
}

}  // namespace

int main(int argc, char** argv) try {
    // A file size limit should be a failed write that the game reports, not its end.
    std::signal(SIGXFSZ, SIG_IGN);
    // After --help or --version there is no Launch, so play is skipped and the program ends with
    // 0.
    if (const auto launch = read_command_line(argc, argv)) play(*launch, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quorvel: {}\n", error.what());
    return 1;
}
