/*
 * Runs the event buttons against small asset types made for the purpose, with a callback that
 * plays the user. The callback notes each label it is offered and answers whether it was pressed.
 * The tests then compare the labels drawn, the handlers that ran and the warnings logged.
 */
#include "foundation/core/AssetHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/DataAsset.h"
#include "engine/testkit/EngineTest.h"

namespace {

using engine::LogLevel;

// Covers the three outcomes of a press: OnOpened can be raised, OnScored needs an argument, and
// OnBroken gets a handler that throws.
class Signals : public engine::DataAsset {
    RINGLET_TYPE(Signals, engine::DataAsset)
public:
    engine::Event<void()> OnOpened;
    engine::Event<void(int)> OnScored;
    engine::Event<void()> OnBroken;
};
RINGLET_DEFINE_TYPE(Signals, "Tests.Signals") {
    type.EventField("OnOpened", &Signals::OnOpened);
    type.EventField("OnScored", &Signals::OnScored);
    type.EventField("OnBroken", &Signals::OnBroken);
}

// Adds one event on a derived type, to show that the walk starts there and goes on to the base.
class MoreSignals : public Signals {
    RINGLET_TYPE(MoreSignals, Signals)
public:
    engine::Event<void()> OnClosed;
};
RINGLET_DEFINE_TYPE(MoreSignals, "Tests.MoreSignals") { type.EventField("OnClosed", &MoreSignals::OnClosed); }

class Unrelated : public engine::DataAsset {
    RINGLET_TYPE(Unrelated, engine::DataAsset)
};
RINGLET_DEFINE_TYPE(Unrelated, "Tests.Unrelated") {}

class AssetHelperTest : public engine::EngineTest {
protected:
    std::vector<std::string> drawn;
    // Presses every button.
    AssetHelper::ButtonDrawer PressAll() {
        return [this](const std::string& label) {
            drawn.push_back(label);
            return true;
        };
    }
};

TEST_F(AssetHelperTest, EachEventGetsAButtonThatRaisesItOrWarns) {
    auto target = engine::DataAsset::Make<MoreSignals>();
    std::vector<std::string> raised;
    target->OnOpened += [&] { raised.push_back("opened"); };
    target->OnScored += [&](int) { raised.push_back("scored"); };
    target->OnBroken += [&] { throw std::runtime_error("broken"); };
    target->OnClosed += [&] { raised.push_back("closed"); };

    AssetHelper::GenerateButtonsForEvents<Signals>(target.get(), PressAll());

    // The derived type's event comes first, then the base's in the order they were declared.
    // OnBroken is still drawn although it comes after an event that could not be raised.
    EXPECT_EQ(drawn, (std::vector<std::string>{"OnClosed", "OnOpened", "OnScored", "OnBroken"}));
    EXPECT_EQ(raised, (std::vector<std::string>{"closed", "opened"}));
    for (const char* name : {"OnScored", "OnBroken"})
        EXPECT_TRUE(Logged().Contains(LogLevel::Warning, std::string("Event '") + name +
                                                          "' requires some arguments which weren't provided. Delegate "
                                                          "cannot be invoked directly from UI."))
            << name;
    // Two warnings in all, so neither OnClosed nor OnOpened logged one.
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 2);
}

TEST_F(AssetHelperTest, UnpressedButtonsAndOtherTargetsRaiseNothing) {
    auto target = engine::DataAsset::Make<Signals>();
    int opened = 0;
    target->OnOpened += [&] { ++opened; };
    AssetHelper::GenerateButtonsForEvents<Signals>(target.get(), [this](const std::string& label) {
        drawn.push_back(label);
        return false;
    });
    // Events are drawn even when not pressed, while the answer false keeps the handler from
    // running.
    EXPECT_EQ(drawn.size(), 3u);

    auto other = engine::DataAsset::Make<Unrelated>();
    drawn.clear();
    AssetHelper::GenerateButtonsForEvents<Signals>(other.get(), PressAll());
    // The dynamic_cast of a null pointer gives null, so the target is never dereferenced.
    AssetHelper::GenerateButtonsForEvents<Signals>(nullptr, PressAll());
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(opened, 0);
}

}  // namespace
