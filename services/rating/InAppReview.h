#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/Script.h"

// The older rating panel's own store review: asks the store for a review flow and launches it;
// when either step fails the store page opens instead.
class InAppReview : public engine::Script {
    RINGLET_TYPE(InAppReview, engine::Script)
public:
    // The component, once created; none before and after its destruction.
    static InAppReview* Instance();

    void RequestReview();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine RequestAndLaunch();
};
