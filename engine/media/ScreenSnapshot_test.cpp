/*
 * Checks screen captures from the outside: scenes are built, frames are run, and the PNG files
 * that come out are read back with libpng and probed pixel by pixel. ScreenSnapshotTest sets up a
 * small screen with one canvas, and its Capture runs frames until the capture's task completes;
 * ScreenSnapshotTextTest widens the screen and adds a text. The later tests look at order and
 * failure instead: when the file appears, when Finished is raised, when the task completes, and
 * what is left on disk after a write that fails.
 */
#include "engine/media/ScreenSnapshot.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "engine/loop/FrameHooks.h"
#include "engine/loop/Routine.h"
#include "engine/object/Script.h"
#include "engine/store/AtomicFile.h"
#include "engine/testkit/EngineTest.h"
#include "engine/testkit/FaultyFileSystem.h"
#include "engine/testkit/UITestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PixelTexture.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace ui::testing;
using Rgb = std::array<int, 3>;

// A PNG file read back; pixels are addressed as the screen counts them, y from the bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    // The steps must keep this order: the first call reads the header, the format set after it
    // decides the buffer's size, and the last call decodes into that buffer. A 40 by 30 picture
    // takes 40 * 30 * 3 = 3600 bytes. Width and height are set last, so a fresh Picture whose read
    // fails stays 0 by 0.
    bool Read(const fs::path& file) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
        image.format = PNG_FORMAT_RGB;
        rgb.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
        width = static_cast<int>(image.width);
        height = static_cast<int>(image.height);
        return true;
    }
    // PNG rows run from the top down, so y is flipped: in a 40 by 30 picture (2, 2) lies in row 27
    // and starts at byte (27 * 40 + 2) * 3 = 3246. The point must lie inside the picture.
    Rgb At(int x, int y) const {
        std::size_t i = (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
    // Pixels inside the box (x0 <= x < x1, y0 <= y < y1) that are not black.
    int InkIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (At(x, y) != Rgb{0, 0, 0}) ++n;
        return n;
    }
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScreenSnapshotTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui::Screen::SetResolution(40, 30);
        _canvas = MakeCanvas("Canvas");
        _file = GetDataFolder() / "shot.png";
    }
    Transform* Root() const { return _canvas->GetTransform(); }
    // The rectangle is the lower-left corner within the parent, then width and height: {2, 2, 10,
    // 8} under the root covers x 2 to 11 and y 2 to 9.
    ui::Image* Box(Transform* parent, const char* name, Rect r, Color c) {
        ui::Image* image = MakeImage(parent, name, r);
        image->SetColor(c);
        return image;
    }
    // Captures into `file` and runs frames until the capture's task completes.
    CaptureOutcome Capture(const fs::path& file) {
        Task<CaptureOutcome> task = ScreenSnapshot::CaptureToFile(file);
        // The task completes in a later frame than the one that writes the file, so one frame is
        // not enough. The limit keeps a capture that never completes from hanging the test; the
        // caller then gets a default outcome, as there is no result to take.
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 10));
        return task.IsCompleted() ? task.Result() : CaptureOutcome{};
    }
    Picture CaptureAndRead() {
        CaptureOutcome outcome = Capture(_file);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and do
        // not compile in a function that returns a Picture.
        EXPECT_TRUE(outcome.Succeeded()) << outcome.error;
        Picture p;
        EXPECT_TRUE(p.Read(_file));
        return p;
    }

    ui::Canvas* _canvas = nullptr;
    fs::path _file;
};

TEST_F(ScreenSnapshotTest, TheFileIsAPictureOfTheScreensSizeWithImagesInTheirRectangles) {
    Box(Root(), "Red", {2, 2, 10, 8}, Color::Red());
    CaptureOutcome outcome = Capture(_file);
    ASSERT_TRUE(outcome.Succeeded()) << outcome.error;
    EXPECT_EQ(outcome.file, _file);
    EXPECT_EQ(outcome.width, 40);
    EXPECT_EQ(outcome.height, 30);
    Picture p;
    ASSERT_TRUE(p.Read(_file));
    EXPECT_EQ(p.width, 40);
    EXPECT_EQ(p.height, 30);
    EXPECT_EQ(p.At(2, 2), (Rgb{255, 0, 0}));    // the lower-left corner pixel is in
    EXPECT_EQ(p.At(11, 9), (Rgb{255, 0, 0}));   // and so is the upper-right one
    EXPECT_EQ(p.At(12, 5), (Rgb{0, 0, 0}));     // the screen shows black where nothing is drawn
    EXPECT_EQ(p.At(5, 10), (Rgb{0, 0, 0}));
    // 10 * 8 = 80: the box inks exactly its own pixels, with no soft edge spilling over.
    EXPECT_EQ(p.InkIn(0, 0, 40, 30), 80);
}

