#pragma once

namespace engine {

// The fixed phases of one frame, in the order Engine::Step runs them. Engine systems (tweens,
// input, audio, video, SDK stand-ins, scene loading) hook into the phase where they belong.
enum class FramePhase {
    Queue,      // after app notices and the main-thread queue: SDK and device ticks
    Input,      // touches and clicks
    Managed,    // after the per-frame updates: managed updates
    Routines,   // after timed routines, delayed calls and task continuations
    Tweens,     // the tween engine
    Media,      // after late updates: audio playback, video players, cameras
    Scenes,     // scene load progress, activation, unloads
    EndOfFrame  // after end-of-frame waits, before pending destroys
};

}  // namespace engine
