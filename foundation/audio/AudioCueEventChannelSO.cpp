/*
 * Passes each sound request to the listeners of its event and returns their answer to the caller.
 * Without a listener it logs a warning that names the request and the channel, then answers
 * Invalid for a play and false for the rest.
 */
#include "foundation/audio/AudioCueEventChannelSO.h"

#include <string>

#include "engine/core/Log.h"

RINGLET_DEFINE_TYPE(AudioCueEventChannelSO, "AudioCueEventChannelSO") {}

namespace {

void WarnNobody(const char* request, const engine::Object* channel) {
    engine::Log::Warning(std::string("An AudioCue ") + request +
                             " event was requested, but nobody picked it up. Check why there is no AudioManager "
                             "already loaded, and make sure it's listening on this AudioCue Event channel.",
                         channel);
}

// Shared by stop, finish, pause and resume. It can take all four events because their aliases name
// the same type, an event from a key to a bool; giving one of them another signature means giving
// it its own path.
bool Raise(const AudioCueStopAction& requests, const char* request, AudioCueKey key, const engine::Object* channel) {
    if (requests.Empty()) {
        WarnNobody(request, channel);
        return false;
    }
    return requests.Invoke(key);
}

}  // namespace

AudioCueKey AudioCueEventChannelSO::RaisePlayEvent(AudioCueSO* audioCue, AudioConfigurationSO* audioConfiguration,
                                                   engine::Vector3 positionInSpace) {
    // Play has its own check because its arguments and its answer differ from those Raise handles.
    if (OnAudioCuePlayRequested.Empty()) {
        WarnNobody("play", this);
        return AudioCueKey::Invalid;
    }
    return OnAudioCuePlayRequested.Invoke(audioCue, audioConfiguration, positionInSpace);
}

bool AudioCueEventChannelSO::RaiseStopEvent(AudioCueKey key) { return Raise(OnAudioCueStopRequested, "stop", key, this); }
bool AudioCueEventChannelSO::RaiseFinishEvent(AudioCueKey key) {
    return Raise(OnAudioCueFinishRequested, "finish", key, this);
}
bool AudioCueEventChannelSO::RaisePauseEvent(AudioCueKey key) { return Raise(OnAudioCuePauseRequested, "pause", key, this); }
bool AudioCueEventChannelSO::RaiseResumeEvent(AudioCueKey key) {
    return Raise(OnAudioCueResumeRequested, "resume", key, this);
}
