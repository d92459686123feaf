/*
 * Drives HttpsClient over real TLS connections to scripted backends on the loopback interface and
 * checks what reaches the server, what comes back, and what lands in the log. Tests queue requests
 * from the test's own thread, which also plays the main thread: completions run when it calls
 * MainThread::Drain, so a test must keep draining until its result shows up. The fixture owns one
 * backend and one client, and its helpers build a valid request, pump the queue and turn the
 * asynchronous Get into a blocking Send. Derived fixtures add cancellation at a chosen moment, and
 * a simulated slow or dead peer that is timed by the engine clock instead of real time.
 */
#include "engine/net/HttpsClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/net/CertificateChecks.h"
#include "engine/net/PeerConditions.h"
#include "engine/net/Url.h"
#include "tools/chat-backend/ChatBackend.h"
#include "tools/chat-backend/DevCerts.h"

// Every test here talks TLS to a real backend on 127.0.0.1, so waits are on real time, bounded.
namespace engine {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;
using tools::ChatBackend;
using tools::ChatScript;
using tools::DevCerts;

// The order matters: tests compare the header lines the server received with this list, element by
// element, after the Host line.
const std::vector<std::string> ChatHeaders = {"Cache-Control: no-cache", "Accept: application/json",
                                              "Content-Type: application/json"};

// A TCP port on 127.0.0.1 that accepts connections but never reads them; listening == false
// leaves it closed, so connecting is refused.
class LoopbackPort {
public:
    // Port 0 in the zeroed address makes the kernel pick a free port, so tests running side by
    // side do not collide. The socket is bound in both modes, which keeps the number reserved
    // while nothing listens on it.
    explicit LoopbackPort(bool listening) {
        _fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof addr;
        bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        if (listening) listen(_fd, 8);
        // Reads back the port the kernel chose; it arrives in network byte order, hence ntohs.
        getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &length);
        port = ntohs(addr.sin_port);
    }
    ~LoopbackPort() { close(_fd); }
    // The kernel completes connections into the listen backlog by itself, so one shows up here
    // although nobody accepted it earlier. The socket is non-blocking, so accept returns -1 at
    // once when the queue is empty. Each call takes one connection off the queue.
    bool WasConnected() const {
        int fd = accept(_fd, nullptr, nullptr);
        if (fd >= 0) close(fd);
        return fd >= 0;
    }
    std::uint16_t port = 0;

private:
    int _fd = -1;
};

class HttpsClientTest : public ::testing::Test {
protected:
    // The assertion comes first because the backend needs the certificates; when it fails,
    // GoogleTest skips the test body.
    void SetUp() override {
        ASSERT_TRUE(DevCerts::Available())
            << "no development certificates in " << DevCerts::Folder() << "; run tools/make-dev-certs.sh";
        _consoleLevel = Log::ConsoleLevel();
        // Silences the console only for the length of a test, since many cases provoke warnings on
        // purpose; TearDown puts the saved level back.
        Log::SetConsoleLevel(Log::Silent());
        MainThread::Reset();
        backend = std::make_unique<ChatBackend>(DevCerts::Backend());
    }
    void TearDown() override {
        MainThread::Reset();
        Log::SetConsoleLevel(_consoleLevel);
    }

    // A request that succeeds as it stands, so a test changes only the setting it is about. It
    // reads the backend's address and therefore works only after SetUp. The 5 s total time-out is
    // also the figure the slow-peer tests count on.
    HttpsRequest Request(const std::string& target = "/chat?prompt=hello&level=2&user=u1") const {
        HttpsRequest r;
        r.url = backend->BaseUrl() + target;
        r.headers = ChatHeaders;
        r.certificate = {DevCerts::ReadBytes(DevCerts::Path("cert.pfx")), DevCerts::Password()};
        r.options.connectTimeoutSeconds = 2;
        r.options.totalTimeoutSeconds = 5;
        r.options.caFile = DevCerts::Path("ca.pem");
        return r;
    }

