/*
 * Drives the fake Android classes through JavaClass and JavaObject, then checks the outcome in
 * AndroidSystem's getters and the runtime's call log. The fixture resets the runtime, the
 * main-thread queue and the message channel around each test and holds the current activity, which
 * the plug-in calls take as an argument. Work posted to the UI thread runs on a second thread
 * unless a test picks manual mode, so a test runs it or waits for it before checking.
 */
#include "engine/device/AndroidSystem.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/device/JavaClass.h"
#include "engine/device/JavaException.h"
#include "engine/device/AndroidUiThread.h"
#include "engine/device/MessageChannel.h"
#include "engine/device/SharedFileAccess.h"

namespace engine {
namespace {

class AndroidSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        AndroidRuntime::Reset();
        MainThread::Reset();
        MessageChannel::Reset();
        // Fetched last, because a runtime reset installs a new activity and forgets the handles
        // taken before it.
        activity = CurrentActivity();
    }
    void TearDown() override {
        // Released before the reset: afterwards the handle would belong to an old generation and
        // its release would be ignored.
        activity.Dispose();
        SharedFileAccess::Reset();
        AndroidRuntime::Reset();
        MessageChannel::Reset();
        MainThread::Reset();
    }
    static JavaObject CurrentActivity() {
        JavaClass player(AndroidRuntime::kPlayerClass);
        return player.GetClassField<JavaObject>("currentActivity");
    }
    // A toast shown from the UI thread, the way the app builds one.
    void PostToast(const std::string& message, std::thread::id* ranOn = nullptr) {
        // The runnable may run after this method has returned, so it shares ownership of the
        // context handle, which lives until the last copy of the runnable is gone.
        auto context = std::make_shared<JavaObject>(activity.Call<JavaObject>("getApplicationContext"));
        activity.Call("runOnUiThread", JavaRunnable([context, message, ranOn] {
                          if (ranOn) *ranOn = std::this_thread::get_id();
                          JavaClass toastClass("android.widget.Toast");
                          JavaObject text("java.lang.String", message);
                          auto toast = toastClass.CallClassMethod<JavaObject>("makeText", *context, text,
                                                                                toastClass.GetClassField<int>("LENGTH_SHORT"));
                          toast.Call("show");
                      }));
    }
    JavaObject activity;
};

TEST_F(AndroidSystemTest, AToastPostedToTheUiThreadShowsWhenAManualTestRunsIt) {
    // In manual mode the toast waits until RunPending, so the state before and after can be
    // checked without a race.
    AndroidUiThread::SetMode(AndroidUiMode::Manual);
    PostToast("Saved");
    EXPECT_TRUE(AndroidSystem::ToastsShown().empty());
    EXPECT_EQ(AndroidUiThread::Pending(), 1);
    EXPECT_EQ(AndroidUiThread::RunPending(), 1);
    ASSERT_EQ(AndroidSystem::ToastsShown().size(), 1u);
    EXPECT_EQ(AndroidSystem::ToastsShown()[0].text, "Saved");
    EXPECT_EQ(AndroidSystem::ToastsShown()[0].duration, 0);
    auto makeText = AndroidRuntime::CallsTo("makeText");
    ASSERT_EQ(makeText.size(), 1u);
    EXPECT_TRUE(makeText[0].onUiThread);
    // The class, text and toast handles were locals of the runnable, and the context handle went
    // with it. The log keeps an empty runnable in its place; keeping the real one would make this
    // 2.
    EXPECT_EQ(AndroidRuntime::LiveHandles(), 1);  // only the fixture's activity
}

TEST_F(AndroidSystemTest, TheUiThreadIsARealSecondThread) {
    std::thread::id ranOn;
    PostToast("Hello", &ranOn);
    // ranOn is written on the UI thread, so it is read only after the wait has succeeded.
    ASSERT_TRUE(AndroidUiThread::WaitIdle());
    EXPECT_NE(ranOn, std::this_thread::get_id());
    ASSERT_EQ(AndroidSystem::ToastsShown().size(), 1u);
    EXPECT_EQ(AndroidSystem::ToastsShown()[0].text, "Hello");
}

