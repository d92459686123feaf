/*
 * Drives the chat screen through its scene objects: a test opens a character's chat, taps chips or
 * types text, lets time pass, and compares the bubbles on screen with the lines stored for that
 * character. Two clocks are in play. Canned answers, name answers and the replay follow the test
 * clock, moved by Run, while typed questions go to a loopback backend over a real connection and
 * are waited for in real time with FramesUntil or FramesFor. Backend replies are scripted before
 * the question that uses them is typed. The second fixture loads the same scene with a certificate
 * that cannot be read.
 */
#include "phone/chat/PanelChat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Clipboard.h"
#include "engine/object/Documents.h"
#include "engine/ui/UIDriver.h"
#include "foundation/core/testkit/ScriptedRandom.h"
#include "phone/chat/testkit/ChatSceneTest.h"

namespace {

using namespace std::chrono_literals;
using engine::LogLevel;

const std::string kField = std::string("Canvas/PanelChat/Question");

// Adds to the chat scene the two characters the tests switch between and a driver that types like
// a user.
class PanelChatTest : public ChatSceneTest {
protected:
    void SetUp() override {
        ChatSceneTest::SetUp();
        orla = Character("Orla");
        tamsin = Character("Tamsin");
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests use both
        // pointers unchecked.
        ASSERT_NE(orla, nullptr);
        ASSERT_NE(tamsin, nullptr);
        // Cleared after the scene has loaded, so that sounds and haptics from the start-up do not
        // enter the tests' counts.
        engine::AudioSource::ClearPlayLog();
        engine::Haptics::Reset();
    }
    // A failed assertion here marks the test as failed but returns only from Type; the calling
    // test runs on.
    void Type(const std::string& text) { ASSERT_TRUE(driver.TypeAndSubmit(kField, text)); }
    // The canned answer of one of Orla's chips, as the chat shows it.
    static std::string OrlaAnswer(const std::string& question) {
        // The first match wins, which is also the answer the chat keeps when a question occurs
        // twice.
        for (auto& c : Character("Orla")->MessageSgt()->chatConfigs)
            if (c.question == question) {
                std::string text = c.anwser;
                // Each round replaces the first '@' left, so "@ and @" becomes "Orla and Orla" in
                // two rounds. The search can restart at the front because the name put in holds no
                // '@' itself.
                for (auto at = text.find('@'); at != std::string::npos; at = text.find('@')) text.replace(at, 1, "Orla");
                return text;
            }
        // An unknown question gives an empty string.
        return {};
    }

    CharacterInfoSO* orla = nullptr;
    CharacterInfoSO* tamsin = nullptr;
    engine::ui::UIDriver driver;
};

TEST_F(PanelChatTest, OpeningShowsTheCharacterAndItsChipsInOrder) {
    Open(orla);
    EXPECT_EQ(At("Canvas/PanelChat/Header/Name")->GetComponent<engine::ui::Text>()->GetText(), "Orla");
    EXPECT_EQ(At("Canvas/PanelChat/Header/Avatar")->GetComponent<engine::ui::Image>()->GetSprite(), orla->SprAvatar());
    std::vector<std::string> questions;
    for (auto& c : orla->MessageSgt()->chatConfigs) questions.push_back(c.question);
    // A floor on the shipped list, so that the comparison below cannot pass on two empty lists.
    EXPECT_GE(questions.size(), 10u);
    EXPECT_EQ(Chips(), questions);
    EXPECT_TRUE(chat->IsPreShow());
    EXPECT_TRUE(Bubbles().empty());
    // A repeated question would be logged as a warning, so this also shows that Orla's questions
    // are distinct.
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 0);

    Open(tamsin);  // the chips are the new character's alone
    EXPECT_EQ(Chips().size(), tamsin->MessageSgt()->chatConfigs.size());
    EXPECT_EQ(Chips().front(), tamsin->MessageSgt()->chatConfigs.front().question);
}

