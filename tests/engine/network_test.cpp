/*
 * Tests the MD5 digest, the JSON reader and the HTTP client. The client talks to a real server on
 * a loopback port, run by a second thread, where each handler gives one kind of reply. A good
 * reply must arrive as its text, even when that is empty, and a bad one as no value. At the end
 * the hanging handler has to be released before the server's thread can be joined.
 */
#include "engine/network.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/json.h"

namespace {

TEST(Digest, MatchesTheVectorsOfRfc1321) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"}};
    for (const auto& [text, digest] : vectors) EXPECT_EQ(engine::md5_hex(text), digest);
}

TEST(Json, ReadsEscapesAndToleratesMissingMembers) {
    const auto json = engine::Json::parse(R"({"list":[{"name":"\uac00","point":12}]})");
    ASSERT_TRUE(json);
    const engine::Json& first = (*json)["list"].children.at(0);
    EXPECT_EQ(first["name"].text, "가");
    EXPECT_EQ(first["point"].text, "12");
    // A missing member can be indexed again, so a chain of lookups ends in empty text instead of
    // failing.
    EXPECT_EQ(first["none"]["deeper"].text, "");
    EXPECT_FALSE(engine::Json::parse("<html>"));
}

TEST(Network, OverARealSocketEveryBadReplyIsABoundedFailure) {
    httplib::Server server;
    // One request for each connection, so no case inherits a connection from the case before.
    server.set_keep_alive_max_count(1);
    server.Get("/echo", [](const auto& request, auto& reply) { reply.body = request.target; });
    server.Get("/empty", [](const auto&, auto&) {});
    server.Get("/broken", [](const auto&, auto& reply) { reply.status = 500; });
    server.Get("/huge", [](const auto&, auto& reply) { reply.body.assign(8 << 20, 'x'); });
    // Each closes the connection before the body is all there: short of its length, or without its last chunk.
    server.Get("/cut", [](const auto&, auto& reply) {
        // Promises ten bytes, sends five and gives up by returning false.
        reply.set_content_provider(10, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("12345", 5);
            return false;
        });
    });
    server.Get("/cut-chunks", [](const auto&, auto& reply) {
        reply.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            sink.write("12345", 5);
            return false;
        });
    });
    std::atomic<bool> released = false;
    // Blocks for as long as released is false, so the client has to give up by itself.
    server.Get("/hangs", [&](const auto&, auto&) { released.wait(false); });
    // Bound before the thread starts, so the port is known to the first request.
    const std::string host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::thread thread([&] { server.listen_after_bind(); });

    engine::Network network(2000);
    const auto get = [&](const std::string& url) {
        // Stands until the callback comes, so a reply that was dropped differs from both an empty
        // one and a failure.
        engine::Reply result = "no answer";
        network.get(url, [&](engine::Reply reply) { result = std::move(reply); });
        network.wait_until_idle(20'000);
        return result;
    };
    // The server echoes the raw target: the escapes, the plus and the %20 must go out just as they
    // were given.
    EXPECT_EQ(get(host + "/echo?id=%EA%B0%80+a%20b&x=%26"), "/echo?id=%EA%B0%80+a%20b&x=%26");
    EXPECT_EQ(get(host + "/empty"), "");
    for (const char* path : {"/broken", "/huge", "/hangs", "/cut"}) EXPECT_EQ(get(host + path), std::nullopt) << path;
    // When the server closes before its first chunk is read, Qt may take the body for an empty one. Every endpoint
    // treats the empty text as a bad reply, so what matters is that the part that came is never taken for the whole.
    EXPECT_THAT(get(host + "/cut-chunks"), testing::AnyOf(std::nullopt, engine::Reply(""))) << "/cut-chunks";
    EXPECT_EQ(get("file:///etc/passwd"), std::nullopt);

    // The value is set before the notification, because a waiter that wakes and still sees false
    // goes back to sleep.
    released = true;
    released.notify_all();
    server.stop();
    thread.join();
    // With the server gone, a refused connection is a failure like the others.
    EXPECT_EQ(get(host + "/echo"), std::nullopt);
}

}  // namespace
