#pragma once
#include <filesystem>
#include <memory>

#include "engine/core/Event.h"
#include "engine/loop/Task.h"
#include "engine/media/CaptureOutcome.h"
#include "engine/store/IFileSystem.h"

namespace engine {

// Captures what the screen shows into PNG files of the screen's size (see ScreenPainter). A
// capture asked for during a frame is painted at that frame's end (FramePhase::EndOfFrame, after
// the end-of-frame waits, so a routine that waited for the frame's end and then asks still gets
// the frame it waited for); one asked for while the captures of a frame are written waits for
// the next frame's end. Each file is written whole beside its place and then renamed over it,
// so it never shows half written. Every capture ends in its outcome: Finished is raised with it
// at the end of the frame once the file is complete or has failed, and the capture's task
// completes with it in a later frame.
class ScreenSnapshot {
public:
    // The monospace font that texts are drawn with (Debian's fonts-dejavu-core).
    static constexpr const char* DefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

    // Asks for a capture into `file`; an empty path fails. An existing file is replaced.
    static Task<CaptureOutcome> CaptureToFile(std::filesystem::path file);
    static Event<void(const CaptureOutcome&)>& Finished();
    // Captures asked for and not yet written.
    static int PendingCount();

    // A font that cannot be opened leaves texts out of the picture, with one warning at each
    // frame end that writes captures; the captures still complete.
    static void SetFontFile(std::filesystem::path file);
    static const std::filesystem::path& FontFile();
    // Where the files are written; none puts back the real file system.
    static void UseFileSystem(std::shared_ptr<IFileSystem> fileSystem);
};

}  // namespace engine