TEST_F(ScreenSnapshotTest, LaterObjectsAndHigherCanvasesAreDrawnOverEarlierOnes) {
    ui::Canvas* top = MakeCanvas("Top", 5);
    Box(top->GetTransform(), "Blue", {0, 0, 4, 4}, Color::Blue());
    Box(Root(), "Red", {0, 0, 8, 8}, Color::Red());
    Box(Root(), "Green", {2, 2, 8, 8}, Color::Green());
    // Each probe settles one rule: (1, 6) lies in the red box alone, (5, 5) in red and green, and
    // (3, 3) in all three.
    Picture p = CaptureAndRead();
    EXPECT_EQ(p.At(1, 6), (Rgb{255, 0, 0}));
    EXPECT_EQ(p.At(5, 5), (Rgb{0, 255, 0}));  // the sibling after the red box
    EXPECT_EQ(p.At(3, 3), (Rgb{0, 0, 255}));  // the canvas of higher order, created first
}

TEST_F(ScreenSnapshotTest, AlphaBlendsTheImageColourAndTheCanvasGroupsAbove) {
    Box(Root(), "Red", {0, 0, 20, 10}, Color::Red());
    Box(Root(), "HalfWhite", {0, 0, 5, 10}, Color(1, 1, 1, 0.5f));
    SceneObject* faded = MakeBox(Root(), "Faded", {5, 0, 15, 10});
    faded->AddComponent<ui::CanvasGroup>()->SetAlpha(0.5f);
    Box(faded->GetTransform(), "White", {0, 0, 5, 10}, Color::White());
    Box(faded->GetTransform(), "QuarterWhite", {5, 0, 5, 10}, Color(1, 1, 1, 0.5f));
    SceneObject* hidden = MakeBox(faded->GetTransform(), "Hidden", {10, 0, 5, 10});
    hidden->AddComponent<ui::CanvasGroup>()->SetAlpha(0);
    Box(hidden->GetTransform(), "Invisible", {0, 0, 5, 10}, Color::White());
    // Over red the red channel stays 255 while green and blue show the white's share. Half alpha
    // gives 127.5, rounded to 128, whether it comes from the colour or from the group. Half of
    // each multiplies to 0.25, which gives 63.75, rounded to 64. A group at 0 inside the faded one
    // leaves the red untouched.
    Picture p = CaptureAndRead();
    EXPECT_EQ(p.At(2, 5), (Rgb{255, 128, 128}));
    EXPECT_EQ(p.At(7, 5), (Rgb{255, 128, 128}));
    EXPECT_EQ(p.At(12, 5), (Rgb{255, 64, 64}));
    EXPECT_EQ(p.At(17, 5), (Rgb{255, 0, 0}));
}

TEST_F(ScreenSnapshotTest, ClippingRectanglesCutWhatLiesUnderThem) {
    SceneObject* window = MakeBox(Root(), "Window", {20, 0, 10, 10});
    window->AddComponent<ui::RectClip>()->SetPadding({0, 0, 0, 2});  // the top two rows are cut too
    // Sticks out of the window to the left, right and top: it spans x 15 to 34 and y 0 to 19, of
    // which x 20 to 29 and y 0 to 7 may show, again 10 * 8 = 80 pixels.
    Box(window->GetTransform(), "Wide", {-5, 0, 20, 20}, Color::Green());
    Picture p = CaptureAndRead();
    EXPECT_EQ(p.At(19, 4), (Rgb{0, 0, 0}));
    EXPECT_EQ(p.At(20, 4), (Rgb{0, 255, 0}));
    EXPECT_EQ(p.At(29, 4), (Rgb{0, 255, 0}));
    EXPECT_EQ(p.At(30, 4), (Rgb{0, 0, 0}));
    EXPECT_EQ(p.At(25, 7), (Rgb{0, 255, 0}));
    EXPECT_EQ(p.At(25, 8), (Rgb{0, 0, 0}));
    EXPECT_EQ(p.InkIn(0, 0, 40, 30), 80);
}

