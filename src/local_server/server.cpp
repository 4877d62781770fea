#include "local_server/server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>

#include "base/text.h"

namespace local_server {
namespace {

using Clock = std::chrono::steady_clock;

// A request must have come whole within this time of its connection, however it trickles in: a worker that waits on
// one is lost to all the others. A connection that sends nothing is dropped after the same time.
constexpr auto request_deadline = std::chrono::seconds(1);
// And the answer must have gone within this time of its first byte.
constexpr auto answer_deadline = std::chrono::seconds(1);
// A command, or the server's start, tries again and again for this long while players' writes hold the file. Each of
// those waits for the file as long as any other connection does, the time of one try.
constexpr std::chrono::seconds operator_patience(15);
// Connections that the kernel holds before the server accepts them; many games may come at once.
constexpr int waiting_connections = SOMAXCONN;

// When the connection that this worker serves was accepted.
thread_local Clock::time_point accepted_at;

// The usual pool of workers, which notes when each connection came.
class Workers : public httplib::TaskQueue {
public:
    Workers() : pool_(CPPHTTPLIB_THREAD_POOL_COUNT) {}

    void enqueue(std::function<void()> work) override {
        pool_.enqueue([work = std::move(work), at = Clock::now()] {
            accepted_at = at;
            work();
        });
    }
    void shutdown() override { pool_.shutdown(); }

private:
    httplib::ThreadPool pool_;
};

// A connection that reads and writes only until its deadlines.
class BoundedStream : public httplib::Stream {
public:
    BoundedStream(int socket, Clock::time_point read_deadline) : socket_(socket), read_deadline_(read_deadline) {}

    bool is_readable() const override { return next_ < end_ || ready(POLLIN, read_deadline_); }
    bool is_writable() const override {
        if (!write_deadline_) write_deadline_ = Clock::now() + answer_deadline;
        return ready(POLLOUT, *write_deadline_);
    }

    ssize_t read(char* into, size_t size) override {
        if (next_ == end_) {
            if (!ready(POLLIN, read_deadline_)) return -1;
            ssize_t got = 0;
            do {
                got = recv(socket_, buffer_.data(), buffer_.size(), 0);
            } while (got < 0 && errno == EINTR);
            if (got <= 0) return got;
            next_ = 0;
            end_ = static_cast<std::size_t>(got);
        }
        const std::size_t count = std::min(size, end_ - next_);
        std::memcpy(into, buffer_.data() + next_, count);
        next_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* from, size_t size) override {
        return is_writable() ? send(socket_, from, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { address(getsockname, ip, port); }
    int socket() const override { return socket_; }

private:
    // Data that has come by the deadline is read even after it.
    bool ready(short event, Clock::time_point deadline) const {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd watched{socket_, event, 0};
            const int result = poll(&watched, 1, static_cast<int>(std::max<std::int64_t>(left, 0)));
            if (result >= 0 || errno != EINTR) return result > 0;
        }
    }

    void address(int (*ask)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage storage{};
        socklen_t size = sizeof storage;
        std::array<char, INET6_ADDRSTRLEN> text{};
        ip.clear();
        port = 0;
        if (ask(socket_, reinterpret_cast<sockaddr*>(&storage), &size) != 0) return;
        if (storage.ss_family == AF_INET) {
            const auto& in = reinterpret_cast<const sockaddr_in&>(storage);
            inet_ntop(AF_INET, &in.sin_addr, text.data(), text.size());
            port = ntohs(in.sin_port);
        } else if (storage.ss_family == AF_INET6) {
            const auto& in = reinterpret_cast<const sockaddr_in6&>(storage);
            inet_ntop(AF_INET6, &in.sin6_addr, text.data(), text.size());
            port = ntohs(in.sin6_port);
        }
        ip = text.data();
    }

    int socket_;
    Clock::time_point read_deadline_;
    mutable std::optional<Clock::time_point> write_deadline_;
    std::array<char, 4096> buffer_{};
    std::size_t next_ = 0;
    std::size_t end_ = 0;
};

}  // namespace

// One request on each connection, read and answered by its deadlines.
class HttpServer : public httplib::Server {
public:
    HttpServer() {
        new_task_queue = [] { return new Workers; };
    }

private:
    bool process_and_close_socket(int socket) override {
        BoundedStream stream(socket, accepted_at + request_deadline);
        bool closed = false;
        const bool answered = stream.is_readable() && process_request(stream, true, closed, nullptr);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return answered;
    }
};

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
    with_state(
        [](State& state) {
            state.db.script("CREATE TABLE IF NOT EXISTS options (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
            for (const Feature& feature : features()) state.db.script(feature.schema);
            for (const Feature& feature : features()) {
                if (feature.seed) feature.seed(state);
            }
            return "";
        },
        Wait::retrying);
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
            return {200, with_state([&](State& state) { return serve(*endpoint, state, query); }, Wait::once)};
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
        return with_state([&](State& state) { return command->run(state, arguments); }, Wait::retrying);
    }
    throw Refusal("unknown command " + words.at(0));
}

int Server::listen(const std::string& host, int port) {
    http_ = std::make_unique<HttpServer>();
    http_->set_payload_max_length(1024);
    http_->set_tcp_nodelay(true);
    const auto listening = std::make_shared<int>(-1);
    // Without SO_REUSEPORT, which would let two servers share a port unnoticed.
    http_->set_socket_options([listening](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = socket;
    });
    http_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        const Answer reply = request.method == "GET" ? answer(request.target) : Answer{405, "only GET"};
        response.status = reply.status;
        response.set_content(reply.body, "text/plain; charset=utf-8");
        return httplib::Server::HandlerResponse::Handled;
    });

    const int bound = port == 0 ? http_->bind_to_any_port(host) : http_->bind_to_port(host, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    // Listening again only lengthens the queue.
    if (::listen(*listening, waiting_connections) != 0) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, std::strerror(errno)));
    }
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop that came before the thread is under way would be lost.
    while (!http_->is_running()) std::this_thread::yield();
    return bound;
}

std::string Server::with_state(const std::function<std::string(State&)>& work, Wait wait) {
    const auto give_up = Clock::now() + operator_patience;
    for (;;) {
        try {
            const std::scoped_lock lock(mutex_);
            State state(database_, clock_());
            std::string result;
            database_.transaction([&] { result = work(state); });
            return result;
        } catch (const base::DatabaseError& error) {
            if (wait == Wait::once || !error.busy()) throw;
            if (Clock::now() >= give_up) {
                throw base::DatabaseError(fmt::format("other writes held it for over {} s, and nothing was changed",
                                                      operator_patience.count()),
                                          false, true);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
}

}  // namespace local_server