TEST_F(AndroidSystemTest, AToastOffTheUiThreadFailsAsOnThePhone) {
    JavaClass toastClass("android.widget.Toast");
    auto context = activity.Call<JavaObject>("getApplicationContext");
    try {
        toastClass.CallClassMethod<JavaObject>("makeText", context, "Hi", 0);
        FAIL() << "no exception";
    } catch (const JavaException& e) {
        EXPECT_EQ(e.JavaClass(), "java.lang.RuntimeException");
    }
    EXPECT_TRUE(AndroidSystem::ToastsShown().empty());
}

TEST_F(AndroidSystemTest, ASharedScreenshotStartsTheChooserWithTheSendIntent) {
    // Maps the folder /data/app to the name "files", so shot.png in that folder is addressed as
    // files/shot.png under the authority.
    SharedFileAccess::Declare("com.example.app.fileprovider", {{"files", "/data/app"}});
    JavaClass intentClass("android.content.Intent");
    JavaObject intent("android.content.Intent");
    intent.Call<JavaObject>("setAction", intentClass.GetClassField<std::string>("ACTION_SEND"));
    JavaObject file("java.io.File", "/data/app/shot.png");
    JavaClass provider(AndroidSystem::kFileProviderClass);
    auto uri = provider.CallClassMethod<JavaObject>("getUriForFile", activity, "com.example.app.fileprovider", file);
    intent.Call<JavaObject>("putExtra", intentClass.GetClassField<std::string>("EXTRA_STREAM"), uri);
    intent.Call<JavaObject>("setType", "image/png");
    intent.Call<JavaObject>("putExtra", intentClass.GetClassField<std::string>("EXTRA_SUBJECT"), "Beat me");
    // The flag goes on the send intent, not the chooser, so the grant depends on startActivity
    // looking inside the wrapper.
    intent.Call<JavaObject>("addFlags", intentClass.GetClassField<int>("FLAG_GRANT_READ_URI_PERMISSION"));
    auto chooser = intentClass.CallClassMethod<JavaObject>("createChooser", intent, "Share your high score");
    activity.Call("startActivity", chooser);

    ASSERT_EQ(AndroidSystem::IntentsStarted().size(), 1u);
    const auto started = AndroidSystem::IntentsStarted()[0];
    EXPECT_EQ(started.action, "android.intent.action.CHOOSER");
    EXPECT_EQ(std::get<std::string>(started.extras.at("android.intent.extra.TITLE")), "Share your high score");
    ASSERT_EQ(started.target.size(), 1u);
    const auto& send = started.target[0];
    EXPECT_EQ(send.action, "android.intent.action.SEND");
    EXPECT_EQ(send.type, "image/png");
    EXPECT_EQ(send.flags, 1);
    EXPECT_EQ(std::get<std::string>(send.extras.at("android.intent.extra.SUBJECT")), "Beat me");
    auto stream = std::get<AndroidObjectRef>(send.extras.at("android.intent.extra.STREAM"));
    EXPECT_EQ(std::get<std::string>(stream->Field("value")), "content://com.example.app.fileprovider/files/shot.png");
    // The grant flag lets the receiver open that one file.
    EXPECT_EQ(SharedFileAccess::Granted(), std::vector<std::string>{"content://com.example.app.fileprovider/files/shot.png"});
}

TEST_F(AndroidSystemTest, TheFileProviderRefusesAFileOutsideItsFoldersAndAnUndeclaredAuthority) {
    SharedFileAccess::Declare("com.example.app.fileprovider", {{"files", "/data/app"}});
    JavaClass provider(AndroidSystem::kFileProviderClass);
    struct Case {
        const char* authority;
        const char* path;
    };
    // The first three paths lie outside the folder, climb out of it with ".." although the text
    // starts with /data/app, and name the folder itself. The fourth case has a good path under an
    // authority that was not declared.
    for (const Case& c : {Case{"com.example.app.fileprovider", "/etc/passwd"},
                          Case{"com.example.app.fileprovider", "/data/app/../secret.png"},
                          Case{"com.example.app.fileprovider", "/data/app"},
                          Case{"com.example.other", "/data/app/shot.png"}, Case{"", "/data/app/shot.png"}}) {
        SCOPED_TRACE(std::string(c.authority) + " " + c.path);
        JavaObject file("java.io.File", c.path);
        try {
            provider.CallClassMethod<JavaObject>("getUriForFile", activity, c.authority, file);
            // ADD_FAILURE, unlike FAIL, does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "no exception";
        } catch (const JavaException& e) {
            EXPECT_EQ(e.JavaClass(), "java.lang.IllegalArgumentException");
        }
    }
}

