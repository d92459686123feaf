/*
 * Drives a real backend over TLS with a curl client and checks replies, refusals, scripts and body
 * framing. Each fixture test gets its own backend, so request records and counters start from
 * zero. The client sees its result before the backend's threads have finished their own
 * bookkeeping, so checks on failures wait for the counters to move.
 */
#include "tools/chat-backend/ChatBackend.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "tools/chat-backend/DevCerts.h"
#include "tools/chat-backend/testkit/DevClient.h"

namespace tools {
namespace {

using namespace std::chrono_literals;

class ChatBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here keeps the test body from running, so no test meets a null
        // backend.
        ASSERT_TRUE(DevCerts::Available())
            << "no development certificates in " << DevCerts::Folder() << "; run tools/make-dev-certs.sh";
        backend = std::make_unique<ChatBackend>(DevCerts::Backend());
    }
    std::unique_ptr<ChatBackend> backend;
};

TEST_F(ChatBackendTest, AnswersChatByItsRules) {
    // "Hello%21" reaches the rules decoded as "Hello!".
    auto reply = Fetch(backend->BaseUrl() + "/chat?prompt=Hello%21&level=2&user=u", true);
    ASSERT_EQ(reply.code, CURLE_OK) << curl_easy_strerror(reply.code);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(nlohmann::json::parse(reply.body), (nlohmann::json{{"text", "Hello! Nice to hear from you."}}));
    EXPECT_EQ(Fetch(backend->BaseUrl() + "/other", true).status, 404);
    // The request answered with 404 is recorded too.
    EXPECT_EQ(backend->Requests().size(), 2u);
}

TEST_F(ChatBackendTest, ClientWithoutCertificateIsRefused) {
    auto reply = Fetch(backend->BaseUrl() + "/chat?prompt=hi", false);
    EXPECT_NE(reply.code, CURLE_OK);
    EXPECT_EQ(reply.status, 0);
    EXPECT_TRUE(backend->Requests().empty());
    // The backend's thread counts the failure on its own time, so this polls for up to a second
    // (500 times 2 ms).
    for (int i = 0; i < 500 && backend->HandshakeFailures() == 0; ++i) std::this_thread::sleep_for(2ms);
    EXPECT_EQ(backend->HandshakeFailures(), 1);
}

TEST_F(ChatBackendTest, ScriptsAreTakenByMatchingRequestsInOrder) {
    backend->Script({.match = "prompt=b", .status = 503, .body = "b"});
    backend->Script({.body = "any-1"});
    backend->Script({.body = "any-2"});
    // "prompt=a" does not fit the first entry, which stays queued, and takes any-1. The next
    // request gets the 503, the third any-2, and the fourth finds no entries and falls to the chat
    // rules.
    EXPECT_EQ(Fetch(backend->BaseUrl() + "/chat?prompt=a", true).body, "any-1");
    auto b = Fetch(backend->BaseUrl() + "/chat?prompt=b", true);
    EXPECT_EQ(b.status, 503);
    EXPECT_EQ(b.body, "b");
    EXPECT_EQ(Fetch(backend->BaseUrl() + "/chat?prompt=b", true).body, "any-2");
    EXPECT_EQ(nlohmann::json::parse(Fetch(backend->BaseUrl() + "/chat?prompt=b", true).body)["text"], "Tell me more.");
}

TEST_F(ChatBackendTest, RepeatedBodiesArriveWholeAnnouncedOrChunked) {
    struct Case {
        const char* name;
        ChatScript script;
        std::string body;
        // Body size times repeats, as 2 * 3 = 6 for "ab", or -1 when the answer is chunked and
        // names no length.
        curl_off_t announcedLength;
    } cases[] = {
        {"announced", {.body = "ab", .bodyRepeats = 3}, "ababab", 6},
        {"chunked", {.body = "ab", .bodyRepeats = 3, .chunked = true}, "ababab", -1},
        {"chunked after a pause",
         {.body = "xyz", .bodyDelay = 20ms, .bodyRepeats = 2, .chunked = true},
         "xyzxyz",
         -1},
        {"chunked, empty", {.body = "", .bodyRepeats = 3, .chunked = true}, "", -1},
        {"paced", {.body = "a", .bodyRepeats = 4, .repeatDelay = 5ms}, "aaaa", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each script has an empty match, so the very next request takes it.
        backend->Script(c.script);
        auto reply = Fetch(backend->BaseUrl() + "/chat?prompt=a", true);
        EXPECT_EQ(reply.code, CURLE_OK) << curl_easy_strerror(reply.code);
        EXPECT_EQ(reply.body, c.body);
        EXPECT_EQ(reply.announcedLength, c.announcedLength);
    }
    // The empty chunked body counts as whole as well: its closing chunk is sent once, not once per
    // repeat.
    EXPECT_EQ(backend->AnswersCutShort(), 0);
}

TEST_F(ChatBackendTest, EndlessAnswerGoesOnUntilTheClientHangsUp) {
    backend->Script({.body = std::string(1000, 'x'), .bodyRepeats = 0});
    // The client stops at 1,000,000 bytes, that is after 1000 copies of the body, and curl reports
    // its own refusal to take more as a write error.
    auto reply = Fetch(backend->BaseUrl() + "/chat?prompt=a", true, 1'000'000);
    EXPECT_EQ(reply.code, CURLE_WRITE_ERROR);
    EXPECT_EQ(reply.body, std::string(1'000'000, 'x'));
    EXPECT_EQ(reply.announcedLength, -1);
    // The backend learns of the hang-up only when a later write fails, hence the wait.
    EXPECT_TRUE(backend->WaitForAnswersCutShort(1, 3s));
}

// Needs no fixture, as the constructor throws while loading the certificate, before it opens a
// socket.
TEST(ChatBackendSettingsTest, MissingCertificateIsReported) {
    auto settings = DevCerts::Backend();
    settings.certFile = "/nonexistent/server.pem";
    EXPECT_THROW(ChatBackend backend(settings), std::runtime_error);
}

}  // namespace
}  // namespace tools
