/*
 * Checks that a message sent through MessageChannel waits for MainThread::Drain before the
 * receiver sees it, and that an untaken message ends in a warning. The channel and the main-thread
 * queue are static state shared by the tests, so the fixture resets both before and after each
 * one.
 */
#include "engine/device/MessageChannel.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {
namespace {

class MessageChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThread::Reset();
        MessageChannel::Reset();
    }
    void TearDown() override {
        MessageChannel::Reset();
        MainThread::Reset();
    }
};

TEST_F(MessageChannelTest, AMessageFromAnotherThreadArrivesOnTheMainThreadAtTheNextDrain) {
    std::vector<std::string> received;
    bool onMain = false;
    MessageChannel::SetReceiver([&](const std::string& object, const std::string& method, const std::string& payload) {
        onMain = MainThread::IsMainThread();
        received.push_back(object + "." + method + " " + payload);
        return true;
    });
    std::thread plugin([] { MessageChannel::Send("NativeBannerController", "OnAdEvent", R"({"eventName":"AdClicked"})"); });
    // Joining first means Send has returned, so the empty list below shows that delivery waits for
    // the drain and not for a slow thread.
    plugin.join();
    EXPECT_TRUE(received.empty());
    MainThread::Drain();
    EXPECT_EQ(received, std::vector<std::string>{R"(NativeBannerController.OnAdEvent {"eventName":"AdClicked"})"});
    EXPECT_TRUE(onMain);
    EXPECT_EQ(MessageChannel::Sent().size(), 1u);
}

TEST_F(MessageChannelTest, AMessageNobodyTakesIsDroppedWithAWarning) {
    LogCapture log;
    // Keeps the expected warnings off the console; the capture is still expected to see them.
    Log::SetConsoleLevel(Log::Silent());
    // No receiver is installed yet, while "Ghost" below meets one that answers false. Both paths
    // must give the same warning text.
    MessageChannel::Send("Nobody", "OnAdEvent", "{}");
    MainThread::Drain();
    MessageChannel::SetReceiver([](const std::string&, const std::string&, const std::string&) { return false; });
    MessageChannel::Send("Ghost", "OnAdEvent", "{}");
    MainThread::Drain();
    Log::SetConsoleLevel(static_cast<int>(LogLevel::Warning));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "MessageChannel: no object named \"Nobody\" to receive OnAdEvent"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "MessageChannel: no object named \"Ghost\" to receive OnAdEvent"));
}

}  // namespace
}  // namespace engine