TEST_F(PanelChatTest, AChipIsAnsweredAfterOneSecondWithTheNameInPlaceOfEveryAt) {
    Open(orla);
    const std::string question = "Can we talk again tomorrow?";
    ASSERT_EQ(OrlaAnswer(question), "Of course! Orla will be right here. Message Orla any time.");
    // The toggle count runs on, so the test looks at the difference from here.
    const int toggles = engine::AndroidSystem::TorchToggles();
    Tap(Chip(question));
    EXPECT_EQ(Bubbles(), (std::vector<Bubble>{{question, true}}));
    EXPECT_TRUE(chat->IsTyping());
    EXPECT_EQ(Plays("send"), 1);
    // The chip logs its own click before it calls back into the chat, hence this order.
    EXPECT_EQ(Events(), (std::vector<std::string>{"ButtonClick(ButtonName=SuggestionUI_Select)", "Chat_By_SGT()"}));
    // The two runs bracket the one-second delay: nothing at 0.9 s, the answer by 1.1 s.
    Run(0.9);
    EXPECT_EQ(Bubbles().size(), 1u);
    Run(0.2);
    const std::vector<Bubble> expected = {{question, true}, {OrlaAnswer(question), false}};
    EXPECT_EQ(Bubbles(), expected);
    EXPECT_EQ(Stored(orla), expected);
    EXPECT_FALSE(chat->IsTyping());
    EXPECT_EQ(Plays("receive"), 1);
    EXPECT_EQ(LightHaptics(), 2);
    // Gives the torch time to go on and off again, which makes two toggles.
    Run(0.2);
    EXPECT_EQ(engine::AndroidSystem::TorchToggles() - toggles, 2);  // one blink
    EXPECT_FALSE(Chip(question));  // a tapped chip goes away
}

TEST_F(PanelChatTest, ASecondChipWhileAnAnswerIsPendingGetsNoAnswerOfItsOwn) {
    Open(orla);
    Tap(Chip("Hi! How are you?"));
    Run(0.5);
    Tap(Chip("Do you have a pet?"));
    // Outlasts the first answer, due at 1.0 s, and one for the second chip, which would have been
    // due at 1.5 s.
    Run(3);
    EXPECT_EQ(Bubbles(), (std::vector<Bubble>{{"Hi! How are you?", true},
                                              {"Do you have a pet?", true},
                                              {OrlaAnswer("Hi! How are you?"), false}}));
    // Once the answer came, a chip is answered again.
    Tap(Chip("Tell me a joke!"));
    Run(1.1);
    EXPECT_EQ(Bubbles().back(), (Bubble{OrlaAnswer("Tell me a joke!"), false}));
}

TEST_F(PanelChatTest, TheLastChipShowsTheMoreButtonWhichBringsThemAllBack) {
    Open(orla);
    auto* more = At("Canvas/PanelChat/MoreSgt");
    // Taken before the first tap, since Chips() lists only the chips still active.
    const auto all = Chips();
    // Stops one short of the end: the button has to stay hidden while a chip is left.
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        Tap(Chip(all[i]));
        EXPECT_FALSE(more->IsActiveSelf()) << i;
    }
    Tap(Chip(all.back()));
    EXPECT_TRUE(Chips().empty());
    EXPECT_TRUE(more->IsActiveSelf());
    more->GetComponent<engine::ui::Button>()->Press();
    EXPECT_FALSE(more->IsActiveSelf());
    EXPECT_EQ(Events().back(), "ButtonClick(ButtonName=PanelChat_MoreSgt)");
    EXPECT_EQ(Chips(), all);
}

TEST_F(PanelChatTest, OnlySpacesTypedAddNothingSendNothingAndEmptyTheField) {
    Open(orla);
    Type("   \t  ");
    // Waits in real time, so that a request sent by mistake could reach the backend before its
    // list is checked.
    FramesFor(200ms);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Bubbles().empty());
    EXPECT_TRUE(Stored(orla).empty());
    EXPECT_FALSE(chat->IsTyping());
    EXPECT_EQ(At(kField)->GetComponent<engine::ui::InputField>()->GetText(), "");
    EXPECT_TRUE(backend->Requests().empty());
}

