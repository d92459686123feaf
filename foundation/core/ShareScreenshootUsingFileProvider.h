#pragma once
#include <filesystem>
#include <string>

#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Texture.h"
#include "foundation/core/MyBehaviour.h"

namespace MyLib {

// Shares a screenshot with a challenge text through the phone's share sheet: the screen is
// captured into a PNG file in the app's data folder, the file is handed to the receiving app
// through the file provider (read access to that one file), and the system chooser starts. The
// share goes out only once the capture reports the file complete; a press while a share runs,
// the chooser open included, does nothing. Off the phone the screenshot is taken and no share
// sheet opens.
class ShareScreenshootUsingFileProvider : public MyBehaviour {
    RINGLET_TYPE(ShareScreenshootUsingFileProvider, MyBehaviour)
public:
    // The settings that hold the provider's authority and the store link at the end of the text.
    static constexpr const char* kAuthoritySetting = "shareAuthority";
    static constexpr const char* kStoreLinkSetting = "shareStoreUrl";
    // How long, in real time, the chooser may take to come up and take the focus away; a chooser
    // that never does so ends the share then.
    static constexpr double kChooserFocusGrace = 2.0;

    void OnShareButtonClick();
    void ShareScreenshot();

    engine::Ref<engine::ui::Button> shareButton;
    bool isFocus = true;
    std::string shareSubject;
    std::string shareMessage;
    bool isProcessing = false;
    std::string screenshotName;
    engine::Ref<engine::ui::Texture> texture;

protected:
    void InitInstance() override;
    void OnAppFocus(bool focus) override;

private:
    engine::Routine ShareScreenshotInAnroid();
    // Starts the chooser with the send intent for `file`; false (with a warning) when the phone
    // refuses any step.
    bool StartChooser(const std::filesystem::path& file);

    // Set when the focus leaves while a share runs: the chooser (or the app it opened) came up.
    bool _focusLeft = false;
};

}  // namespace MyLib
