/*
 * Checks what a question looks like when it reaches a real TLS server on the loopback interface,
 * and which callback each kind of reply leads to. Most tests script the backend, send a prompt
 * through the fixture's Ask and compare the outcome with the log. Ask calls the client directly,
 * so the panel's resends and its local name answers play no part. The last test instead starts the
 * backend as a separate process and types into the screen, covering the whole path from field to
 * stored history.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Url.h"
#include "engine/ui/UIDriver.h"
#include "phone/chat/PanelChat.h"
#include "phone/chat/testkit/ChatSceneTest.h"

// The chat backend client of the chat screen, against the loopback backend over real TLS.
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;
using engine::LogLevel;

class PanelChatClientTest : public ChatSceneTest {
protected:
    // What one question brings back: the answer, an error, or neither.
    struct Outcome {
        std::optional<std::string> answer;
        int errors = 0;
        bool Called() const { return answer.has_value() || errors > 0; }
    };
    // Runs frames until the request has ended, then for `settle` longer. The outcome is shared
    // with the callbacks, so one that fires after this method has returned still writes to living
    // memory.
    Outcome Ask(const std::string& prompt, std::chrono::milliseconds settle = 300ms) {
        auto outcome = std::make_shared<Outcome>();
        chat->CallAPI(prompt, [outcome](const std::string& a) { outcome->answer = a; }, [outcome] { ++outcome->errors; });
        // Over once a callback ran or the request ended with a logged fault.
        const int faults = Logged().Count(LogLevel::Error);
        // Errors are compared with the count taken above, since the log may already hold some from
        // earlier in the test.
        FramesUntil([&] { return outcome->Called() || Logged().Count(LogLevel::Error) > faults; });
        FramesFor(settle);  // a second callback would come now
        return *outcome;
    }
};

TEST_F(PanelChatClientTest, SlashRuleAndEncodingReachTheServerWhole) {
    EXPECT_EQ(PanelChat::ReplaceSlashWithBackslash("either/or and/or"), "either\\or and\\or");
    EXPECT_EQ(PanelChat::ReplaceSlashWithBackslash("no slash"), "no slash");

    // Mixes characters that mean something in a URL (&, =, #, %, +), a two-byte UTF-8 letter and a
    // backslash that was there from the start. Only the two slashes may differ on arrival.
    const std::string question = "is 1/2 < 3/4 & a=b? #yes 100% + caf\xC3\xA9 \\ ok";
    ASSERT_TRUE(Ask(question).answer.has_value());
    auto requests = backend->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Path(), "/chat");
    EXPECT_EQ(requests[0].Query("prompt"), "is 1\\2 < 3\\4 & a=b? #yes 100% + caf\xC3\xA9 \\ ok");
    EXPECT_EQ(requests[0].Query("level"), "2");
    EXPECT_EQ(requests[0].Query("user"), kDeviceId);
    EXPECT_EQ(requests[0].Method(), "GET");
    // The first entry is left out and the rest compared as a whole, so an added, missing or
    // reordered header fails the test.
    std::vector<std::string> headers(requests[0].headerLines.begin() + 1, requests[0].headerLines.end());
    EXPECT_EQ(headers, (std::vector<std::string>{"Cache-Control: no-cache", "Accept: application/json",
                                                 "Content-Type: application/json"}));
}

// Three outcomes are told apart: a "text" value calls success, a missing "text" or a failed
// transfer calls error once, and a body that is no JSON object calls neither.
TEST_F(PanelChatClientTest, AnswerKinds) {
    const std::string html = "<!DOCTYPE html><html><body><h1>Welcome</h1></body></html>";
    struct Case {
        const char* name;
        tools::ChatScript script;
        std::optional<std::string> answer;
        int errors;
    } cases[] = {
        {"text string", {.body = R"({"text": "Hi"})"}, "Hi", 0},
        {"text number", {.body = R"({"text": 42})"}, "42", 0},
        {"text shown literally", {.body = R"({"text": "<b>bold</b> & {braces}"})"}, "<b>bold</b> & {braces}", 0},
        {"no text", {.body = R"({"reply": "Hi"})"}, std::nullopt, 1},
        {"server error, body not read", {.status = 500, .body = R"({"text": "Hi"})"}, std::nullopt, 1},
        {"dropped connection", {.close = true}, std::nullopt, 1},
        {"array", {.body = R"(["Hi"])"}, std::nullopt, 0},
        {"empty body", {.body = ""}, std::nullopt, 0},
        {"html page", {.body = html, .contentType = "text/html"}, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the fault logged for one case would satisfy the log check of the next.
        Logged().Clear();
        backend->Script(c.script);
        auto outcome = Ask("hello");
        EXPECT_EQ(outcome.answer, c.answer);
        EXPECT_EQ(outcome.errors, c.errors);
        // A body that is no JSON object ends the request with a logged error, nothing more.
        const bool fault = !c.answer && c.errors == 0;
        EXPECT_EQ(Logged().ContainsSubstring(LogLevel::Error, "PanelChat: the chat request ended without an answer: chat answer is"),
                  fault);
    }
}

TEST_F(PanelChatClientTest, ARefusedConnectionAndATimeOutAreErrors) {
    backend->Script({.delay = 3s});
    // The backend waits 3 s and the limit is 0.5 s, so finishing within 2 s shows that the limit
    // ended the request and not the late reply.
    engine::Settings::Set("chat/totalTimeout", 0.5);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Ask("slow", 0ms).errors, 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);

    // Copied first, because the backend that supplies the address is destroyed on the next line.
    const std::string url = backend->BaseUrl();
    backend.reset();  // nothing listens there any more
    UseBackend(url);
    EXPECT_EQ(Ask("nobody home", 0ms).errors, 1);
    // The address is logged, what the user typed is not.
    for (const auto& entry : Logged().Entries()) EXPECT_THAT(entry.text, Not(HasSubstr("nobody")));
}

// A password that does not fit the certificate must stop the request before any connection is
// made, run no callback and leave the password out of every log entry.
TEST_F(PanelChatClientTest, ACertificateThatDoesNotOpenCallsNeitherAndKeepsThePasswordOutOfTheLog) {
    const std::string wrong = "Wrong-Secret-Pass";
    engine::Settings::Set("chat/passwordEnv", "");
    const std::string file = (GetDataFolder() / "wrong-password").string();
    std::FILE* out = std::fopen(file.c_str(), "w");
    std::fputs(wrong.c_str(), out);
    std::fclose(out);
    engine::Settings::Set("chat/passwordFile", file);
    auto outcome = Ask("hello");
    EXPECT_FALSE(outcome.Called());
    EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Error, "PanelChat: the chat request ended without an answer: HTTPS GET " +
                                                                 backend->BaseUrl() + "/chat not sent: "));
    // Shows that the failure happened on this side, before the server was contacted.
    EXPECT_EQ(backend->AcceptedConnections(), 0);
    for (const auto& entry : Logged().Entries()) EXPECT_THAT(entry.text, Not(HasSubstr(wrong)));
}

TEST_F(PanelChatClientTest, NoCallbackReachesADestroyedScreen) {
    backend->Script({.body = R"({"text": "too late"})", .delay = 400ms});
    bool called = false;
    chat->CallAPI("hello", [&](const std::string&) { called = true; }, [&] { called = true; });
    // The request must have arrived before the screen goes. Otherwise the test could pass merely
    // because nothing had been sent yet.
    ASSERT_TRUE(backend->WaitForRequests(1, 3s));
    engine::Object::Destroy(chat->Owner());
    Frame();
    // Twice the reply's delay of 400 ms, so a callback that had survived the destruction would
    // have run by now.
    FramesFor(800ms);
    EXPECT_FALSE(called);
    // A cancelled request is not a fault and leaves no error in the log.
    EXPECT_EQ(Logged().Count(LogLevel::Error), 0);
}

// The backend program as the run command starts it: any free port, its address read from the
// first line it prints.
class LoopbackProgram {
public:
    // If the pipe or the fork fails, or the program cannot be started, _line stays empty and Url
    // returns an empty string, which the test then reports.
    LoopbackProgram() {
        int out[2];
        if (::pipe(out) != 0) return;
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::execl(RINGLET_CHAT_BACKEND, RINGLET_CHAT_BACKEND, "--port", "0", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        // The parent's own write end is closed just above. If it were still open, a child that
        // exits without printing would leave the read below waiting forever.
        std::FILE* announcement = ::fdopen(out[0], "r");
        char line[256] = {};
        if (std::fgets(line, sizeof line, announcement)) _line = line;
        std::fclose(announcement);
    }
    // Waiting after the signal collects the child, so no zombie process is left. The guard matters
    // because kill with -1 would signal every process the user may signal.
    ~LoopbackProgram() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGTERM);
        ::waitpid(_pid, nullptr, 0);
    }
    // "https://127.0.0.1:<port>", or empty when it did not announce itself.
    std::string Url() const {
        const std::string prefix = "chat backend on ", suffix = "/chat\n";
        // The length check keeps the subtraction below from wrapping around.
        if (_line.rfind(prefix, 0) != 0 || _line.size() < prefix.size() + suffix.size()) return {};
        // The prefix is 16 characters and the suffix 6, so a line of 50 leaves an address of 28.
        // The suffix is cut by length and not compared.
        return _line.substr(prefix.size(), _line.size() - prefix.size() - suffix.size());
    }

private:
    pid_t _pid = -1;
    std::string _line;
};

// "Hello there!" contains none of the name phrases, so it really goes over the network.
TEST_F(PanelChatClientTest, ATypedQuestionIsAnsweredByTheBackendTheRunCommandStarts) {
    LoopbackProgram program;
    ASSERT_THAT(program.Url(), ::testing::StartsWith("https://127.0.0.1:"));
    UseBackend(program.Url());
    auto* orla = Character("Orla");
    Open(orla);
    engine::ui::UIDriver driver;
    ASSERT_TRUE(driver.TypeAndSubmit("Canvas/PanelChat/Question", "Hello there!"));
    // The indicator is switched on while the question is submitted, before any reply can be
    // handled.
    EXPECT_TRUE(chat->IsTyping());
    ASSERT_TRUE(FramesUntil([&] { return Bubbles().size() == 2; }));
    EXPECT_EQ(Bubbles()[0], (Bubble{"Hello there!", true}));
    EXPECT_FALSE(Bubbles()[1].mine);
    // The wording belongs to the backend program, so the test asks only for some text.
    EXPECT_FALSE(Bubbles()[1].text.empty());
    EXPECT_FALSE(chat->IsTyping());
    // The saved history must equal what is on screen, in the same order and with the same sides.
    EXPECT_EQ(Stored(orla), Bubbles());
}

}  // namespace