    // Runs the main-thread queue, as the frame loop does, until done() or the wait is over.
    template <class Done>
    static bool DrainUntil(Done done, std::chrono::milliseconds wait = 5s) {
        // Completions run inside this loop, on the calling thread. The condition is checked before
        // the deadline, so a result delivered by the last Drain still counts, and a condition that
        // already holds returns true without draining. The 1 ms sleep keeps the loop from
        // spinning.
        auto end = steady_clock::now() + wait;
        while (!done()) {
            if (steady_clock::now() > end) return false;
            MainThread::Drain();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // The condition never holds, so this pumps the queue for the whole wait. Tests use it to show
    // that something does not happen.
    static void DrainFor(std::chrono::milliseconds wait) {
        DrainUntil([] { return false; }, wait);
    }

    // Makes Get synchronous by draining the queue until the completion has stored its result. If
    // none comes, the test is marked failed and a Fault is returned, so callers can read the
    // fields without checking for an empty optional.
    HttpsResult Send(HttpsRequest request) {
        std::optional<HttpsResult> got;
        client.Get(std::move(request), {}, [&](const HttpsResult& r) { got = r; });
        EXPECT_TRUE(DrainUntil([&] { return got.has_value(); })) << "no result";
        return got.value_or(HttpsResult{HttpsOutcome::Fault, 0, {}, "no result"});
    }

    // Built in SetUp and not with the fixture, because the certificates must be known to exist
    // first.
    std::unique_ptr<ChatBackend> backend;
    HttpsClient client;  // declared after the backend, so it stops first

private:
    int _consoleLevel = 0;
};

// One scripted answer. The name becomes part of the test's name, so it must be unique in the list
// and hold only letters, digits or underscores.
struct OutcomeCase {
    const char* name;
    int status;
    std::string body;
    std::string contentType;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its output;
// without it the struct would be printed as raw bytes.
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class HttpsClientOutcomeTest : public HttpsClientTest, public ::testing::WithParamInterface<OutcomeCase> {};

// Whatever a 200 body holds, it arrives byte for byte; another status brings no body.
TEST_P(HttpsClientOutcomeTest, AnswerArrivesAsSent) {
    const auto& c = GetParam();
    backend->Script({.status = c.status, .body = c.body, .contentType = c.contentType});
    auto result = Send(Request());
    EXPECT_EQ(result.outcome, HttpsOutcome::Response);
    EXPECT_EQ(result.status, c.status);
    // Success depends on the status alone: an array, an empty body or an HTML page with status 200
    // still counts as OK, so judging the content is left to the caller.
    EXPECT_EQ(result.IsOk(), c.status == 200);
    EXPECT_EQ(result.body, c.status == 200 ? c.body : "");
}

const char* Html = "<!DOCTYPE html><html><body><h1>Welcome</h1></body></html>";

INSTANTIATE_TEST_SUITE_P(
    Answers, HttpsClientOutcomeTest,
    ::testing::Values(OutcomeCase{"TextString", 200, R"({"text": "Hi"})", "application/json"},
                      OutcomeCase{"TextNumber", 200, R"({"text": 42})", "application/json"},
                      OutcomeCase{"NoText", 200, R"({"reply": "Hi"})", "application/json"},
                      OutcomeCase{"ServerError", 500, R"({"text": "Hi"})", "application/json"},
                      OutcomeCase{"NotFound", 404, R"({"text": "Hi"})", "application/json"},
                      OutcomeCase{"Array", 200, R"(["Hi"])", "application/json"},
                      OutcomeCase{"EmptyBody", 200, "", "application/json"},
                      OutcomeCase{"HtmlPage", 200, Html, "text/html"}),
    [](const auto& test) { return std::string(test.param.name); });

// The body is held back 3 s and the total time-out is 2 s, so a client that waited for the body
// would report a transport failure. Getting status 500 in under 1.5 s shows that the head alone
// settled the result.
TEST_F(HttpsClientTest, OtherStatusIsReportedWithoutWaitingForItsBody) {
    backend->Script({.status = 500, .body = R"({"text": "Hi"})", .bodyDelay = 3s});
    auto request = Request();
    request.options.totalTimeoutSeconds = 2;
    auto start = steady_clock::now();
    auto result = Send(request);
    EXPECT_EQ(result.outcome, HttpsOutcome::Response);
    EXPECT_EQ(result.status, 500);
    EXPECT_EQ(result.body, "");
    EXPECT_LT(steady_clock::now() - start, 1500ms);
}

TEST_F(HttpsClientTest, TransportFailuresAreErrors) {
    // Bound but not listening, so the first case is refused at once. It must outlive the loop to
    // keep the port from being given to another process.
    LoopbackPort closed(false);
    backend->Script({.match = "prompt=slow", .delay = 3s});
    backend->Script({.match = "prompt=dropped", .close = true});
    struct Case {
        const char* name;
        std::string url;
        double totalTimeout;
    } cases[] = {
        {"refused", "https://127.0.0.1:" + std::to_string(closed.port) + "/chat?prompt=secret", 5},
        {"time-out", backend->BaseUrl() + "/chat?prompt=slow", 0.3},
        {"closed without answer", backend->BaseUrl() + "/chat?prompt=dropped", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        auto request = Request();
        request.url = c.url;
        request.options.totalTimeoutSeconds = c.totalTimeout;
        auto start = steady_clock::now();
        auto result = Send(request);
        EXPECT_EQ(result.outcome, HttpsOutcome::TransportFailure);
        EXPECT_LT(steady_clock::now() - start, 2s);
        // The address is logged without its query, which holds what the user typed.
        auto url = Url::ForLog(c.url);
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "HTTPS GET " + url + " failed: ")) << url;
        // Looks through all captured entries and not just the warning, since the query could also
        // slip out through another message. All three addresses contain the word "prompt" in their
        // query.
        for (const auto& entry : log.Entries()) EXPECT_THAT(entry.text, ::testing::Not(::testing::HasSubstr("prompt")));
    }
}

// The body cap holds at its edge, whether the length is announced or found while reading; a far
// larger answer is cut off early, so the client never reads (or holds) much more than the cap.
TEST_F(HttpsClientTest, AnswerPastTheCapStopsTheTransferAsTooLarge) {
    // Ten repeats of the 100-byte piece make 1000 bytes, exactly the cap, and must pass; eleven
    // make 1100 and must not. The chunked variants carry no Content-Length, so there the client
    // can only find out by counting what it reads.
    const std::string hundred(100, 'x'), kibi64(64 * 1024, 'x');
    constexpr auto Response = HttpsOutcome::Response, TooLarge = HttpsOutcome::TooLarge;
    struct Case {
        const char* name;
        ChatScript script;
        std::optional<std::size_t> cap;  // none: the default
        HttpsOutcome outcome;
        bool serverSeesTheHangUp;
    } cases[] = {
        {"announced at the cap", {.body = hundred, .bodyRepeats = 10}, 1000, Response, false},
        {"chunked at the cap",
         {.body = hundred, .bodyRepeats = 10, .chunked = true},
         1000,
         Response,
         false},
        {"announced past the cap", {.body = hundred, .bodyRepeats = 11}, 1000, TooLarge, false},
        {"chunked past the cap",
         {.body = hundred, .bodyRepeats = 11, .chunked = true},
         1000,
         TooLarge,
         false},
        // 256 MiB, more than any socket buffers hold: the server notices the client hang up.
        {"chunked far past the default cap",
         {.body = kibi64, .bodyRepeats = 4096, .chunked = true},
         std::nullopt,
         TooLarge,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh server for each case, so that the count of answers cut short starts at zero and
        // no script is left over from the case before.
        ChatBackend server(DevCerts::Backend());
        server.Script(c.script);
        LogCapture log;
        auto request = Request();
        request.url = server.BaseUrl() + "/chat?prompt=secret";
        if (c.cap) request.options.maxAnswerBytes = *c.cap;
        auto start = steady_clock::now();
        auto result = Send(request);
        EXPECT_EQ(result.outcome, c.outcome);
        // The status is reported for a stopped answer too, because the head had arrived before the
        // cap was hit.
        EXPECT_EQ(result.status, 200);
        EXPECT_LT(steady_clock::now() - start, 2s);
        if (c.outcome == Response) {
            // The accepted cases sit right at the cap, so the body's size equals it: 1000 bytes.
            EXPECT_EQ(result.body.size(), request.options.maxAnswerBytes);
            continue;
        }
        // Nothing of an oversized answer is handed on, not even the part that was read before the
        // stop.
        EXPECT_EQ(result.body.size(), 0u);
        // The same text goes to the caller and to the log, and the address in it has lost its
        // query.
        const std::string error = "HTTPS GET " + server.BaseUrl() +
                                  "/chat stopped: the answer is larger than " +
                                  std::to_string(request.options.maxAnswerBytes) + " bytes";
        EXPECT_EQ(result.error, error);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, error));
        if (c.serverSeesTheHangUp) {
            EXPECT_TRUE(server.WaitForAnswersCutShort(1, 3s));
        }
    }
}

TEST_F(HttpsClientTest, AnnouncedLengthPastTheCapStopsBeforeTheBodyIsRead) {
    // 16 MiB announced, sent a second after the head.
    backend->Script({.body = std::string(64 * 1024, 'x'), .bodyDelay = 1s, .bodyRepeats = 256});
    // The body starts 1 s after the head, so a result within 500 ms can only come from the
    // announced length. No cap is set here, which means the default one is below 16 MiB.
    auto start = steady_clock::now();
    auto result = Send(Request());
    EXPECT_EQ(result.outcome, HttpsOutcome::TooLarge);
    EXPECT_LT(steady_clock::now() - start, 500ms);
    EXPECT_TRUE(backend->WaitForAnswersCutShort(1, 3s));
}

// An answer that trickles on without end, below the cap, is ended by the total time-out, on time.
TEST_F(HttpsClientTest, EndlessAnswerEndsAtTheTotalTimeOut) {
    // Ten bytes every 20 ms make roughly 750 bytes in 1.5 s, so the size cap cannot be what ends
    // this transfer. Data keeps flowing too, so a check for idle connections alone would not end
    // it.
    backend->Script({.body = "{\"text\": \"", .bodyRepeats = 0, .repeatDelay = 20ms});
    auto request = Request();
    request.options.totalTimeoutSeconds = 1.5;
    auto start = steady_clock::now();
    auto result = Send(request);
    auto took = steady_clock::now() - start;
    EXPECT_EQ(result.outcome, HttpsOutcome::TransportFailure);
    EXPECT_THAT(result.error, ::testing::HasSubstr("timed out"));
    // The lower bound shows that the transfer was not given up early, the upper one that the
    // arriving data did not push the deadline back.
    EXPECT_GE(took, 1500ms);
    EXPECT_LT(took, 2500ms);
    EXPECT_TRUE(backend->WaitForAnswersCutShort(1, 3s));
}

// The first three cases fail on the bundle or its password. The last has a good certificate but an
// http address, which must be refused as well, before a connection is made.
TEST_F(HttpsClientTest, CertificateThatDoesNotOpenIsAFaultAndNothingIsSent) {
    auto pfx = DevCerts::ReadBytes(DevCerts::Path("cert.pfx"));
    struct Case {
        const char* name;
        ClientCertificate certificate;
        std::string url;
    } cases[] = {
        {"wrong password", {pfx, "Wrong-Pass-1"}, ""},
        {"not PKCS#12", {{'n', 'o', 'p', 'e'}, "Wrong-Pass-2"}, ""},
        {"empty", {{}, "Wrong-Pass-3"}, ""},
        {"plain http", {pfx, DevCerts::Password()}, "http://127.0.0.1:" + std::to_string(backend->Port()) + "/chat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        auto request = Request();
        request.certificate = c.certificate;
        // An empty url in the table keeps the backend's https address from Request().
        if (!c.url.empty()) request.url = c.url;
        auto result = Send(request);
        EXPECT_EQ(result.outcome, HttpsOutcome::Fault);
        EXPECT_THAT(result.error, ::testing::StartsWith("HTTPS GET " + Url::ForLog(request.url) + " not sent: "));
        // The password must not show up in the error text or in the log; each of the first three
        // cases has its own, so a leak points to its source.
        EXPECT_THAT(result.error, ::testing::Not(::testing::HasSubstr(c.certificate.password)));
        for (const auto& entry : log.Entries())
            EXPECT_THAT(entry.text, ::testing::Not(::testing::HasSubstr(c.certificate.password)));
    }
    // Checked once after the loop: the backend is shared by the cases, so a single connection from
    // any of them would show here.
    EXPECT_EQ(backend->AcceptedConnections(), 0);
}

// Opening a .pfx derives its key; the same bundle and password are opened once per process,
// whichever client sends them, and a bundle that does not open stays a fault that sends nothing.
TEST_F(HttpsClientTest, EachDistinctCertificateAndPasswordIsOpenedOnce) {
    // The record of opened certificates belongs to the process, and earlier tests have used the
    // same bundle. Without this the first case would not count as a new opening.
    CertificateChecks::Forget();
    const auto pfx = DevCerts::ReadBytes(DevCerts::Path("cert.pfx"));
    const auto legacy = DevCerts::ReadBytes(DevCerts::Path("cert-legacy.pfx"));
    struct Case {
        const char* name;
        ClientCertificate certificate;
        bool ok;
        // Two clients send each case, twelve requests in all, yet the count ends at 3: the good
        // bundle, the same bundle with a wrong password, and the legacy bundle. Failed openings
        // are remembered like good ones, so "wrong password again" stays at 2.
        int openings;  // since the start, after this case
    } cases[] = {
        {"first use", {pfx, DevCerts::Password()}, true, 1},
        {"same again", {pfx, DevCerts::Password()}, true, 1},
        {"wrong password", {pfx, "Wrong-Pass-1"}, false, 2},
        {"wrong password again", {pfx, "Wrong-Pass-1"}, false, 2},
        {"another bundle, same password", {legacy, DevCerts::Password()}, true, 3},
        {"the first one again", {pfx, DevCerts::Password()}, true, 3},
    };
    HttpsClient second;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (HttpsClient* sender : {&client, &second}) {
            auto request = Request();
            request.certificate = c.certificate;
            // Compared with the count just before sending, because the good cases do connect to
            // this backend and a fixed zero would not fit.
            const int accepted = backend->AcceptedConnections();
            std::optional<HttpsResult> got;
            sender->Get(request, {}, [&](const HttpsResult& r) { got = r; });
            ASSERT_TRUE(DrainUntil([&] { return got.has_value(); }));
            EXPECT_EQ(got->IsOk(), c.ok) << got->error;
            if (!c.ok) {
                EXPECT_EQ(got->outcome, HttpsOutcome::Fault);
                EXPECT_EQ(backend->AcceptedConnections(), accepted);
            }
        }
        EXPECT_EQ(CertificateChecks::Openings(), c.openings);
    }
}

// The client keeps finished transfers for the next requests: whatever way the last one ended,
// the next one is answered whole.
TEST_F(HttpsClientTest, ARequestAfterOneThatEndedBadlyIsAnsweredWhole) {
    // Each case leaves a transfer in a different end state: finished, cut by the server, stopped
    // after the head, or stopped by the cap (4096 bytes against 100). Leftover state, such as a
    // partial body or the small cap, would spoil the request that follows.
    struct Case {
        const char* name;
        tools::ChatScript script;
        std::size_t cap;
    } cases[] = {
        {"answered", {.body = R"({"text": "first"})"}, 1 << 20},
        {"dropped connection", {.close = true}, 1 << 20},
        {"server error, stopped after the head", {.status = 500, .body = "oops"}, 1 << 20},
        {"too large", {.body = std::string(4096, 'x')}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend->Script(c.script);
        auto first = Request();
        first.options.maxAnswerBytes = c.cap;
        // The result is ignored on purpose; only the effect on the next request matters. It still
        // has to finish before the next script is added, so that each request meets its own
        // answer.
        Send(first);
        backend->Script({.body = R"(["next"])"});
        auto result = Send(Request());
        EXPECT_TRUE(result.IsOk()) << result.error;
        EXPECT_EQ(result.body, R"(["next"])");
    }
}

// A kept transfer serves the next request with that request's own address, headers, trust store
// and certificate: whatever differs from the one before goes out as given, the connection kept
// only while the two match.
TEST_F(HttpsClientTest, EachRequestOnAKeptTransferGoesOutAsItsOwn) {
    const auto host = "Host: 127.0.0.1:" + std::to_string(backend->Port());
    const auto legacy = DevCerts::ReadBytes(DevCerts::Path("cert-legacy.pfx"));
    struct Case {
        const char* name;
        std::string target;
        std::vector<std::string> headers;
        std::string caFile;  // "-": the test's CA
        std::vector<std::uint8_t> pkcs12;  // empty: the usual bundle
        bool ok;
        // Headers and address do not belong to the connection, so the first four requests share
        // one. Another trust store needs a new handshake, which makes 2 even though it fails.
        // Going back to the first settings finds the old connection still open and stays at 2, and
        // another client certificate makes 3.
        int connections;  // accepted so far, after this request
    } cases[] = {
        {"first", "/chat?prompt=a", ChatHeaders, "-", {}, true, 1},
        {"same again", "/chat?prompt=a", ChatHeaders, "-", {}, true, 1},
        {"other headers", "/chat?prompt=a", {"X-Only: 1"}, "-", {}, true, 1},
        {"other address", "/chat?prompt=b", ChatHeaders, "-", {}, true, 1},
        {"the system's trust store", "/chat?prompt=b", ChatHeaders, "", {}, false, 2},
        {"back to the first", "/chat?prompt=a", ChatHeaders, "-", {}, true, 2},
        {"another certificate", "/chat?prompt=a", ChatHeaders, "-", legacy, true, 3},
    };
    // Counts only requests the server got to read; a failed handshake adds a connection but no
    // request.
    std::size_t received = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = Request(c.target);
        request.headers = c.headers;
        if (c.caFile != "-") request.options.caFile = c.caFile;
        if (!c.pkcs12.empty()) request.certificate.pkcs12 = c.pkcs12;
        auto result = Send(request);
        EXPECT_EQ(result.IsOk(), c.ok) << result.error;
        auto requests = backend->Requests();
        if (c.ok) {
            // GoogleTest evaluates the argument exactly once, so the increment inside the macro is
            // sound.
            ASSERT_EQ(requests.size(), ++received);
            EXPECT_EQ(requests.back().requestLine, "GET " + c.target + " HTTP/1.1");
            std::vector<std::string> expected = {host};
            expected.insert(expected.end(), c.headers.begin(), c.headers.end());
            EXPECT_EQ(requests.back().headerLines, expected);
        } else {
            EXPECT_EQ(result.outcome, HttpsOutcome::TransportFailure);
            EXPECT_EQ(requests.size(), received);
        }
        EXPECT_EQ(backend->AcceptedConnections(), c.connections);
    }
}

// A loop with nothing else to do sleeps until an answer is handed over, each one once.
TEST_F(HttpsClientTest, WaitForHandOverReturnsOncePerHandedOverCompletion) {
    // Nothing has been sent, so this must run into its time limit and answer false.
    EXPECT_FALSE(client.WaitForHandOver(0.05));
    int done = 0;
    for (int i = 0; i < 2; ++i) client.Get(Request(), {}, [&](const HttpsResult&) { ++done; });
    // Hand-overs are counted and not merely flagged: if both answers arrive before the first call,
    // the second call still returns true. The third finds nothing new and times out.
    EXPECT_TRUE(client.WaitForHandOver(5));
    EXPECT_TRUE(client.WaitForHandOver(5));
    EXPECT_FALSE(client.WaitForHandOver(0.05));
    // Waiting does not deliver anything; both completions run only here, when the queue is
    // drained.
    MainThread::Drain();
    EXPECT_EQ(done, 2);
}

// Only the bundle is swapped; the password from Request() opens both files.
TEST_F(HttpsClientTest, LegacyEncryptedCertificateOpens) {
    auto request = Request();
    request.certificate.pkcs12 = DevCerts::ReadBytes(DevCerts::Path("cert-legacy.pfx"));
    backend->Script({.body = R"({"text": "Hi"})"});
    EXPECT_TRUE(Send(request).IsOk());
}

TEST_F(HttpsClientTest, ServerThatCannotBeVerifiedFailsTheHandshake) {
    struct Case {
        const char* server;
        std::string caFile;
    } cases[] = {
        {"untrusted-server", DevCerts::Path("ca.pem")},  // signed by a CA nobody trusts
        {"wrongname-server", DevCerts::Path("ca.pem")},  // trusted, but not for 127.0.0.1
        {"server", ""},                                  // the system store knows no dev CA
    };
    // Each server gets its own certificate, while the client's side stays valid, so the handshake
    // can fail only over the server's identity or the chosen trust store.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server);
        ChatBackend other(DevCerts::Backend(c.server));
        auto request = Request();
        request.url = other.BaseUrl() + "/chat?prompt=hello";
        request.options.caFile = c.caFile;
        auto result = Send(request);
        EXPECT_EQ(result.outcome, HttpsOutcome::TransportFailure);
        // The failure comes before the request is written, so the prompt does not reach an
        // unverified server.
        EXPECT_TRUE(other.Requests().empty());
    }
}