TEST_F(ScreenSnapshotTest, ASpriteShowsItsPixelsTintedByTheImageColour) {
    auto texture = ui::PixelTexture::Create(3, 2);
    texture->SetPixel(1, 0, Color::Red());    // the sprite's lower-left texel
    texture->SetPixel(2, 0, Color::Green());
    texture->SetPixel(1, 1, Color::Blue());
    texture->SetPixel(2, 1, Color::White());
    ui::Image* image = Box(Root(), "Sprite", {10, 10, 8, 8}, Color::White());
    // The sprite takes texel columns 1 and 2 and leaves out column 0, which no probe expects to
    // see. Two texels stretched over 8 pixels make blocks of 4, so x 10 to 13 shows column 1 and x
    // 14 to 17 column 2.
    image->SetSprite(ui::Sprite::Create(texture, {1, 0, 2, 2}, {0.5f, 0.5f}));
    ui::Image* tinted = Box(Root(), "Tinted", {20, 10, 8, 8}, Color(1, 0, 0, 1));
    tinted->SetSprite(ui::Sprite::Create(texture, {1, 0, 2, 2}, {0.5f, 0.5f}));
    // A sprite over a texture that keeps no pixels shows the image's colour.
    ui::Image* plain = Box(Root(), "Plain", {30, 10, 4, 4}, Color::Blue());
    plain->SetSprite(ui::Sprite::Create(DataAsset::Make<ui::Texture>(), {0, 0, 4, 4}, {0.5f, 0.5f}));
    Picture p = CaptureAndRead();
    EXPECT_EQ(p.At(11, 11), (Rgb{255, 0, 0}));
    EXPECT_EQ(p.At(16, 11), (Rgb{0, 255, 0}));
    EXPECT_EQ(p.At(11, 16), (Rgb{0, 0, 255}));
    EXPECT_EQ(p.At(16, 16), (Rgb{255, 255, 255}));
    // The tint multiplies channel by channel, so the white texel turns into the tint's own red.
    EXPECT_EQ(p.At(26, 16), (Rgb{255, 0, 0}));
    EXPECT_EQ(p.At(21, 16), (Rgb{0, 0, 0}));  // blue times red
    EXPECT_EQ(p.At(32, 12), (Rgb{0, 0, 255}));
}

class ScreenSnapshotTextTest : public ScreenSnapshotTest {
protected:
    void SetUp() override {
        ScreenSnapshotTest::SetUp();
        // Set after the base SetUp, which asks for 40 by 30; the label reaches x 110 and y 55 and
        // would not fit there.
        ui::Screen::SetResolution(120, 60);
        // Font size 40 with the default metrics: cells of 20 by 50 pixels.
        MakeText(Root(), "Label", {10, 5, 100, 50}, "H H", 40)->SetColor(Color::White());
    }
};

TEST_F(ScreenSnapshotTextTest, GlyphsAreInkedInsideTheCellsTheLayoutGives) {
    Picture p = CaptureAndRead();
    // Cells: "H" at x 10..30, a space at 30..50, "H" at 50..70, all at y 5..55.
    EXPECT_GT(p.InkIn(10, 5, 30, 55), 60);
    // The space has a cell of its own but no ink, so a glyph drawn too wide or in the wrong cell
    // shows up here.
    EXPECT_EQ(p.InkIn(30, 5, 50, 55), 0);
    EXPECT_GT(p.InkIn(50, 5, 70, 55), 60);
    EXPECT_EQ(p.InkIn(70, 0, 120, 60), 0);
    EXPECT_EQ(p.InkIn(0, 0, 10, 60), 0);
    // The H stands on the font's baseline, ten pixels up the cell: its stems in full white with
    // dark between them, joined by the bar a little above the cell's middle.
    EXPECT_EQ(p.At(13, 20), (Rgb{255, 255, 255}));
    EXPECT_EQ(p.At(26, 20), (Rgb{255, 255, 255}));
    EXPECT_EQ(p.At(20, 20), (Rgb{0, 0, 0}));
    EXPECT_EQ(p.At(20, 32), (Rgb{255, 255, 255}));
    // An H has nothing below the baseline, so the lowest ten rows of its cell, y 5 to 14, stay
    // black.
    EXPECT_EQ(p.InkIn(10, 5, 30, 15), 0);
    // The two cells lie a whole 40 pixels apart, so the same glyph must ink the same number of
    // pixels in both.
    EXPECT_EQ(p.InkIn(10, 5, 30, 55), p.InkIn(50, 5, 70, 55));
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 0);
}

TEST_F(ScreenSnapshotTextTest, WithoutItsFontTheCaptureLeavesTextsOutWithOneWarning) {
    // A second text, so that a warning for each text would give two entries where the exact match
    // below allows one.
    MakeText(Root(), "Second", {10, 5, 100, 50}, "more", 20);
    ScreenSnapshot::SetFontFile(GetDataFolder() / "missing.ttf");
    Picture p = CaptureAndRead();
    EXPECT_EQ(p.InkIn(0, 0, 120, 60), 0);
    EXPECT_EQ(Logged().Texts(LogLevel::Warning),
              (std::vector<std::string>{"Screen capture leaves texts out: " + (GetDataFolder() / "missing.ttf").string() +
                                        ": no such font file"}));
}

