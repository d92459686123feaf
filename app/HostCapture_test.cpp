#include <gtest/gtest.h>
#include <png.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/testkit/HostProcess.h"

namespace {

namespace fs = std::filesystem;

class HostCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = fs::temp_directory_path() / ("ringlet-capture-" + std::to_string(std::random_device{}()));
        fs::create_directories(_folder / "data");
    }
    void TearDown() override { fs::remove_all(_folder); }

    // Runs the host on a script, as a person would from a shell; answers the transcript.
    std::string Run(const std::string& script, int expectedStatus) {
        const fs::path file = _folder / "script.txt";
        std::ofstream(file) << script;
        HostProcess host({RINGLET_HOST, "--set", "dataFolder=" + (_folder / "data").string(), "--script", file.string()},
                         HostProcess::Input::Script);
        EXPECT_EQ(host.AwaitExit(std::chrono::seconds(60)), expectedStatus) << host.Transcript();
        return host.Transcript();
    }

    fs::path _folder;
};

TEST_F(HostCaptureTest, CaptureWritesAPictureOfTheFirstScreenAtTheScreensSize) {
    const fs::path shot = _folder / "loading.png";
    // Half a second in, the loading screen shows its backdrop, title and bar.
    const std::string out = Run("wait 0.5\ncapture " + shot.string() + "\nquit\n", 0);
    // The host's screen is 1080 by 2340 pixels unless its settings say otherwise.
    EXPECT_NE(out.find("capture: " + shot.string() + " (1080x2340)\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("error"), std::string::npos) << out;

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, shot.c_str())) << image.message;
    EXPECT_EQ(image.width, 1080u);
    EXPECT_EQ(image.height, 2340u);
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) << image.message;
    // The backdrop, the bar and the title's smoothed edges: far more than one flat colour.
    std::set<unsigned> colours;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) colours.insert(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
    EXPECT_GT(colours.size(), 10u);
    EXPECT_FALSE(fs::exists(shot.string() + ".tmp"));
}

TEST_F(HostCaptureTest, CaptureRefusesAMissingFileAndReportsOneItCannotWrite) {
    const fs::path unwritable = _folder / "no-such-folder" / "home.png";
    const std::string out = Run("wait 1\ncapture\ncapture " + unwritable.string() + "\nquit\n", 1);
    EXPECT_NE(out.find("command: capture: needs a file to write\n"), std::string::npos) << out;
    EXPECT_NE(out.find("command: capture: open: No such file or directory\n"), std::string::npos) << out;
    EXPECT_NE(out.find("app: quit\n"), std::string::npos) << out;
}

}  // namespace
