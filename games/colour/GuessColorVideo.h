#pragma once
#include "engine/loop/Routine.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/RenderTarget.h"
#include "engine/media/VideoPlayer.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/ui/DesignerEvent.h"
#include "engine/ui/Image.h"
#include "games/colour/GuessColorSO.h"

// The round video of the colour game. It stands still at a level's start time with a highlight
// on the spot that will change; played, it stops by itself at the next level's start time (the
// last level runs to the end of the video) and announces that the level's part has finished.
class GuessColorVideo : public engine::Script {
    RINGLET_TYPE(GuessColorVideo, engine::Script)
public:
    void Setup(GuessColorSO* asset, int level);
    // Streams the round's video and, once it plays, stands at the set-up level.
    void Load();
    void Play(int level);
    void Pause();
    void Resume();
    // Seeks to the level's start time.
    void LoadLevel(int level);
    // Stops everything and lets the video go.
    void End();
    // Pauses a playing video and remembers that it played.
    void CheckPause();
    // Plays on when the last CheckPause paused it; the memory is used up.
    void ReturnPause();
    void ShowHighlight(int level);
    void HideHighlight();

    engine::VideoPlayer* Player() const { return _videoPlayer.Get(); }
    int Level() const { return _level; }
    bool IsLoading() const { return _loadingObject && _loadingObject->IsActiveSelf(); }
    engine::ui::DesignerEvent<>& OnFinishPartVideoEvent() { return _onFinishPartVideoEvent; }

private:
    void CheckPauseTime(engine::VideoPlayer* player);
    void OnVideoEnd(engine::VideoPlayer* player);
    void AttachHandlers();
    void DetachHandlers();
    void ShowLoading(bool shown);
    engine::Routine Loading();
    engine::Routine PauseAtNextLevel();

    engine::Ref<engine::VideoPlayer> _videoPlayer;
    engine::Ref<engine::RenderTarget> _renderTexture;
    engine::Ref<engine::ui::Image> _maskVideo;
    engine::Ref<engine::ui::Image> _previewVideo;
    engine::Ref<engine::SceneObject> _loadingObject;
    engine::Ref<engine::ParticleSystem> _highlightPS;
    engine::ui::DesignerEvent<> _onFinishPartVideoEvent;
    engine::Ref<GuessColorSO> _guessColorSO;
    engine::RoutineHandle _loadingRoutine;
    engine::RoutineHandle _pauseRoutine;
    int _level = 0;
    bool _returnPause = false;
};
