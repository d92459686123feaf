/*
 * Saves the screen to PNG files at the end of a frame. CaptureToFile queues a request with a
 * shared outcome slot, makes sure the frame hook is there and waits until the slot is filled.
 * WritePending takes the whole queue, paints and encodes once, writes that same PNG for each
 * request and announces each outcome. The queue, the event and the settings live in one State that
 * a static reset replaces.
 */
#include "engine/media/ScreenSnapshot.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/loop/LazyFrameHook.h"
#include "engine/media/GlyphFont.h"
#include "engine/media/PngEncoder.h"
#include "engine/media/ScreenPainter.h"
#include "engine/object/World.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/PosixFileSystem.h"

namespace engine {
namespace {

using OutcomeSlot = std::shared_ptr<std::optional<CaptureOutcome>>;

struct Request {
    std::filesystem::path file;
    OutcomeSlot outcome;
};

struct State {
    std::vector<Request> pending;
    Event<void(const CaptureOutcome&)> finished;
    std::filesystem::path fontFile = ScreenSnapshot::DefaultFontFile;
    std::shared_ptr<IFileSystem> fileSystem;

    // Without a file system set through UseFileSystem, the shared POSIX one is used.
    IFileSystem& Files() { return fileSystem ? *fileSystem : *PosixFileSystem::Shared(); }
};

State& S() {
    static State s;
    // The static initialiser registers the reset once, on first use; the comma expression only
    // gives it a value to store.
    static const bool registered = (StaticReset::Register([] { s = State{}; }), true);
    (void)registered;
    return s;
}

CaptureOutcome Write(const Request& r, const std::string& png, const std::string& paintError, int w, int h) {
    CaptureOutcome outcome{r.file, w, h, paintError};
    // A missing path is reported ahead of a paint error, and with either of them nothing is
    // written.
    if (r.file.empty()) outcome.error = "no file given";
    else if (outcome.error.empty()) outcome.error = AtomicFile::Write(S().Files(), r.file, png);
    if (!outcome.Succeeded()) Log::Warning("Screen capture to " + r.file.string() + " failed: " + outcome.error);
    return outcome;
}

void WritePending() {
    // The queue is emptied before any work, so a capture requested by a Finished listener waits
    // for a later pass and cannot disturb the loop. The clear is there because a moved-from vector
    // has no specified contents.
    auto requests = std::move(S().pending);
    S().pending.clear();
    if (requests.empty()) return;
    GlyphFont font;
    // A font that will not open costs only the texts; the capture itself goes on.
    if (std::string why = font.Open(S().fontFile); !why.empty())
        Log::Warning("Screen capture leaves texts out: " + why);
    PixelBuffer picture = ScreenPainter(font).Paint();
    std::string png;
    std::string paintError = PngEncoder::Encode(picture, png);
    for (const Request& r : requests) {
        *r.outcome = Write(r, png, paintError, picture.Width(), picture.Height());
        // The slot is filled first, because the event passes on the outcome stored in it.
        World::Guard(nullptr, "screen capture finished", [&] { S().finished.Invoke(**r.outcome); });
    }
}

LazyFrameHook& Hook() {
    static LazyFrameHook hook(FramePhase::EndOfFrame, &WritePending);
    return hook;
}

}  // namespace

Task<CaptureOutcome> ScreenSnapshot::CaptureToFile(std::filesystem::path file) {
    Hook().Ensure();
    // Queue and coroutine share ownership of the slot, so it outlives whichever lets go first.
    auto outcome = std::make_shared<std::optional<CaptureOutcome>>();
    S().pending.push_back({std::move(file), outcome});
    // A named wait, not a temporary in the co_await expression (see Task.h).
    TaskWait written = Tasks::WaitUntil([outcome] { return outcome->has_value(); });
    co_await written;
    co_return std::move(**outcome);
}

Event<void(const CaptureOutcome&)>& ScreenSnapshot::Finished() { return S().finished; }

// Drops to zero when a pass starts, before its files are written.
int ScreenSnapshot::PendingCount() { return static_cast<int>(S().pending.size()); }

// Takes effect at the next pass, since WritePending opens the font anew each time it has requests.
void ScreenSnapshot::SetFontFile(std::filesystem::path file) { S().fontFile = std::move(file); }

const std::filesystem::path& ScreenSnapshot::FontFile() { return S().fontFile; }

void ScreenSnapshot::UseFileSystem(std::shared_ptr<IFileSystem> fileSystem) { S().fileSystem = std::move(fileSystem); }

}  // namespace engine
