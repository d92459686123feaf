#pragma once
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "foundation/audio/AudioConfigurationSO.h"
#include "foundation/audio/AudioCueKey.h"
#include "foundation/audio/AudioCueSO.h"
#include "foundation/events/EventChannels.h"

// The five requests of the cue system; every listener runs and the caller gets the answer of
// the last one.
using AudioCuePlayAction = engine::Event<AudioCueKey(AudioCueSO*, AudioConfigurationSO*, engine::Vector3)>;
using AudioCueStopAction = engine::Event<bool(AudioCueKey)>;
using AudioCueFinishAction = engine::Event<bool(AudioCueKey)>;
using AudioCuePauseAction = engine::Event<bool(AudioCueKey)>;
using AudioCueResumeAction = engine::Event<bool(AudioCueKey)>;

// Carries sound requests from whoever wants a sound to the audio manager, which answers them.
// A request nobody listens to is logged and answered with the empty answer.
class AudioCueEventChannelSO : public EventChannelBaseSO {
    RINGLET_TYPE(AudioCueEventChannelSO, EventChannelBaseSO)
public:
    AudioCuePlayAction OnAudioCuePlayRequested;
    AudioCueStopAction OnAudioCueStopRequested;
    AudioCueFinishAction OnAudioCueFinishRequested;
    AudioCuePauseAction OnAudioCuePauseRequested;
    AudioCueResumeAction OnAudioCueResumeRequested;

    AudioCueKey RaisePlayEvent(AudioCueSO* audioCue, AudioConfigurationSO* audioConfiguration,
                               engine::Vector3 positionInSpace = engine::Vector3::Zero());
    bool RaiseStopEvent(AudioCueKey audioCueKey);
    bool RaiseFinishEvent(AudioCueKey audioCueKey);
    bool RaisePauseEvent(AudioCueKey audioCueKey);
    bool RaiseResumeEvent(AudioCueKey audioCueKey);
};
