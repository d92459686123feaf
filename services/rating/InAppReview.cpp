/*
 * Keeps a reference to the current component and runs the store review as a routine in two awaited
 * steps, request then launch. A failure in either is logged and opens the store page; a successful
 * launch ends the routine quietly.
 */
#include "services/rating/InAppReview.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/object/Ref.h"
#include "engine/sdk/ReviewService.h"
#include "services/rating/StorePage.h"

RINGLET_DEFINE_TYPE(InAppReview, "InAppReview") { type.Method("RequestReview", &InAppReview::RequestReview); }

namespace {
engine::Ref<InAppReview>& Current() {
    static engine::Ref<InAppReview> instance;
    // A static initialiser runs once, so the reset is registered on the first access and not
    // again.
    static const bool registered = (engine::StaticReset::Register([] { instance = nullptr; }), true);
    (void)registered;
    return instance;
}
}  // namespace

InAppReview* InAppReview::Instance() { return Current().Get(); }

void InAppReview::OnCreate() { Current() = this; }

void InAppReview::OnDestroy() {
    // If a newer component has already taken the place, destroying the older one must not clear
    // it.
    if (Current().Get() == this) Current() = nullptr;
}

void InAppReview::RequestReview() { StartRoutine(RequestAndLaunch()); }

engine::Routine InAppReview::RequestAndLaunch() {
    auto service = engine::ReviewService::CreateManager();
    auto request = service->RequestReviewFlow();
    co_await engine::WaitCustom(request);
    if (!request->IsSuccessful()) {
        engine::Log::Warning(std::string("The store's review flow could not be requested: ") +
                                 engine::NameOf(request->Error()),
                             this);
        StorePage::Open();
        co_return;
    }
    // The launch needs the request's result, so it comes after the success check.
    auto launch = service->LaunchReviewFlow(request->GetResult());
    co_await engine::WaitCustom(launch);
    if (launch->IsSuccessful()) co_return;
    engine::Log::Warning(std::string("The store's review flow could not be launched: ") + engine::NameOf(launch->Error()),
                         this);
    StorePage::Open();
}
