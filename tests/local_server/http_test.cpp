/*
 * Drives the server over real sockets, as a child process for the HTTP tests and also inside the
 * test for the command line. One client after another stalls its request while a normal client
 * measures how long its own answers take. The database test holds the write lock from a second
 * connection and checks that a command outlasts it. The last test reads the printed link back,
 * calls it, and asks the kernel how long the listening queue is.
 */
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "base/database.h"
#include "local_server/server.h"
#include "support/process.h"
#include "support/scene_test.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

class Http : public testing::Test {
protected:
    int port() const { return std::stoi(server.url.substr(server.url.rfind(':') + 1)); }

    // Must stand before the server: members are built in this order and destroyed in reverse, so
    // the folder exists before the process starts and outlives it.
    TemporaryFolder folder;
    ServerProcess server{folder.path()};
};

// A client that sends its request one byte a second, and comes again when it is dropped.
class Dripper {
public:
    explicit Dripper(int port) : port_(port) { connect(); }
    ~Dripper() { close(socket_); }

    // False when the server had dropped it.
    bool drip() {
        // The array's size counts the closing zero, so size minus 2 is the last letter. Once the
        // text is used up that letter repeats, and the header line never ends.
        const char byte = request[std::min(sent_++, sizeof request - 2)];
        // A send can still succeed just after the peer has closed, hence the second check.
        // MSG_NOSIGNAL keeps a closed connection from killing the test with SIGPIPE.
        if (send(socket_, &byte, 1, MSG_NOSIGNAL) == 1 && !dropped()) return true;
        close(socket_);
        connect();
        return false;
    }

private:
    static constexpr char request[] =
        "GET /quorvel_chk_event.php HTTP/1.1\r\nHost: x\r\nX-Slow: aaaaaaaaaaaaaaaaaaaaaaa";

    void connect() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        sent_ = 0;
    }
    bool dropped() const {
        char byte = 0;
        // An orderly close reads as 0. An idle open connection gives -1 at once, because
        // MSG_DONTWAIT forbids blocking.
        return recv(socket_, &byte, 1, MSG_DONTWAIT) == 0;
    }

    int port_;
    int socket_ = -1;
    std::size_t sent_ = 0;
};

TEST_F(Http, ClientsThatDripTheirRequestsHoldUpNobody) {
    std::vector<std::unique_ptr<Dripper>> drippers;
    for (int i = 0; i < 24; ++i) drippers.push_back(std::make_unique<Dripper>(port()));
    int drops = 0;
    std::thread dripping([&] {
        // About four rounds, at 0, 1, 2 and 3 seconds. The counter needs no lock, as it is read
        // only after the join.
        for (const auto end = Clock::now() + 4s; Clock::now() < end; std::this_thread::sleep_for(1s)) {
            for (auto& dripper : drippers) drops += !dripper->drip();
        }
    });

    httplib::Client client(server.url);
    // Longer than the 1.5 seconds allowed below, so a slow answer is measured rather than cut off.
    client.set_read_timeout(5);
    // Lets the drippers send their first bytes before the normal client asks.
    std::this_thread::sleep_for(300ms);
    for (const auto end = Clock::now() + 3s; Clock::now() < end; std::this_thread::sleep_for(200ms)) {
        const auto sent = Clock::now();
        const auto reply = client.Get("/quorvel_chk_event.php");
        EXPECT_LT(Clock::now() - sent, 1500ms);
        if (!reply) {
            ADD_FAILURE() << "no answer";
            // Leaves the loop but not the test: the thread must still be joined, or its destructor
            // ends the program.
            break;
        }
        EXPECT_EQ(reply->status, 200);
    }
    dripping.join();
    EXPECT_GE(drops, 24) << "each was dropped for missing its deadline";
}

// A player's write may hold the file for as long as it waits for it itself, longer than one wait for the file.
TEST(ServerCommand, WaitsForTheWritesOfPlayersAndThenDoesItsWork) {
    TemporaryFolder folder;
    const auto while_written = [&folder](const std::function<void()>& command) {
        base::Database writer(folder.path() + "/server.db");
        // IMMEDIATE takes the write lock now rather than at the first write, so the command is
        // sure to find it held.
        writer.run("BEGIN IMMEDIATE");
        std::thread finishing([&writer] {
            std::this_thread::sleep_for(2200ms);
            writer.run("COMMIT");
        });
        const auto started = Clock::now();
        EXPECT_NO_THROW(command());
        // The lock lasts 2.2 seconds, so passing 2 shows that the command waited instead of
        // slipping in before it.
        EXPECT_GT(Clock::now() - started, 2s);
        finishing.join();
    };
    // As the operator runs it: the server opens the file, then works on it.
    local_server::Server(folder.path()).command({"version", "7"});
    while_written([&folder] {
        // A new process has to open the file under the lock as well; the server further down has
        // opened it beforehand, so there only the work waits.
        Process command(program("quorvel-server"), {"--data", QString::fromStdString(folder.path()), "version", "8"});
        EXPECT_EQ(command.next_line(), "8");
        command.waitForFinished();
        EXPECT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
    });
    local_server::Server server(folder.path());
    while_written([&server] { EXPECT_EQ(server.command({"version", "9"}), "9"); });
}

// The kernel turns away whoever finds the queue of connections that wait to be accepted full.
TEST(HttpProgram, PrintsALinkThatWorksAndKeepsALongQueue) {
    TemporaryFolder folder;
    for (const auto& [bind, link] : {std::pair{"127.0.0.1", "http://127.0.0.1:"}, {"::1", "http://[::1]:"}}) {
        ServerProcess server(folder.path(), {"--bind", bind});
        EXPECT_THAT(server.url, testing::StartsWith(link));
        const auto reply = httplib::Client(server.url).Get("/quorvel_chk_event.php");
        ASSERT_TRUE(reply) << server.url;
        EXPECT_EQ(reply->status, 200);

        const QString port = QString::fromStdString(server.url.substr(server.url.rfind(':') + 1));
        Process sockets("ss", {"-Hltn", "sport = :" + port});
        ASSERT_TRUE(sockets.waitForFinished());
        // For a listening socket the third column of ss is the limit of its queue: "LISTEN 0 128
        // ..." gives 128. Columns are padded with runs of spaces, so empty parts are skipped.
        const QStringList fields = QString(sockets.readAll()).split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(fields.size(), 3);
        EXPECT_GE(fields[2].toInt(), 128) << "the queue's length";
    }
}

}  // namespace
