/*
 * Shows that each event type has its own handler list, that a removed handler hears nothing more,
 * and that a static reset empties the list.
 */
#include "foundation/events/Bus.h"

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "foundation/events/GameOverEvent.h"

namespace {

struct ScoreEvent : IEvent {
    explicit ScoreEvent(int value) : points(value) {}
    int points;
};

class BusTest : public engine::EngineTest {};

TEST_F(BusTest, EachEventTypeHasItsOwnHandlers) {
    int total = 0;
    int gameOvers = 0;
    // Kept in a variable so that the same delegate can be removed again further down.
    engine::Delegate<void(ScoreEvent)> add = [&](ScoreEvent e) { total += e.points; };
    Bus<ScoreEvent>::OnEvent() += add;
    Bus<GameOverEvent>::OnEvent() += [&](GameOverEvent) { ++gameOvers; };

    Bus<ScoreEvent>::Raise(ScoreEvent(5));
    Bus<ScoreEvent>::Raise(ScoreEvent(2));
    EXPECT_EQ(total, 7);
    EXPECT_EQ(gameOvers, 0);
    Bus<GameOverEvent>::Raise({});
    EXPECT_EQ(gameOvers, 1);

    Bus<ScoreEvent>::OnEvent() -= add;
    Bus<ScoreEvent>::Raise(ScoreEvent(100));  // nobody listens: nothing
    EXPECT_EQ(total, 7);
}

TEST_F(BusTest, HandlersDoNotOutliveTheStaticReset) {
    int heard = 0;
    Bus<GameOverEvent>::OnEvent() += [&](GameOverEvent) { ++heard; };
    // The first use of OnEvent registered the clearing of its list, so this drops the handler just
    // added.
    engine::StaticReset::RunAll();
    Bus<GameOverEvent>::Raise({});
    EXPECT_EQ(heard, 0);
}

}  // namespace