TEST_F(ScreenSnapshotTest, TheFileAppearsWholeAtTheEndOfTheFrameAndTheTaskCompletesAfterIt) {
    Box(Root(), "Red", {0, 0, 4, 4}, Color::Red());
    std::vector<std::string> order;
    FrameHooks::Add(FramePhase::Scenes, [&] { order.push_back("scenes"); });
    ScreenSnapshot::Finished() += [&](const CaptureOutcome& o) {
        Picture p;
        // Opening the file inside the handler proves that it is already complete when Finished is
        // raised, not merely by the time the frame is over.
        order.push_back(o.Succeeded() && p.Read(o.file) && p.width == 40 ? "finished, file complete" : "finished, no file");
    };
    Task<CaptureOutcome> task = ScreenSnapshot::CaptureToFile(_file);
    EXPECT_EQ(ScreenSnapshot::PendingCount(), 1);
    // Asking only queues the capture: nothing is on disk until a frame has run.
    EXPECT_FALSE(fs::exists(_file));
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"scenes", "finished, file complete"}));
    EXPECT_EQ(ScreenSnapshot::PendingCount(), 0);
    EXPECT_FALSE(fs::exists(AtomicFile::TempName(_file)));
    // The file is there and Finished has been raised, yet the task still waits: code awaiting it
    // goes on in a later frame, here the next one.
    EXPECT_FALSE(task.IsCompleted());
    Frame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result().Succeeded());
}

class Sharer : public Script {
    RINGLET_TYPE(Sharer, Script)
public:
    Task<CaptureOutcome> capture;
    Routine CaptureAtFrameEnd(fs::path file) {
        // Resumes at the end of the frame, so the capture is asked for during the very phase that
        // writes captures.
        co_await WaitFrameEnd();
        capture = ScreenSnapshot::CaptureToFile(file);
    }
};
RINGLET_DEFINE_TYPE(Sharer, "Tests.Sharer") {}

TEST_F(ScreenSnapshotTest, ACaptureAskedForAfterWaitingForTheFrameEndIsWrittenInThatFrame) {
    auto* sharer = SceneObject::Create("Sharer").Get()->AddComponent<Sharer>();
    sharer->StartRoutine(sharer->CaptureAtFrameEnd(_file));
    // One frame has to be enough. A capture put off to the next frame's end would leave no file
    // and a pending count of 1.
    Frame();
    EXPECT_TRUE(fs::exists(_file));
    EXPECT_EQ(ScreenSnapshot::PendingCount(), 0);
}

TEST_F(ScreenSnapshotTest, AFailedWriteLeavesTheEarlierFileAsItWasAndNoTemporaryFile) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // capture starts.
    std::ofstream(_file) << "earlier";
    auto faulty = std::make_shared<FaultyFileSystem>();
    // Only the last step fails: the picture has been written beside its place by then, so this
    // also checks that the temporary file is removed.
    faulty->FailNamed("Rename");
    ScreenSnapshot::UseFileSystem(faulty);
    CaptureOutcome outcome = Capture(_file);
    EXPECT_EQ(outcome.error, "rename: Permission denied");
    EXPECT_EQ(ReadAll(_file), "earlier");
    EXPECT_FALSE(fs::exists(AtomicFile::TempName(_file)));

    // Back on the real file system, the same path works again and the earlier text gives way to a
    // picture.
    ScreenSnapshot::UseFileSystem(nullptr);
    EXPECT_TRUE(Capture(_file).Succeeded());
    Picture p;
    EXPECT_TRUE(p.Read(_file));  // replaced whole
}

TEST_F(ScreenSnapshotTest, AFileThatCannotBeWrittenEndsTheCaptureAsFailedAndSaysWhy) {
    // A plain file used as a folder in the second case, which fails for another reason than a
    // folder that does not exist.
    std::ofstream(GetDataFolder() / "plain") << "a file, not a folder";
    struct Case {
        fs::path file;
        std::string error;
    };
    for (const Case& c : {Case{GetDataFolder() / "missing" / "shot.png", "open: No such file or directory"},
                          Case{GetDataFolder() / "plain" / "shot.png", "open: Not a directory"},
                          Case{"", "no file given"}}) {
        // Each pass compares the whole list of warnings, so those of the pass before must be gone.
        Logged().Clear();
        CaptureOutcome outcome = Capture(c.file);
        EXPECT_FALSE(outcome.Succeeded()) << c.file;
        EXPECT_EQ(outcome.error, c.error) << c.file;
        EXPECT_FALSE(fs::exists(c.file)) << c.file;
        EXPECT_EQ(Logged().Texts(LogLevel::Warning),
                  (std::vector<std::string>{"Screen capture to " + c.file.string() + " failed: " + c.error}));
    }
}

}  // namespace
}  // namespace engine
