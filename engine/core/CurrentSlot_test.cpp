#include "engine/core/CurrentSlot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/StaticReset.h"

namespace engine {
namespace {

struct Service {
    int id = 0;
};

std::atomic<int> made{0};

std::shared_ptr<Service> MakeDefault() { return std::make_shared<Service>(Service{++made}); }

class CurrentSlotTest : public ::testing::Test {
protected:
    void SetUp() override { made = 0; }
};

TEST_F(CurrentSlotTest, TheDefaultIsMadeOnFirstUseReplacedBySetAndMadeAfreshAfterReset) {
    CurrentSlot<Service> slot(&MakeDefault, SlotReset::ByOwner);
    EXPECT_EQ(made.load(), 0);
    Service& first = slot.Current();
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(&slot.Current(), &first);
    EXPECT_EQ(made.load(), 1);

    auto mine = std::make_shared<Service>(Service{42});
    slot.Set(mine);
    EXPECT_EQ(slot.Shared(), mine);

    slot.Reset();
    EXPECT_EQ(made.load(), 1);
    EXPECT_EQ(slot.Current().id, 2);
    // Setting none also puts the default back.
    slot.Set(mine);
    slot.Set(nullptr);
    EXPECT_EQ(slot.Current().id, 3);
}

TEST_F(CurrentSlotTest, OnlyASlotResetWithTheStaticsIsDroppedByTheStaticReset) {
    struct Case {
        SlotReset reset;
        bool dropped;
    };
    for (Case c : {Case{SlotReset::WithStatics, true}, Case{SlotReset::ByOwner, false}}) {
        // Slots live for the process: the static reset keeps a pointer to each.
        static std::vector<std::unique_ptr<CurrentSlot<Service>>> slots;
        auto& slot = *slots.emplace_back(std::make_unique<CurrentSlot<Service>>(&MakeDefault, c.reset));
        auto mine = std::make_shared<Service>(Service{42});
        slot.Set(mine);
        StaticReset::RunAll();
        EXPECT_EQ(slot.Shared() != mine, c.dropped) << static_cast<int>(c.reset);
    }
}

TEST_F(CurrentSlotTest, ThreadsReachingAnEmptySlotAtOnceShareOneDefault) {
    CurrentSlot<Service> slot(&MakeDefault, SlotReset::ByOwner);
    std::vector<std::thread> threads;
    std::vector<Service*> seen(8);
    for (std::size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = &slot.Current(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(made.load(), 1);
    for (Service* s : seen) EXPECT_EQ(s, seen.front());
}

// A service whose teardown still reads its own slot, as a stand-in that answers a pending call
// does: it must find the slot already empty, and not wait on a lock its own reset holds.
struct Reader {
    CurrentSlot<Reader>* slot = nullptr;
    bool* sawEmpty = nullptr;
    ~Reader() { *sawEmpty = slot->Shared() == nullptr; }
};

TEST_F(CurrentSlotTest, AReplacedInstanceIsReleasedOutsideTheLock) {
    CurrentSlot<Reader> slot([]() -> std::shared_ptr<Reader> { return nullptr; }, SlotReset::ByOwner);
    bool sawEmpty = false;
    slot.Set(std::shared_ptr<Reader>(new Reader{&slot, &sawEmpty}));
    slot.Reset();
    EXPECT_TRUE(sawEmpty);
}

}  // namespace
}  // namespace engine