TEST_F(PanelChatTest, NameQuestionsAreAnsweredAfterOneSecondWithoutARequest) {
    struct Case {
        const char* question;
        int draw;
        const char* answer;
    } cases[] = {
        {"What is YOUR NAME?", 1, "I am Orla."},
        {"tell me who you are", 0, "My name is Orla."},
        {"Who Are You", 0, "My name is Orla."},
    };
    Open(orla);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        // Set anew for each case, so that a question draws its own number and not one left from
        // the case before.
        engine::Random::SetSource(std::make_shared<ScriptedRandom>(std::vector<int>{c.draw}));
        Type(c.question);
        EXPECT_EQ(Bubbles().back(), (Bubble{c.question, true}));
        // Together with the 0.1 s below this brackets the one-second delay, as for a chip.
        Run(0.95);
        EXPECT_EQ(Bubbles().back().text, c.question);
        Run(0.1);
        EXPECT_EQ(Bubbles().back(), (Bubble{c.answer, false}));
        EXPECT_EQ(Stored(orla).back(), (Bubble{c.answer, false}));
        EXPECT_FALSE(chat->IsTyping());
    }
    EXPECT_TRUE(backend->Requests().empty());
}

TEST_F(PanelChatTest, ATypedQuestionShowsTheBackendsAnswerLiterally) {
    Open(orla);
    // Scripted first, because the request can arrive as soon as the text is submitted. The tags
    // and the ampersand have to come through unchanged, both on screen and in the store.
    backend->Script({.body = R"({"text": "<i>Nice</i> to meet you & hi"})"});
    Type("Tell me <b>something</b>");
    EXPECT_TRUE(chat->IsTyping());
    // The reverse of a chip's order: the chat event comes before the button's click.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Chat_By_GPT()", "ButtonClick(ButtonName=PanelChat_SubmitGPT)"}));
    ASSERT_TRUE(FramesUntil([&] { return Bubbles().size() == 2; }));
    const std::vector<Bubble> expected = {{"Tell me <b>something</b>", true}, {"<i>Nice</i> to meet you & hi", false}};
    EXPECT_EQ(Bubbles(), expected);
    EXPECT_EQ(Stored(orla), expected);
    EXPECT_FALSE(chat->IsTyping());
    EXPECT_EQ(Plays("receive"), 1);
}

TEST_F(PanelChatTest, AnEmptyAnswerAddsNothingStoresNothingAndMovesNothing) {
    Open(orla);
    backend->Script({.body = R"({"text": ""})"});
    Type("hello?");
    // No second bubble will come to wait for, so the end of typing is the sign that the answer was
    // handled.
    ASSERT_TRUE(FramesUntil([&] { return !chat->IsTyping(); }));
    FramesFor(100ms);
    EXPECT_EQ(Bubbles(), (std::vector<Bubble>{{"hello?", true}}));
    EXPECT_EQ(Stored(orla), (std::vector<Bubble>{{"hello?", true}}));
    EXPECT_EQ(Plays("receive"), 0);
    // The next bubble takes the place right after the question.
    Tap(Chip("Hi! How are you?"));
    auto* area = At("Canvas/PanelChat/ChatView/Viewport/ChatPanel")->GetTransform();
    auto* last = dynamic_cast<engine::AnchoredTransform*>(area->GetChild(area->ChildCount() - 1));
    // The first bubble stands at -100 and takes 200 + 25 * 1 for its single line, which puts the
    // next at -325. A lower place would mean that the empty answer had used up room.
    EXPECT_EQ(last->AnchorOffset().y, -325);
}

TEST_F(PanelChatTest, BubblesStepDownByTheirLinesAndTheAreaGrowsWithThem) {
    Open(orla);
    Tap(Chip("Hi! How are you?"));
    Run(1.1);
    auto* area = dynamic_cast<engine::AnchoredTransform*>(At("Canvas/PanelChat/ChatView/Viewport/ChatPanel")->GetTransform());
    auto offset = [&](int i) { return dynamic_cast<engine::AnchoredTransform*>(area->GetChild(i))->AnchorOffset().y; };
    // Read from the bubble, as the number of lines depends on how the shipped answer wraps.
    const int answerLines = dynamic_cast<UIChatMessageGPT*>(area->GetChild(1)->Owner()->GetComponent<UIChatMessageGPT>())->GetNumLine();
    EXPECT_EQ(offset(0), -100);
    EXPECT_EQ(offset(1), -325);  // the question took one line
    // The answer's offset, its own step of 200 + 25 a line, and 50 below it: with two lines, 325 +
    // 250 + 50 = 625.
    EXPECT_EQ(area->Size().y, 325 + 200 + 25 * answerLines + 50);
}

