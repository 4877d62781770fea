#include "local_server/server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>

#include "base/text.h"

namespace local_server {
namespace {

std::string state_file(const std::string& folder) {
    std::filesystem::create_directories(folder);
    return folder + "/server.db";
}

bool takes(const Command& command, std::size_t given) {
    const auto words = command.arguments.empty() ? std::vector<std::string>() : base::split(command.arguments, " ");
    const std::size_t needed = std::ranges::count_if(words, [](const auto& word) { return !word.starts_with('['); });
    return given >= needed && given <= words.size();
}

std::string serve(const Endpoint& endpoint, State& state, const Query& query) {
    std::string reply = endpoint.answer(state, query);
    for (const Feature& feature : features()) {
        // Some endpoints refuse a wrong Key in words.
        if (feature.overhear && reply != "hack") feature.overhear(state, endpoint.path, query);
    }
    return reply;
}

}  // namespace

Server::Server(const std::string& folder, std::function<base::DateTime()> clock) try
    : clock_(std::move(clock)), database_(state_file(folder)) {
    database_.script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    with_state([](State& state) {
        state.db.script("CREATE TABLE IF NOT EXISTS options (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
        for (const Feature& feature : features()) state.db.script(feature.schema);
        for (const Feature& feature : features()) {
            if (feature.seed) feature.seed(state);
        }
        return "";
    });
} catch (const base::DatabaseError& error) {
    throw base::DatabaseError(fmt::format("cannot use {}/server.db: {}", folder, error.what()), error.damaged());
}

Server::~Server() {
    if (!thread_.joinable()) return;
    http_->stop();
    thread_.join();
}

Server::Answer Server::answer(std::string_view target) {
    const auto mark = std::min(target.find('?'), target.size());
    const std::string_view path = target.substr(0, mark).substr(target.starts_with('/') ? 1 : 0);
    try {
        for (const Feature& feature : features()) {
            const auto endpoint = std::ranges::find(feature.endpoints, path, &Endpoint::path);
            if (endpoint == feature.endpoints.end()) continue;
            const Query query(target.substr(std::min(mark + 1, target.size())));
            return {200, with_state([&](State& state) { return serve(*endpoint, state, query); })};
        }
        return {404, "no such endpoint"};
    } catch (const Refusal& refusal) {
        return {400, refusal.what()};
    } catch (const std::exception& error) {
        return {500, error.what()};
    }
}

std::string Server::command(const std::vector<std::string>& words) {
    for (const Feature& feature : features()) {
        const auto command = std::ranges::find(feature.commands, words.at(0), &Command::name);
        if (command == feature.commands.end()) continue;
        const std::vector<std::string> arguments(words.begin() + 1, words.end());
        if (!takes(*command, arguments.size())) {
            throw Refusal(fmt::format("usage: {} {}", command->name, command->arguments));
        }
        return with_state([&](State& state) { return command->run(state, arguments); });
    }
    throw Refusal("unknown command " + words.at(0));
}

int Server::listen(const std::string& host, int port) {
    http_ = std::make_unique<httplib::Server>();
    // An idle connection would hold one of the few threads for seconds.
    http_->set_keep_alive_max_count(1);
    http_->set_keep_alive_timeout(1);
    http_->set_payload_max_length(1024);
    http_->set_tcp_nodelay(true);
    // Without SO_REUSEPORT, which would let two servers share a port unnoticed.
    http_->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        const Answer reply = request.method == "GET" ? answer(request.target) : Answer{405, "only GET"};
        response.status = reply.status;
        response.set_content(reply.body, "text/plain; charset=utf-8");
        return httplib::Server::HandlerResponse::Handled;
    });

    const int bound = port == 0 ? http_->bind_to_any_port(host) : http_->bind_to_port(host, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop that came before the thread is under way would be lost.
    while (!http_->is_running()) std::this_thread::yield();
    return bound;
}

std::string Server::with_state(const std::function<std::string(State&)>& work) {
    const std::scoped_lock lock(mutex_);
    State state(database_, clock_());
    std::string result;
    database_.transaction([&] { result = work(state); });
    return result;
}

}  // namespace local_server
