/*
 * Captures the screen to a PNG and hands it to Android's share chooser together with a subject and
 * a text. A button press fills in the texts and starts a routine, which waits for the drawn frame,
 * then for the finished file, then for the chooser to take the focus and the user to return.
 * isProcessing spans that whole time and blocks a second share, so each way out of the routine has
 * to clear it. OnAppFocus feeds the routine through isFocus and _focusLeft.
 */
#include "foundation/core/ShareScreenshootUsingFileProvider.h"

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/device/AndroidRuntime.h"
#include "engine/device/AppEnvironment.h"
#include "engine/device/JavaClass.h"
#include "engine/device/JavaObject.h"
#include "engine/media/ScreenSnapshot.h"

namespace MyLib {

RINGLET_DEFINE_TYPE(ShareScreenshootUsingFileProvider, "MyLib.ShareScreenshootUsingFileProvider") {
    type.Field("shareButton", &ShareScreenshootUsingFileProvider::shareButton)
        .Field("isFocus", &ShareScreenshootUsingFileProvider::isFocus)
        .Field("shareSubject", &ShareScreenshootUsingFileProvider::shareSubject)
        .Field("shareMessage", &ShareScreenshootUsingFileProvider::shareMessage)
        .Field("isProcessing", &ShareScreenshootUsingFileProvider::isProcessing)
        .Field("screenshotName", &ShareScreenshootUsingFileProvider::screenshotName)
        .Field("texture", &ShareScreenshootUsingFileProvider::texture);
    type.Method("OnShareButtonClick", &ShareScreenshootUsingFileProvider::OnShareButtonClick);
    type.Method("ShareScreenshot", &ShareScreenshootUsingFileProvider::ShareScreenshot);
}

namespace {

// A name for a file in the data folder itself: no folders, nothing that climbs out of it.
bool IsPlainFileName(const std::string& name) {
    // An empty name, "." and ".." would name a folder, and a slash would lead into another one:
    // "a.png" passes, "../a.png" does not. A NUL character would cut the path short where it is
    // handed on as a C string.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

void ShareScreenshootUsingFileProvider::InitInstance() {
    Super::InitInstance();
    // The listener is added once here, so a button assigned to shareButton later is not listened
    // to.
    if (engine::ui::Button* button = shareButton.Get())
        button->OnClick().AddListener(engine::Delegate<void()>::Bind(this, &ShareScreenshootUsingFileProvider::OnShareButtonClick));
    else
        engine::Log::Warning("ShareScreenshootUsingFileProvider has no share button to listen to", this);
}

void ShareScreenshootUsingFileProvider::OnAppFocus(bool focus) {
    Super::OnAppFocus(focus);
    isFocus = focus;
    // Kept as a flag of its own because isFocus turns true again on return: a leave and return
    // between two checks of the routine would otherwise go unnoticed. A loss of focus with no
    // share running is ignored.
    if (!focus && isProcessing) _focusLeft = true;
}

void ShareScreenshootUsingFileProvider::OnShareButtonClick() {
    // Each press overwrites the name, subject and message, whatever the scene data held. A direct
    // call of ShareScreenshot uses the fields as they stand.
    screenshotName = "cragweave_highscore.png";
    shareSubject = "I challenge you to beat my high score in Crag Weave";
    const std::string link = engine::Settings::GetString(kStoreLinkSetting);
    if (link.empty())
        engine::Log::Warning(std::string("ShareScreenshootUsingFileProvider: the setting \"") + kStoreLinkSetting +
                                 "\" is not set; the text goes without the store link",
                             this);
    shareMessage = "I challenge you to beat my high score in Crag Weave. . Get the Crag Weave app from the link below. ";
    // With an empty link the text simply ends after "Cheers" and two line breaks.
    shareMessage += "\nCheers\n\n" + link;
    ShareScreenshot();
}

void ShareScreenshootUsingFileProvider::ShareScreenshot() {
    if (isProcessing) return;
    StartRoutine(ShareScreenshotInAnroid());
}

engine::Routine ShareScreenshootUsingFileProvider::ShareScreenshotInAnroid() {
    isProcessing = true;
    // Clears what an earlier share left behind; otherwise the wait for the chooser would end at
    // once.
    _focusLeft = false;
    co_await engine::WaitFrameEnd();  // the frame is drawn in full

    const std::filesystem::path folder = engine::AppEnvironment::DataFolder();
    // Checked before the capture starts, because screenshotName is a public field that scene data
    // or other code can set to a path.
    if (folder.empty() || !IsPlainFileName(screenshotName)) {
        engine::Log::Warning("ShareScreenshootUsingFileProvider: the screenshot needs the data folder and a plain file name, not '" +
                                 screenshotName + "'; nothing is shared",
                             this);
        // Without this reset ShareScreenshot would ignore presses from here on.
        isProcessing = false;
        co_return;
    }
    const std::filesystem::path file = folder / screenshotName;
    engine::Task<engine::CaptureOutcome> capture = engine::ScreenSnapshot::CaptureToFile(file);
    // Shared only once the file is complete, however long the writing takes.
    auto written = engine::WaitUntil([&capture] { return capture.IsCompleted(); });
    // The wait is polled, so frames go on while the file is written. Its condition refers to the
    // local task, which lives in the routine's frame for as long as the wait does.
    co_await written;
    engine::CaptureOutcome outcome;
    // Result() may throw. An exception that left the routine here would skip the reset of
    // isProcessing, so its message is stored in the outcome and reported by the warning below.
    try {
        outcome = capture.Result();
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
    if (!outcome.Succeeded()) {
        engine::Log::Warning("ShareScreenshootUsingFileProvider: the screenshot could not be written (" + outcome.error +
                                 "); nothing is shared",
                             this);
        isProcessing = false;
        co_return;
    }

    if (engine::AppEnvironment::CurrentPlatform() == engine::Platform::Android) {
        if (!StartChooser(file)) {
            isProcessing = false;
            co_return;
        }
        // The chooser takes the focus as it comes up; the share is over once the user is back.
        const double giveUpAt = engine::Time::RealTimeExact() + kChooserFocusGrace;
        // Ends on whichever comes first. For a chooser started at real time 10.0 the deadline is
        // 12.0; if the focus leaves at 10.3, the wait ends then.
        auto chooserUp = engine::WaitUntil([this, &giveUpAt] { return _focusLeft || engine::Time::RealTimeExact() >= giveUpAt; });
        co_await chooserUp;
    }
    // Other platforms come straight here. With the focus never lost, isFocus is still true and the
    // share ends; with the chooser or the receiving app in front, this holds until the focus
    // returns.
    auto back = engine::WaitUntil([this] { return isFocus; });
    co_await back;
    isProcessing = false;
}

// Builds the send intent through Java calls, wraps it in a chooser and starts that from the
// current activity. Any JavaException on the way ends it with false, and the caller then clears
// isProcessing.
bool ShareScreenshootUsingFileProvider::StartChooser(const std::filesystem::path& file) {
    try {
        engine::JavaClass player(engine::AndroidRuntime::kPlayerClass);
        auto activity = player.GetClassField<engine::JavaObject>("currentActivity");
        engine::JavaClass intentClass("android.content.Intent");
        engine::JavaObject intent("android.content.Intent");
        // The action, the extra names and the flag are read from the Intent class itself, so no
        // copies of their values are kept here. The setters return the intent they were called on,
        // so their results are dropped.
        intent.Call<engine::JavaObject>("setAction", intentClass.GetClassField<std::string>("ACTION_SEND"));
        engine::JavaClass provider("android.support.v4.content.FileProvider");
        engine::JavaObject fileObject("java.io.File", file.string());
        // Turns the file into a content address under the configured authority. The provider
        // throws when none of its declared folders covers the file, which ends in the catch below.
        auto address = provider.CallClassMethod<engine::JavaObject>("getUriForFile", activity,
                                                                    engine::Settings::GetString(kAuthoritySetting), fileObject);
        intent.Call<engine::JavaObject>("putExtra", intentClass.GetClassField<std::string>("EXTRA_STREAM"), address);
        intent.Call<engine::JavaObject>("setType", "image/png");
        intent.Call<engine::JavaObject>("putExtra", intentClass.GetClassField<std::string>("EXTRA_SUBJECT"), shareSubject);
        intent.Call<engine::JavaObject>("putExtra", intentClass.GetClassField<std::string>("EXTRA_TEXT"), shareMessage);
        // Lets the receiving app read the address in the stream extra; without the grant it could
        // not open a file from this app's own folder.
        intent.Call<engine::JavaObject>("addFlags", intentClass.GetClassField<int>("FLAG_GRANT_READ_URI_PERMISSION"));
        auto chooser = intentClass.CallClassMethod<engine::JavaObject>("createChooser", intent, "Share your high score");
        activity.Call("startActivity", chooser);
        return true;
    } catch (const engine::JavaException& e) {
        engine::Log::Warning(std::string("ShareScreenshootUsingFileProvider: the share sheet could not open: ") + e.what(), this);
        return false;
    }
}

}  // namespace MyLib
