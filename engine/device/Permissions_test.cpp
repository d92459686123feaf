/*
 * Drives Permissions through simulated frames and checks when each answer arrives, which callback
 * gets it and what is remembered afterwards. Recording builds callbacks that append to answers,
 * and Frame moves time on by one OnFrame call and one drain. Permissions and MainThread are
 * static, so the fixture clears both around each test.
 */
#include "engine/device/Permissions.h"

#include <gtest/gtest.h>

#include "engine/core/MainThread.h"

namespace engine {
namespace {

class PermissionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThread::Reset();
        Permissions::Reset();
    }
    void TearDown() override {
        Permissions::Reset();
        MainThread::Reset();
    }
    // Runs one frame as the loop does: permissions tick, then the main-thread queue drains.
    void Frame() {
        Permissions::OnFrame();
        MainThread::Drain();
    }
    // With withDontAskAgain false the third callback stays empty, which exercises the fallback to
    // PermissionDenied. The callbacks capture the fixture, so they must not run after it is gone.
    PermissionReplies Recording(bool withDontAskAgain = true) {
        PermissionReplies c;
        c.PermissionGranted = [this](const std::string& p) { answers.push_back("granted " + p); };
        c.PermissionDenied = [this](const std::string& p) { answers.push_back("denied " + p); };
        if (withDontAskAgain)
            c.PermissionDeniedAndDontAskAgain = [this](const std::string& p) { answers.push_back("never " + p); };
        return c;
    }
    std::vector<std::string> answers;
};

// Each scripted answer arrives on the main thread in the frame its delay names, never sooner.
TEST_F(PermissionsTest, ScriptedAnswersArriveAfterTheirDelayOnTheMainThread) {
    struct Case {
        PermissionAnswer answer;
        int delay;
        bool withDontAskAgain;
        std::string expected;
        bool authorized;
    };
    const Case cases[] = {
        {PermissionAnswer::Granted, 1, true, "granted android.permission.CAMERA", true},
        {PermissionAnswer::Denied, 3, true, "denied android.permission.CAMERA", false},
        {PermissionAnswer::DeniedAndDontAskAgain, 2, true, "never android.permission.CAMERA", false},
        {PermissionAnswer::DeniedAndDontAskAgain, 2, false, "denied android.permission.CAMERA", false},
        {PermissionAnswer::Granted, 0, true, "granted android.permission.CAMERA", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected + " after " + std::to_string(c.delay));
        // Without this, the grant left by the first case would answer the later ones at once and
        // their scripts would never be used.
        Permissions::Reset();
        answers.clear();
        Permissions::Script(Permissions::kCamera, c.answer, c.delay);
        Permissions::RequestUserPermission(Permissions::kCamera, Recording(c.withDontAskAgain));
        // Covers the frames before the answer is due: with a delay of 3, frames 1 and 2 must stay
        // silent and the Frame call below brings the reply.
        for (int frame = 1; frame < c.delay; ++frame) {
            Frame();
            EXPECT_TRUE(answers.empty()) << "frame " << frame;
        }
        // A delay of 0 needs no OnFrame call, so draining alone must deliver the answer.
        if (c.delay == 0) MainThread::Drain();
        else Frame();
        EXPECT_EQ(answers, std::vector<std::string>{c.expected});
        EXPECT_EQ(Permissions::HasUserAuthorized(Permissions::kCamera), c.authorized);
        // One more frame shows that the entry left the queue and is not answered twice.
        Frame();
        EXPECT_EQ(answers.size(), 1u);
    }
}

TEST_F(PermissionsTest, ADecidedPermissionIsAnsweredWithoutAsking) {
    Permissions::Script(Permissions::kCamera, PermissionAnswer::DeniedAndDontAskAgain, 5);
    Permissions::RequestUserPermission(Permissions::kCamera, Recording());
    for (int i = 0; i < 5; ++i) Frame();
    // This script must be ignored, because the first answer already decided the permission. The
    // drain below runs without any OnFrame call, so a delay of 5 would have left the second answer
    // missing.
    Permissions::Script(Permissions::kCamera, PermissionAnswer::Granted, 5);
    Permissions::RequestUserPermission(Permissions::kCamera, Recording());
    MainThread::Drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"never android.permission.CAMERA", "never android.permission.CAMERA"}));

    Permissions::SetAuthorized("android.permission.RECORD_AUDIO", true);
    Permissions::RequestUserPermission("android.permission.RECORD_AUDIO", Recording());
    MainThread::Drain();
    EXPECT_EQ(answers.back(), "granted android.permission.RECORD_AUDIO");
    // Two camera requests and one for audio: requests that were already decided are listed too.
    EXPECT_EQ(Permissions::Requests().size(), 3u);
}

TEST_F(PermissionsTest, TheNotificationRequestIsPendingUntilItsAnswer) {
    Permissions::Script(Permissions::kPostNotifications, PermissionAnswer::Denied, 2);
    auto request = Permissions::RequestNotificationPermission();
    EXPECT_EQ(request->Status(), PermissionRequestStatus::RequestPending);
    Frame();
    EXPECT_EQ(request->Status(), PermissionRequestStatus::RequestPending);
    Frame();
    EXPECT_EQ(request->Status(), PermissionRequestStatus::Denied);

    Permissions::SetAuthorized(Permissions::kPostNotifications, true);
    // Read straight from the returned object with no frame or drain, since a held permission is
    // allowed at once.
    EXPECT_EQ(Permissions::RequestNotificationPermission()->Status(), PermissionRequestStatus::Allowed);
}

}  // namespace
}  // namespace engine