TEST_F(HttpsClientTest, QueryValuesReachTheServerWhole) {
    // Holds the characters that have a meaning of their own in a URL, along with spaces and UTF-8
    // text written as byte escapes. An unescaped "&" or "#" would cut the value short.
    const std::string prompt = "a&b=c?d#e/f\\g h+i%j \xC3\xA9t\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC";
    const std::string user = "id 7/\xC3\xBC";
    auto result = Send(Request("/chat?prompt=" + Url::Escape(prompt) + "&level=2&user=" + Url::Escape(user)));
    EXPECT_TRUE(result.IsOk());
    auto requests = backend->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Query("prompt"), prompt);
    EXPECT_EQ(requests[0].Query("level"), "2");
    EXPECT_EQ(requests[0].Query("user"), user);
    // Checks the raw form as well, since a server may decode leniently: the space must travel as
    // %20 and not "+", while a real "+" becomes %2B and "%" becomes %25.
    EXPECT_THAT(requests[0].Target(), ::testing::HasSubstr("%2Ff%5Cg%20h%2Bi%25j"));
}

TEST_F(HttpsClientTest, RequestLineAndHeadersArriveExactlyInOrder) {
    // With no completion, the operation itself is the way to the result. It is not done right
    // after Get, because the queue has not been drained yet.
    auto op = client.Get(Request("/chat?prompt=hello&level=2&user=u1"), {}, nullptr);
    EXPECT_FALSE(op->IsDone());
    ASSERT_TRUE(DrainUntil([&] { return op->IsDone(); }));
    // Unscripted, the backend answers by its rules.
    EXPECT_EQ(nlohmann::json::parse(op->Result().body).value("text", ""), "Hello! Nice to hear from you.");
    auto requests = backend->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requestLine, "GET /chat?prompt=hello&level=2&user=u1 HTTP/1.1");
    std::vector<std::string> expected = {"Host: 127.0.0.1:" + std::to_string(backend->Port())};
    expected.insert(expected.end(), ChatHeaders.begin(), ChatHeaders.end());
    EXPECT_EQ(requests[0].headerLines, expected);
}

