#pragma once
// Test fixture: the game scene with the call screens, its fake-message scheduler and banner, and
// helpers that watch the invented events as they come.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "phone/calls/testkit/CallSceneTest.h"
#include "phone/contacts/PanelNotification.h"

class NotificationSceneTest : public CallSceneTest {
protected:
    // One invented event as the user meets it: a line in a history, or a ring.
    struct Coming {
        double at;
        bool isCall;
        int character;
    };

    void SetUp() override {
        CallSceneTest::SetUp();
        if (HasFatalFailure()) return;
        notifications = registry->Get<PanelNotification>();
        ASSERT_NE(notifications, nullptr) << LogText();
        board = notifications->Board();
        ASSERT_NE(board, nullptr);
        _lines = StoredLines();
    }

    // Frames of dt for `seconds`; each fake call is declined at once by taking the ringing
    // screen away, so that the next round may come.
    std::vector<Coming> Watch(double seconds, double dt = engine::Engine::FrameSeconds) {
        std::vector<Coming> seen;
        for (std::int64_t i = 0, n = engine::Engine::FramesIn(seconds, dt); i < n; ++i) {
            Frame(dt);
            int lines = StoredLines();
            if (lines != _lines) {
                seen.push_back({engine::Time::GameTimeExact(), false, board->Sender() ? board->Sender()->Id() : -1});
                _lines = lines;
            }
            if (ringing->IsShow()) {
                seen.push_back({engine::Time::GameTimeExact(), true, ringing->Caller() ? ringing->Caller()->Id() : -1});
                ringing->Hide();
            }
        }
        return seen;
    }
    // Every line stored, all characters together.
    int StoredLines() const {
        int count = 0;
        for (auto& [id, history] : data->SaveData().ChatDataDict) count += static_cast<int>(history.MsgDatas.size());
        return count;
    }
    // Where the banner stands now (its anchored position).
    float BannerY() const {
        return dynamic_cast<engine::AnchoredTransform*>(board->GetTransform())->AnchorOffset3().y;
    }
    void Restat() { _lines = StoredLines(); }

    PanelNotification* notifications = nullptr;
    UINotificationBoard* board = nullptr;

private:
    int _lines = 0;
};
