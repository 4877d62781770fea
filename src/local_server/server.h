#pragma once

#include <memory>
#include <mutex>
#include <thread>

#include "local_server/feature.h"

namespace local_server {

class HttpServer;

// The stand-in for the game server: all registered features over one SQLite file, server.db in the folder.
class Server {
public:
    struct Answer {
        int status;
        std::string body;
    };

    explicit Server(const std::string& folder, std::function<base::DateTime()> clock = base::DateTime::system_now);
    ~Server();

    // Answers "/path?query". It never throws, and may be called from any thread.
    Answer answer(std::string_view target);
    // Runs an operator's command, given as its name and arguments, and returns what to print. Throws a Refusal.
    std::string command(const std::vector<std::string>& words);

    // Serves HTTP from threads of its own until it is destroyed. Port 0 takes a free one. Returns the port.
    int listen(const std::string& host, int port);

private:
    // A player's request waits for the file once, and fails when it stays busy; an operator's work tries again.
    enum class Wait { once, retrying };
    std::string with_state(const std::function<std::string(State&)>& work, Wait wait);

    std::function<base::DateTime()> clock_;
    std::mutex mutex_;
    base::Database database_;
    std::unique_ptr<HttpServer> http_;
    std::thread thread_;
};

}  // namespace local_server