TEST_F(HttpsClientTest, NoHeaderIsAddedToTheCallersList) {
    auto request = Request();
    request.headers = {"X-Only: 1"};
    EXPECT_TRUE(Send(request).IsOk());
    auto requests = backend->Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The exact comparison also catches headers libcurl adds by default, such as Accept.
    EXPECT_EQ(requests[0].headerLines,
              (std::vector<std::string>{"Host: 127.0.0.1:" + std::to_string(backend->Port()), "X-Only: 1"}));
}

TEST_F(HttpsClientTest, NoProxyEvenWhenTheEnvironmentNamesOne) {
    // It really listens, so a client that followed the environment would connect and be noticed,
    // instead of failing in a way that could be mistaken for something else.
    LoopbackPort proxy(true);
    const std::string address = "http://127.0.0.1:" + std::to_string(proxy.port);
    const char* names[] = {"https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"};
    for (auto name : names) setenv(name, address.c_str(), 1);
    auto result = Send(Request());
    // Cleared before the checks, so a failing expectation cannot leave the variables set for later
    // tests.
    for (auto name : names) unsetenv(name);
    EXPECT_TRUE(result.IsOk()) << result.error;
    EXPECT_EQ(backend->Requests().size(), 1u);
    EXPECT_FALSE(proxy.WasConnected());
}

