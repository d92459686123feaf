#pragma once
// Test fixture: the game scene with the call-while-playing screens shown as a game would show
// them, and helpers that read and tap the caller list and the call window.
#include <string>

#include <gtest/gtest.h>

#include "engine/device/Permissions.h"
#include "phone/calls/PanelMenuGame.h"
#include "phone/calls/PanelPlayGame.h"
#include "phone/calls/testkit/CallSceneTest.h"

class PlayGameSceneTest : public CallSceneTest {
protected:
    static constexpr const char* kPanel = "Canvas/PanelPlayGame";
    static constexpr const char* kWindow = "Canvas/PanelPlayGame/Content/CallInGame/Window";
    static constexpr const char* kSelfView = "Canvas/PanelPlayGame/Content/CallInGame/Window/VideoCall/SelfView";

    void SetUp() override {
        CallSceneTest::SetUp();
        if (HasFatalFailure()) return;
        play = registry->Get<PanelPlayGame>();
        menu = registry->Get<PanelMenuGame>();
        ASSERT_TRUE(play && menu) << LogText();
        ASSERT_TRUE(play->SelectCall() && play->CallInGame());
        camera = At(kSelfView)->GetComponent<PhoneCamera>();
        ASSERT_NE(camera, nullptr);
    }

    // What a game that holds a call does: the screen over it, the caller list first.
    void Open() {
        registry->Show<PanelPlayGame>();
        Frame();
        MarkEvents();
    }
    static std::string Under(const std::string& path) { return std::string(kPanel) + "/Content/" + path; }
    std::string CellPath(const CharacterInfoSO* character) const {
        const auto& cells = play->SelectCall()->Cells();
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i]->Character() == character) return Under("SelectCall/Grid/Cell" + std::to_string(i + 1));
        ADD_FAILURE() << "no cell shows " << character->Name();
        return {};
    }
    // The first caller of the list whose lock state is `unlocked`.
    CharacterInfoSO* Caller(bool unlocked) const {
        for (auto& cell : play->SelectCall()->Cells())
            if (cell->Character() && cell->Character()->IsUnlocked() == unlocked) return cell->Character();
        ADD_FAILURE() << "no caller is " << (unlocked ? "unlocked" : "locked");
        return nullptr;
    }
    // A tap on the caller's cell; the call runs until its clip plays.
    void CallFromList(CharacterInfoSO* character) {
        Tap(CellPath(character));
        ASSERT_TRUE(RunUntil([this] { return ClipPlayer()->IsPlaying(); }, 120)) << LogText();
        Frame();
    }
    engine::VideoPlayer* ClipPlayer() const { return At(Under("CallInGame"))->GetComponent<engine::VideoPlayer>(); }
    UIContainerVideoCall* Container() const { return play->CallInGame()->Container(); }
    float WindowScale() const { return Container()->GetTransform()->LocalScale().x; }

    PanelPlayGame* play = nullptr;
    PanelMenuGame* menu = nullptr;
    PhoneCamera* camera = nullptr;
};
