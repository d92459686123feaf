/*
 * Feeds ScreenTargets::Read two literal host transcripts and compares what it keeps with
 * hand-counted results: one dump mixing enabled, disabled and focused controls, and one where
 * nothing shows. Both go on to a stats line, so the parser also has to stop counting where the
 * indented items end.
 */
#include "tools/session/ScreenTargets.h"

#include <gtest/gtest.h>

namespace session {
namespace {

using Kind = ScreenTargets::Kind;

// One dump as the host prints it: the stamped line, then the indented items.
TEST(ScreenTargetsTest, ReadsTheEnabledControlsOfADumpAndTheFocusedField) {
    // The items include look-alikes: escaped quotes in a title and in typed text, the word focused
    // inside a field's own text, and a path with a space in it.
    const std::string dump =
        "[   12.000] screen: what shows now\n"
        "  canvas Canvas order=0\n"
        "  panel Canvas/PanelHome\n"
        "  text Canvas/PanelHome/Title \"Home \\\"now\\\"\"\n"
        "  button Canvas/PanelHome/Play\n"
        "  button Canvas/PanelHome/Locked disabled\n"
        "  button Canvas/PanelHome/Two Words\n"
        "  toggle Canvas/PanelSetting/Sound on\n"
        "  toggle Canvas/PanelSetting/Music off disabled\n"
        "  slider Canvas/PanelSetting/Volume value=0.5\n"
        "  input Canvas/PanelChat/Field \"typed \\\"text\\\" focused\" focused\n"
        "  input Canvas/PanelChat/Other \"\" focused disabled\n"
        "  scroll Canvas/PanelChat/List vertical=1\n"
        "[   12.000] stats: objects=1 routines=0 tasks=0 tweens=0 exceptions=0\n";
    ScreenTargets read = ScreenTargets::Read(dump);
    struct Expected {
        Kind kind;
        const char* path;
    };
    const Expected expected[] = {{Kind::Button, "Canvas/PanelHome/Play"},    {Kind::Button, "Canvas/PanelHome/Two Words"},
                                 {Kind::Toggle, "Canvas/PanelSetting/Sound"}, {Kind::Slider, "Canvas/PanelSetting/Volume"},
                                 {Kind::Input, "Canvas/PanelChat/Field"},    {Kind::Scroll, "Canvas/PanelChat/List"}};
    // An ASSERT, so a wrong size ends the test before the loop can index past the end of the
    // targets.
    ASSERT_EQ(read.targets.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(read.targets[i].kind, expected[i].kind) << i;
        EXPECT_EQ(read.targets[i].path, expected[i].path) << i;
    }
    EXPECT_EQ(read.focusedInput, "Canvas/PanelChat/Field") << "a disabled field is never the one to type in";
    // Twelve indented lines, of which six are targets: the canvas, the panel, the text and the
    // three disabled controls count here only.
    EXPECT_EQ(read.lines, 12);
}

TEST(ScreenTargetsTest, NothingShowingHasNoTargets) {
    ScreenTargets read = ScreenTargets::Read("[    0.017] screen: nothing shows\n[    0.017] stats: objects=0\n");
    EXPECT_TRUE(read.targets.empty());
    EXPECT_EQ(read.focusedInput, "");
    EXPECT_EQ(read.lines, 0);
}

}  // namespace
}  // namespace session
