#include "engine/device/JavaObject.h"

#include <gtest/gtest.h>

#include "engine/device/JavaClass.h"
#include "engine/device/JavaException.h"
#include "engine/device/AndroidSystem.h"

namespace engine {
namespace {

class AndroidJavaObjectTest : public ::testing::Test {
protected:
    void SetUp() override { AndroidRuntime::Reset(); }
    void TearDown() override { AndroidRuntime::Reset(); }

    static std::vector<std::string> Log() {
        std::vector<std::string> out;
        for (const auto& c : AndroidRuntime::Calls()) out.push_back(c.Describe());
        return out;
    }
    static JavaObject CurrentActivity() {
        JavaClass player(AndroidRuntime::kPlayerClass);
        return player.GetClassField<JavaObject>("currentActivity");
    }
};

TEST_F(AndroidJavaObjectTest, TheCallLogHoldsEveryCallWithItsArguments) {
    auto activity = CurrentActivity();
    JavaObject intent("android.content.Intent", "android.settings.WIFI_SETTINGS");
    intent.Call("putExtra", "count", 3);
    intent.Call("putExtra", "big", std::int64_t{5});
    intent.Call("putExtra", "flag", true);
    activity.Call("startActivity", intent);

    const std::string a = activity.Instance()->Describe(), i = intent.Instance()->Describe();
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "get org.ringlet.engine.EnginePlayer.currentActivity",
                         "new android.content.Intent(\"android.settings.WIFI_SETTINGS\")",
                         i + ".putExtra(\"count\", 3)",
                         i + ".putExtra(\"big\", 5L)",
                         i + ".putExtra(\"flag\", true)",
                         a + ".startActivity(" + i + ")",
                     }));
    auto calls = AndroidRuntime::CallsTo("startActivity");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<AndroidObjectRef>(calls[0].args[0]), intent.Instance());
    ASSERT_EQ(AndroidSystem::IntentsStarted().size(), 1u);
    EXPECT_EQ(AndroidSystem::IntentsStarted()[0].action, "android.settings.WIFI_SETTINGS");
}

// Handles are counted from construction (or being returned) to release, whichever way the scope
// is left; a class handle counts too.
TEST_F(AndroidJavaObjectTest, EveryHandleIsCountedUntilItIsReleased) {
    {
        auto activity = CurrentActivity();  // the class handle is released at once
        EXPECT_EQ(AndroidRuntime::LiveHandles(), 1);
        auto context = activity.Call<JavaObject>("getApplicationContext");
        EXPECT_EQ(AndroidRuntime::LiveHandles(), 2);
        context.Dispose();
        context.Dispose();
        EXPECT_EQ(AndroidRuntime::LiveHandles(), 1);
        EXPECT_THROW(context.Call("getPackageName"), EngineFailure);
        JavaObject moved = std::move(activity);
        EXPECT_EQ(AndroidRuntime::LiveHandles(), 1);
        EXPECT_TRUE(activity.IsNull());
    }
    EXPECT_EQ(AndroidRuntime::LiveHandles(), 0);

    AndroidRuntime::SetThrow(AndroidSystem::kActivityClass, "startActivity", "android.content.ActivityNotFoundException",
                             "No Activity found to handle Intent");
    try {
        JavaClass player(AndroidRuntime::kPlayerClass);
        auto activity = player.GetClassField<JavaObject>("currentActivity");
        JavaObject intent("android.content.Intent", "android.settings.WIFI_SETTINGS");
        activity.Call("startActivity", intent);
        FAIL() << "no exception";
    } catch (const JavaException& e) {
        EXPECT_EQ(e.JavaClass(), "android.content.ActivityNotFoundException");
        EXPECT_STREQ(e.what(), "android.content.ActivityNotFoundException: No Activity found to handle Intent");
    }
    EXPECT_EQ(AndroidRuntime::LiveHandles(), 0);
    EXPECT_EQ(AndroidRuntime::CallsTo("startActivity").size(), 1u);

    // A handle that outlives a reset does not disturb the new count.
    auto survivor = std::make_unique<JavaObject>("java.lang.String", "x");
    AndroidRuntime::Reset();
    survivor.reset();
    EXPECT_EQ(AndroidRuntime::LiveHandles(), 0);
}

TEST_F(AndroidJavaObjectTest, JavaErrorsReachTheCallerAsJavaExceptions) {
    auto activity = CurrentActivity();
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* javaClass;
    };
    const Case cases[] = {
        {"unknown class", [] { JavaObject("com.example.Missing"); }, "java.lang.ClassNotFoundException"},
        {"unknown class handle", [] { JavaClass("com.example.Missing"); }, "java.lang.ClassNotFoundException"},
        {"unknown method", [&] { activity.Call("fly"); }, "java.lang.NoSuchMethodError"},
        {"unknown static field", [] { JavaClass("android.widget.Toast").GetClassField<int>("LENGTH_FOREVER"); },
         "java.lang.NoSuchFieldError"},
        {"wrong return type", [&] { activity.Call<int>("getApplicationContext"); }, "java.lang.NoSuchMethodError"},
        {"wrong argument", [&] { activity.Call("getSystemService", 12); }, "java.lang.IllegalArgumentException"},
        {"null argument", [] { JavaClass(AndroidSystem::kFlashlightClass).CallClassMethod("toggleFlashlight", nullptr); },
         "java.lang.NullPointerException"},
        {"constructor arguments it does not take", [] { JavaObject(AndroidSystem::kNativeAdOverlayClass, 1); },
         "java.lang.NoSuchMethodError"},
        {"constructor arguments of a class without one", [] { JavaObject(AndroidSystem::kActivityClass, 1); },
         "java.lang.NoSuchMethodError"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const JavaException& e) {
            EXPECT_EQ(e.JavaClass(), c.javaClass) << c.name << ": " << e.what();
        }
    }
    EXPECT_EQ(AndroidRuntime::LiveHandles(), 1);
    EXPECT_FALSE(AndroidSystem::TorchOn());
}

TEST_F(AndroidJavaObjectTest, ScriptedHandlersAnswerForAClassAndMethod) {
    AndroidRuntime::SetReturn("com.example.Plugin", "getVersion", 7);
    AndroidRuntime::SetStatic("com.example.Plugin", "NAME", std::string("plugin"));
    std::vector<std::string> seen;
    AndroidRuntime::SetHandler("com.example.Plugin", "greet", [&](AndroidCall& c) -> AndroidValue {
        seen.push_back(c.StringArg(0) + " " + std::to_string(c.IntArg(1)));
        return std::string("hello ") + c.StringArg(0);
    });
    JavaClass plugin("com.example.Plugin");
    EXPECT_EQ(plugin.CallClassMethod<int>("getVersion"), 7);
    EXPECT_EQ(plugin.GetClassField<std::string>("NAME"), "plugin");
    JavaObject object("com.example.Plugin");
    JavaObject name("java.lang.String", "you");
    EXPECT_EQ(object.Call<std::string>("greet", name, 2), "hello you");
    EXPECT_EQ(seen, std::vector<std::string>{"you 2"});

    // A handler replaces built-in behaviour too.
    AndroidRuntime::SetReturn(AndroidSystem::kActivityClass, "getPackageName", std::string("com.scripted"));
    EXPECT_EQ(CurrentActivity().Call<std::string>("getPackageName"), "com.scripted");
}

}  // namespace
}  // namespace engine