TEST_F(PanelChatTest, ReopeningReplaysTheStoredLinesOnePerFrameQuietly) {
    // Saved straight to the store, so the screen learns of these lines only through its replay.
    data->SaveChat(orla->Id(), "first", true);
    data->SaveChat(orla->Id(), "second", false);
    data->SaveChat(orla->Id(), "third", true);
    const int toggles = engine::AndroidSystem::TorchToggles();
    Open(orla);  // one frame has run
    // The replay does not start at once: the area is still empty after this wait.
    Run(0.05);
    EXPECT_TRUE(Bubbles().empty());
    ASSERT_TRUE(RunUntil([&] { return !Bubbles().empty(); }, 10));
    // From the first bubble on, one more a frame.
    for (std::size_t shown = Bubbles().size(); shown < 3; ++shown) {
        Frame();
        EXPECT_EQ(Bubbles().size(), shown + 1);
    }
    EXPECT_EQ(Bubbles(), (std::vector<Bubble>{{"first", true}, {"second", false}, {"third", true}}));
    Run(0.5);
    EXPECT_EQ(Bubbles().size(), 3u);
    // Replayed lines are not stored a second time.
    EXPECT_EQ(Stored(orla).size(), 3u);
    EXPECT_EQ(engine::AudioSource::PlayLog().size(), 0u);
    EXPECT_EQ(LightHaptics(), 0);
    EXPECT_EQ(engine::AndroidSystem::TorchToggles(), toggles);

    // Shown again: the bubbles are rebuilt, not added to.
    UIController::I()->Show<PanelChat>();
    // Lets the second replay finish; six bubbles would mean that the first three had stayed.
    Run(0.5);
    EXPECT_EQ(Bubbles().size(), 3u);
}

TEST_F(PanelChatTest, ALineAddedWhileTheReplayRunsComesOnceThroughItsOwnCall) {
    for (int i = 0; i < 5; ++i) data->SaveChat(orla->Id(), "old " + std::to_string(i), i % 2 == 0);
    Open(orla);
    Run(0.1);
    const std::size_t partly = Bubbles().size();
    // The tap has to fall in the middle of the replay, or the test would show nothing about the
    // overlap.
    ASSERT_LT(partly, 5u);
    Tap(Chip("Hi! How are you?"));  // stored now, while the replay walks
    Run(1.5);
    auto shown = Bubbles();
    // Five old lines, the question and its answer.
    EXPECT_EQ(shown.size(), 7u);
    // The replay walks a store that now holds the question too, and must not show it again.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), Bubble{"Hi! How are you?", true}), 1);
    EXPECT_EQ(Stored(orla).size(), 7u);
}

