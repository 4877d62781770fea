/*
 * Runs the local game server from the command line, either to serve HTTP or to carry out one
 * operator command and print its result. main parses the options and opens the server on the data
 * folder, then treats the free words as a command and its arguments. With no words it calls serve,
 * which blocks until SIGINT or SIGTERM arrives. Exceptions from any of these steps reach main's
 * handler, which prints the message to stderr and returns 1.
 */
#include <fmt/core.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>
#include <csignal>

#include "base/text.h"
#include "local_server/server.h"

namespace {

void print_help(const QCommandLineParser& options) {
    fmt::print("{}\nCommands (with none, it serves until it is interrupted):\n", options.helpText().toStdString());
    for (const auto& feature : local_server::features()) {
        for (const auto& command : feature.commands) {
            fmt::print("  {} {}\n      {}\n", command.name, command.arguments, command.summary);
        }
    }
}

// An IPv6 address is bracketed, or its colons would run into the port's.
std::string link(const std::string& host, int port) {
    const bool bracketed = host.find(':') != std::string::npos;
    return fmt::format("http://{}{}{}:{}", bracketed ? "[" : "", host, bracketed ? "]" : "", port);
}

void serve(local_server::Server& server, const std::string& host, const std::string& port_text) {
    const auto port = base::parse<int>(port_text);
    if (!port || *port < 0 || *port > 65535) throw std::runtime_error("--port must be a number from 0 to 65535");

    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // This must come before listen, because new threads inherit the signal mask. A thread with
    // these signals unblocked could receive one and end the process by its default action, without
    // the Server's destructor.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    fmt::print("listening on {}\n", link(host, server.listen(host, *port)));
    // stdout is fully buffered when it goes to a pipe or a file, so without this the line, and the
    // port picked for 0, would stay unseen during the wait below.
    std::fflush(stdout);
    int received = 0;
    sigwait(&endings, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    const QCoreApplication application(argc, argv);
    const QString user_data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/quorvel";
    QCommandLineParser options;
    options.setApplicationDescription("The local stand-in for Quorvel's game server.");
    options.addOptions({{"data", "The folder of server.db; by default the game's own.", "DIR", user_data},
                        {"bind", "The address to listen on (127.0.0.1).", "HOST", "127.0.0.1"},
                        {"port", "The port to listen on (8523); 0 takes a free one.", "N", "8523"},
                        {"help", "Shows this help."}});
    options.addPositionalArgument("command", "One of the commands below, with its arguments.", "[command]");
    if (!options.parse(QCoreApplication::arguments())) throw std::runtime_error(options.errorText().toStdString());
    if (options.isSet("help")) {
        print_help(options);
        return 0;
    }

    std::vector<std::string> words;
    for (const QString& word : options.positionalArguments()) words.push_back(word.toStdString());
    // Help returns before this point, so asking for it creates neither folder nor database.
    local_server::Server server(options.value("data").toStdString());
    if (words.empty()) {
        serve(server, options.value("bind").toStdString(), options.value("port").toStdString());
    } else {
        fmt::print("{}\n", server.command(words));
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quorvel-server: {}\n", error.what());
    return 1;
}