TEST_F(HttpsClientTest, SeveralInFlightCompleteOnTheMainThreadInArrivalOrder) {
    // The slow request goes out first and is answered 400 ms later, so the order of sending and
    // the order of arrival differ. The completions append to the vector without a lock, which is
    // fine only while they all run on the draining thread.
    backend->Script({.match = "prompt=slow", .body = R"({"text": "slow"})", .delay = 400ms});
    backend->Script({.match = "prompt=fast", .body = R"({"text": "fast"})"});
    std::vector<std::string> order;
    const auto mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    for (auto prompt : {"slow", "fast"})
        client.Get(Request(std::string("/chat?prompt=") + prompt), {}, [&](const HttpsResult& r) {
            allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
            order.push_back(nlohmann::json::parse(r.body).value("text", ""));
        });
    ASSERT_TRUE(DrainUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
    EXPECT_TRUE(allOnMain);
}

TEST_F(HttpsClientTest, AtMostTwentyConnectionsToOneHost) {
    constexpr int count = 30;
    // Thirty requests of 500 ms each against a limit of 20 need at least two rounds, 20 and then
    // 10, or about one second. The delay keeps connections busy long enough for the peak to build
    // up.
    for (int i = 0; i < count; ++i) backend->Script({.body = R"({"text": "x"})", .delay = 500ms});
    int ok = 0;
    for (int i = 0; i < count; ++i) client.Get(Request(), {}, [&](const HttpsResult& r) { ok += r.IsOk(); });
    ASSERT_TRUE(DrainUntil([&] { return ok == count; }, 10s)) << ok;
    EXPECT_LE(backend->MostOpenConnections(), 20);
    // Without this, a client that sent its requests one after another would pass as well.
    EXPECT_GT(backend->MostOpenConnections(), 1);
}

class HttpsClientCancelTest : public HttpsClientTest {
protected:
    // Cancels at the moment `stage` picks, then gives a callback every chance to come.
    void ExpectNoCallbackWhenCancelled(const std::function<void()>& stage, std::chrono::milliseconds settle = 600ms) {
        bool called = false;
        op = client.Get(Request(), source.Token(), [&](const HttpsResult&) { called = true; });
        // The stage must not drain the queue: as long as it does not, no completion can run
        // between it and Cancel on this same thread.
        stage();
        source.Cancel();
        DrainFor(settle);
        EXPECT_FALSE(called);
        EXPECT_TRUE(op->IsCancelled());
        // A cancelled operation does not count as done, so code that watches it has to check both
        // states.
        EXPECT_FALSE(op->IsDone());
    }
    CancellationSource source;
    std::shared_ptr<HttpsOperation> op;
};

TEST_F(HttpsClientCancelTest, BeforeTheRequestStarts) {
    source.Cancel();
    bool called = false;
    // The token is already cancelled when Get is called; the caller still receives an operation,
    // and no connection is opened.
    auto cancelled = client.Get(Request(), source.Token(), [&](const HttpsResult&) { called = true; });
    DrainFor(200ms);
    EXPECT_FALSE(called);
    EXPECT_TRUE(cancelled->IsCancelled());
    EXPECT_EQ(backend->AcceptedConnections(), 0);
}

TEST_F(HttpsClientCancelTest, WhileQueued) {
    // Cancels right after Get. The worker may or may not have picked the request up by then, and
    // the outcome has to be the same.
    ExpectNoCallbackWhenCancelled([] {});
}

TEST_F(HttpsClientCancelTest, WhileWaitingForTheAnswer) {
    backend->Script({.body = R"({"text": "late"})", .delay = 300ms});
    // Waits until the server has read the request, so the cancel falls into the 300 ms before the
    // answer. The default settle time of 600 ms outlasts that delay. A failed assertion leaves
    // only the lambda, not the test.
    ExpectNoCallbackWhenCancelled([&] { ASSERT_TRUE(backend->WaitForRequests(1, 3s)); });
}

TEST_F(HttpsClientCancelTest, AfterTheAnswerBeforeDelivery) {
    ExpectNoCallbackWhenCancelled([] {
        // Polls the queue's length without draining it, so the completion stays queued and the
        // cancel has to stop it there. As the answer is already in, a settle time of 50 ms is
        // enough.
        auto end = steady_clock::now() + 5s;
        while (MainThread::Pending() == 0 && steady_clock::now() < end) std::this_thread::sleep_for(1ms);
        ASSERT_EQ(MainThread::Pending(), 1);
    }, 50ms);
}

TEST_F(HttpsClientTest, DestroyedClientDropsItsRequests) {
    bool called = false;
    std::shared_ptr<HttpsOperation> answered, waiting;
    {
        // Destroyed at the end of the block with one request in each open state: one completion
        // queued but not run, and one answer still 2 s away.
        HttpsClient own;
        backend->Script({.match = "prompt=slow", .delay = 2s});
        waiting = own.Get(Request("/chat?prompt=slow"), {}, [&](const HttpsResult&) { called = true; });
        answered = own.Get(Request(), {}, [&](const HttpsResult&) { called = true; });
        auto end = steady_clock::now() + 5s;
        while (MainThread::Pending() == 0 && steady_clock::now() < end) std::this_thread::sleep_for(1ms);
        ASSERT_EQ(MainThread::Pending(), 1);
    }
    DrainFor(50ms);
    EXPECT_FALSE(called);
    // Even the answered request ends as cancelled, because its completion had not run when the
    // client went away.
    EXPECT_TRUE(answered->IsCancelled());
    EXPECT_TRUE(waiting->IsCancelled());
}

TEST_F(HttpsClientTest, SharedClientDropsItsRequestsWhenReset) {
    bool called = false;
    backend->Script({.match = "prompt=slow", .delay = 2s});
    auto dropped = HttpsClient::Shared().Get(Request("/chat?prompt=slow"), {}, [&](const HttpsResult&) { called = true; });
    // Makes sure the request is really in flight before the reset; otherwise it might be dropped
    // while still queued.
    ASSERT_TRUE(backend->WaitForRequests(1, 3s));
    HttpsClient::ResetShared();
    std::optional<HttpsResult> next;
    // After a reset the next call to Shared() builds a new client, which must work at once.
    HttpsClient::Shared().Get(Request(), {}, [&](const HttpsResult& r) { next = r; });
    ASSERT_TRUE(DrainUntil([&] { return next.has_value(); }));
    EXPECT_TRUE(next->IsOk());
    EXPECT_FALSE(called);
    EXPECT_TRUE(dropped->IsCancelled());
    // The shared client is left in place: the process must also exit cleanly with it alive.
}

// ---- Peer conditions: the clock's real time, which the frame loop moves, decides when a slow
// peer's answer is handed over ----

class HttpsClientPeerTest : public HttpsClientTest {
protected:
    // Peer conditions and the clock are shared by the whole process, so both are put back here or
    // the next test would meet a slow or dead peer.
    void TearDown() override {
        PeerConditions::Reset();
        Time::Reset();
        HttpsClientTest::TearDown();
    }
    static void Slow(double seconds) { PeerConditions::Set({PeerConditions::State::Slow, seconds}); }
    // Moves engine time by hand. The drain helpers measure with steady_clock, so waiting in them
    // does not bring a held answer any nearer.
    static void Advance(double seconds) { Time::S().realTime += seconds; }
};

TEST_F(HttpsClientPeerTest, DownFailsEveryRequestOnTheMainThreadAndSendsNothing) {
    PeerConditions::Set({PeerConditions::State::Down, 0});
    std::optional<HttpsResult> got;
    client.Get(Request(), {}, [&](const HttpsResult& r) { got = r; });
    // Although the failure is known at once, it goes through the main-thread queue like any
    // answer, so callers need not expect a callback before Get returns.
    EXPECT_FALSE(got) << "never inside Get";
    ASSERT_TRUE(DrainUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->outcome, HttpsOutcome::TransportFailure);
    EXPECT_EQ(got->error, "HTTPS GET " + backend->BaseUrl() + "/chat failed: the peer refused the connection (it is down)");
    EXPECT_EQ(backend->AcceptedConnections(), 0);

    PeerConditions::Reset();
    EXPECT_TRUE(Send(Request()).IsOk()) << "up again, the next request goes out";
}

TEST_F(HttpsClientPeerTest, SlowHoldsTheAnswerUntilItsTimeAndACancelStillDropsIt) {
    Slow(4);
    std::optional<HttpsResult> got;
    client.Get(Request(), {}, [&](const HttpsResult& r) { got = r; });
    CancellationSource source;
    bool cancelledCalled = false;
    client.Get(Request(), source.Token(), [&](const HttpsResult&) { cancelledCalled = true; });
    // The conditions are applied when a request is made, so the two above keep their 4 s.
    PeerConditions::Reset();  // later requests only
    ASSERT_TRUE(backend->WaitForRequests(2, 3s));
    DrainFor(200ms);
    // The answers are in by now, yet 3.9 s is short of 4, so both stay held. The second request is
    // cancelled in this state, and the next step to 4.1 s releases only the first.
    Advance(3.9);
    DrainFor(50ms);
    EXPECT_FALSE(got) << "answered, but the peer is slow";
    source.Cancel();
    Advance(0.2);
    ASSERT_TRUE(DrainUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(got->IsOk());
    DrainFor(50ms);
    EXPECT_FALSE(cancelledCalled);
}

TEST_F(HttpsClientPeerTest, SlowerThanTheTotalTimeOutFailsAsTimedOutThenAndSendsNothing) {
    // The delay equals the time-out, and that edge already counts as timed out. At 4.9 s nothing
    // is reported; at 5.0 s the failure arrives, so the caller waits as long as with a real
    // time-out although no connection was opened.
    Slow(5);  // the request's total time-out is 5 s
    std::optional<HttpsResult> got;
    client.Get(Request(), {}, [&](const HttpsResult& r) { got = r; });
    Advance(4.9);
    DrainFor(100ms);
    EXPECT_FALSE(got);
    Advance(0.1);
    ASSERT_TRUE(DrainUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->outcome, HttpsOutcome::TransportFailure);
    EXPECT_EQ(got->error, "HTTPS GET " + backend->BaseUrl() + "/chat failed: timed out: the peer did not answer in time");
    EXPECT_EQ(backend->AcceptedConnections(), 0);
}

}  // namespace
}  // namespace engine