TEST_F(PanelChatTest, ALateAnswerBelongsToTheCharacterThatWasAsked) {
    // A typed question to Orla answered while Tamsin's chat is open.
    Open(orla);
    backend->Script({.body = R"({"text": "Orla's late answer"})", .delay = 300ms});
    Type("Are you there?");
    // Orla's request is out before the chat changes hands, and the 300 ms delay holds its answer
    // back until Tamsin's chat is open.
    ASSERT_TRUE(backend->WaitForRequests(1, 3s));
    Open(tamsin);
    engine::AudioSource::ClearPlayLog();
    const int toggles = engine::AndroidSystem::TorchToggles();
    const int haptics = LightHaptics();
    // The result is not checked here: after a time-out the comparison below fails and prints the
    // lines.
    FramesUntil([&] { return Stored(orla).size() == 2; });
    FramesFor(100ms);
    EXPECT_EQ(Stored(orla), (std::vector<Bubble>{{"Are you there?", true}, {"Orla's late answer", false}}));
    EXPECT_TRUE(Stored(tamsin).empty());
    EXPECT_TRUE(Bubbles().empty());
    EXPECT_EQ(Plays("receive"), 0);
    EXPECT_EQ(LightHaptics(), haptics);
    EXPECT_EQ(engine::AndroidSystem::TorchToggles(), toggles);

    // A canned answer and a name answer for Orla after the user has left her chat.
    Open(orla);
    Tap(Chip("Do you have a pet?"));
    // Unlike a second chip, a name question gets its answer even while a canned one is pending.
    Type("who are you");
    chat->Hide();
    Run(1.5);
    // Two lines from before, the two questions, then the two answers in the order asked, at 4 and
    // 5.
    ASSERT_EQ(Stored(orla).size(), 6u);
    EXPECT_EQ(Stored(orla)[4], (Bubble{OrlaAnswer("Do you have a pet?"), false}));
    // No random number is scripted here, so the wording is open and only the side is checked.
    EXPECT_FALSE(Stored(orla)[5].mine);
    EXPECT_EQ(Plays("receive"), 0);
    // Back in her chat, the replay shows them.
    Open(orla);
    Run(0.5);
    EXPECT_EQ(Bubbles(), Stored(orla));
}

TEST_F(PanelChatTest, AFailingQuestionIsSentTwiceMoreAndThenSaidToGoUnanswered) {
    Open(orla);
    // One failure for the first try and one for each of the two resends.
    for (int i = 0; i < 3; ++i) backend->Script({.status = 500});
    Type("anyone?");
    ASSERT_TRUE(FramesUntil([&] { return Bubbles().size() == 2; }));
    // Leaves time for a fourth request, which the count below would reveal.
    FramesFor(300ms);
    EXPECT_EQ(backend->Requests().size(), 3u);
    for (auto& request : backend->Requests()) EXPECT_EQ(request.Query("prompt"), "anyone?");
    EXPECT_EQ(Bubbles()[1], (Bubble{"Orla cannot answer right now. Try again in a little while.", false}));
    EXPECT_EQ(Stored(orla), (std::vector<Bubble>{{"anyone?", true}}));  // the failure is no line
    EXPECT_FALSE(chat->IsTyping());
    EXPECT_EQ(Plays("receive"), 0);

    // A resend that gets through brings the answer as usual.
    backend->Script({.status = 500});
    backend->Script({.status = 503});
    backend->Script({.body = R"({"text": "third time lucky"})"});
    Type("again?");
    // The earlier question and its failure notice still stand, so the new answer is the fourth
    // bubble.
    ASSERT_TRUE(FramesUntil([&] { return Bubbles().size() == 4; }));
    EXPECT_EQ(Bubbles()[3], (Bubble{"third time lucky", false}));
    EXPECT_EQ(backend->Requests().size(), 6u);
}

TEST_F(PanelChatTest, AnAnswerOnItsWayDoesNothingOnceTheScreenIsDestroyed) {
    Open(orla);
    backend->Script({.body = R"({"text": "too late"})", .delay = 300ms});
    Type("still there?");
    Tap(Chip("Hi! How are you?"));
    ASSERT_TRUE(backend->WaitForRequests(1, 3s));
    engine::Object::Destroy(chat->Owner());
    Frame();
    // Real time takes the test past the backend's 300 ms, and the run below takes it past the
    // chip's one second. From here on chat points to a destroyed object, so only the store and the
    // log are read.
    FramesFor(700ms);
    Run(1.5);
    EXPECT_EQ(Stored(orla), (std::vector<Bubble>{{"still there?", true}, {"Hi! How are you?", true}}));
    EXPECT_EQ(Logged().Count(LogLevel::Error), 0);
}

TEST_F(PanelChatTest, TwoSuggestionsWithOneQuestionKeepTheFirstAnswer) {
    auto assets = engine::Documents::LoadAssets({
        {"Twice_Sgt", nlohmann::json::parse(R"({"type": "MessageSgtInfoSO", "name": "Twice_Sgt", "fields": {"chatConfigs": [
            {"question": "Same?", "anwser": "first"}, {"question": "Other", "anwser": "x"}, {"question": "Same?", "anwser": "second"}]}})")},
        {"Twice", nlohmann::json::parse(R"({"type": "CharacterInfoSO", "name": "Twice",
            "fields": {"_id": 90, "_name": "Twice", "_messageSgt": {"asset": "Twice_Sgt"}}})")}});
    // The character is listed last above, so back() is the one to open.
    Open(dynamic_cast<CharacterInfoSO*>(assets.back()));
    EXPECT_EQ(Logged().Texts(LogLevel::Warning),
              std::vector<std::string>{"PanelChat: Twice has the suggestion \"Same?\" more than once; its first answer is kept"});
    EXPECT_EQ(Chips(), (std::vector<std::string>{"Same?", "Other"}));
    Tap(Chip("Same?"));
    Run(1.1);
    EXPECT_EQ(Bubbles().back(), (Bubble{"first", false}));
}

TEST_F(PanelChatTest, BackLeavesTheChatAndABubbleCopiesItsText) {
    Open(orla);
    Tap(Chip("Hi! How are you?"));
    Run(1.1);
    auto* area = At("Canvas/PanelChat/ChatView/Viewport/ChatPanel")->GetTransform();
    // Child 0 is the question, child 1 the answer.
    area->GetChild(1)->Owner()->GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(engine::Clipboard::GetText(), OrlaAnswer("Hi! How are you?"));

    At("Canvas/PanelChat/Header/Back")->GetComponent<engine::ui::Button>()->Press();
    EXPECT_FALSE(chat->IsPreShow());
    EXPECT_FALSE(chat->IsShow());
    // The first click sound: neither the chip nor the bubble pressed above played one.
    EXPECT_EQ(Plays("click"), 1);
    EXPECT_EQ(Events().back(), "ButtonClick(ButtonName=PanelChat_Back)");

    At("Canvas/PanelChat/Header/Call")->GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(Events().back(), "ButtonClick(ButtonName=PanelChat_Call)");
    EXPECT_EQ(Plays("click"), 2);
}

// Without its certificate the screen still works; a typed question then ends with an error.
class PanelChatWithoutCertificateTest : public PanelChatTest {
protected:
    // Repeats the base set-up instead of calling it, because the certificate setting has to change
    // before the scene creates the chat screen. The log is not cleared either, since the test
    // looks for the warning from that creation. Tamsin stays null here.
    void SetUp() override {
        EngineTest::SetUp();
        engine::AndroidRuntime::Reset();
        backend = std::make_unique<tools::ChatBackend>(tools::DevCerts::Backend());
        UseBackend(backend->BaseUrl());
        // Has to follow UseBackend, which replaces all settings at once.
        engine::Settings::Set("chat/certificateFile", "missing.pfx");
        engine::PackedFiles::SetFolder(tools::DevCerts::Folder());
        ASSERT_EQ(engine::AssetFolder::Load(std::string(RINGLET_SOURCE_DIR) + "/assets"), 0);
        LoadGameScene();
        orla = Character("Orla");
    }
};

TEST_F(PanelChatWithoutCertificateTest, AWarningAtCreationAndChipsStillAnswered) {
    EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Warning, "PanelChat: the client certificate \"missing.pfx\" cannot be read ("));
    Open(orla);
    Tap(Chip("Hi! How are you?"));
    Run(1.1);
    EXPECT_EQ(Bubbles().size(), 2u);
    Type("hello");
    FramesFor(300ms);
    // The chip's question, its answer and "hello"; no failure notice is added on this path.
    EXPECT_EQ(Bubbles().size(), 3u);
    EXPECT_TRUE(chat->IsTyping());  // until the next answer or show
    EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Error, "PanelChat: the chat request ended without an answer: "));
    // The request ended on the client's side, before any connection was accepted.
    EXPECT_EQ(backend->AcceptedConnections(), 0);
}

}  // namespace