// Also when a reset is the first use of the runtime in the process, as in this fixture.
TEST_F(AndroidSystemTest, ThePlayersCurrentActivityIsTheActivityItReports) {
    // The left side comes from the player class's static in the runtime's table, the right from
    // AndroidSystem's state; they match only if both come from the same Install.
    EXPECT_EQ(activity.Instance(), AndroidSystem::Activity());
}

TEST_F(AndroidSystemTest, EachFlashlightCallFlipsTheTorch) {
    JavaClass plugin(AndroidSystem::kFlashlightClass);
    plugin.CallClassMethod("toggleFlashlight", activity);
    EXPECT_TRUE(AndroidSystem::TorchOn());
    plugin.CallClassMethod("toggleFlashlight", activity);
    EXPECT_FALSE(AndroidSystem::TorchOn());
    // The torch is off again as at the start; the count shows that both calls arrived.
    EXPECT_EQ(AndroidSystem::TorchToggles(), 2);
}

TEST_F(AndroidSystemTest, TheNativeAdOverlayKeepsWhatItWasToldAndAnswersLoads) {
    std::vector<std::string> events;
    // The receiver writes to the local events, so messages have to be delivered while the test
    // body runs, which the Drain calls see to.
    MessageChannel::SetReceiver([&](const std::string& object, const std::string& method, const std::string& payload) {
        events.push_back(object + "." + method + " " + payload);
        return true;
    });
    JavaObject overlay(AndroidSystem::kNativeAdOverlayClass);
    overlay.Call("setupLayout", activity);
    overlay.Call("setZone", activity, 180);
    overlay.Call("setZoneView", activity, true);
    overlay.Call("loadNativeAd", activity, "native-unit");
    overlay.Call("showNativeAd", activity);
    auto state = AndroidSystem::NativeAdOverlay();
    EXPECT_EQ(state.instances, 1);
    EXPECT_TRUE(state.setUp);
    EXPECT_EQ(state.zoneHeight, 180);
    EXPECT_TRUE(state.zoneVisible);
    EXPECT_TRUE(state.shown);
    EXPECT_EQ(state.loads, 1);
    EXPECT_EQ(state.adUnit, "native-unit");
    // Sending only queues the event; it reaches the receiver when the main thread is drained.
    EXPECT_TRUE(events.empty());
    MainThread::Drain();
    EXPECT_EQ(events, std::vector<std::string>{R"(NativeBannerController.OnAdEvent {"eventName":"AdLoaded"})"});

    AndroidSystem::SetNativeAdEvents(false);
    overlay.Call("loadNativeAd", activity, "native-unit");
    overlay.Call("hideNativeAd", activity);
    // Drained again so that an event sent by mistake would show up as a second entry.
    MainThread::Drain();
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(AndroidSystem::NativeAdOverlay().shown);
    // Ids run on through the whole process, so the expected text is built from the objects and not
    // written out.
    EXPECT_EQ(AndroidRuntime::CallsTo("setZone")[0].Describe(),
              overlay.Instance()->Describe() + ".setZone(" + activity.Instance()->Describe() + ", 180)");
}

TEST_F(AndroidSystemTest, TheVibratorServiceTakesBothVibrateForms) {
    auto vibrator = activity.Call<JavaObject>("getSystemService", "vibrator");
    // The explicit 64-bit type makes this a Java long, logged as 500L.
    vibrator.Call("vibrate", std::int64_t{500});
    vibrator.Call("vibrate", std::vector<std::int64_t>{0, 100, 50}, -1);
    vibrator.Call("cancel");
    EXPECT_TRUE(vibrator.Call<bool>("hasVibrator"));
    auto calls = AndroidRuntime::CallsTo("vibrate");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(DescribeAndroidValue(calls[0].args[0]), "500L");
    EXPECT_EQ(DescribeAndroidValue(calls[1].args[0]), "long[3]");
    EXPECT_TRUE(activity.Call<JavaObject>("getSystemService", "camera").IsNull());
}

}  // namespace
}  // namespace engine
