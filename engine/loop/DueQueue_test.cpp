#include "engine/loop/DueQueue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <tuple>
#include <vector>

namespace engine {
namespace {

using Queue = DueQueue<int>;

std::vector<int> Take(Queue& q, double now) {
    std::vector<Queue::Entry> out;
    q.TakeDue(now, out);
    std::vector<int> items;
    for (auto& e : out) items.push_back(e.item);
    return items;
}

// Pushed in any order, over several batches: handed out earliest first, ties by their order,
// and only once their time has come.
TEST(DueQueueTest, HandsOutDueItemsByTimeThenOrder) {
    struct Push {
        double due;
        std::uint64_t order;
        int item;
    };
    struct Case {
        const char* label;
        std::vector<std::vector<Push>> batches;  // one TakeDue(-1) between batches
        double now;
        std::vector<int> expected;
        std::size_t left;
    };
    const Case cases[] = {
        {"one sorted batch", {{{1, 0, 10}, {1, 1, 11}, {2, 2, 12}}}, 1.5, {10, 11}, 1},
        {"ties pushed in reverse", {{{1, 5, 15}, {1, 3, 13}, {1, 4, 14}}}, 1, {13, 14, 15}, 0},
        {"earlier time wins over order", {{{3, 0, 30}, {2, 1, 21}, {1, 2, 12}}}, 5, {12, 21, 30}, 0},
        {"across batches", {{{2, 0, 20}, {4, 1, 41}}, {{1, 2, 12}, {3, 3, 33}}, {{2, 4, 24}}}, 3, {12, 20, 24, 33}, 1},
        {"nothing due", {{{2, 0, 20}}, {{3, 1, 31}}}, 1.9, {}, 2},
        {"a due equal to now is due", {{{2, 0, 20}}}, 2, {20}, 0},
    };
    for (const Case& c : cases) {
        Queue q;
        for (const auto& batch : c.batches) {
            for (const Push& p : batch) q.Push(p.due, p.order, p.item);
            EXPECT_TRUE(Take(q, -1).empty()) << c.label;
        }
        EXPECT_EQ(Take(q, c.now), c.expected) << c.label;
        EXPECT_EQ(q.Size(), c.left) << c.label;
        EXPECT_TRUE(Take(q, c.now).empty()) << c.label << ": handed out twice";
    }
}

// Taken in the frame they were pushed, with or without earlier items waiting: a batch that
// is all due and in order goes straight out; any other keeps the same order rules.
TEST(DueQueueTest, ABatchTakenAtOnceKeepsTheOrderRules) {
    struct Case {
        const char* label;
        std::vector<std::tuple<double, std::uint64_t, int>> waiting;  // pushed and sorted in first
        std::vector<std::tuple<double, std::uint64_t, int>> batch;
        double now;
        std::vector<int> expected;
        std::size_t left;
    };
    const Case cases[] = {
        {"all due, in order", {}, {{1, 0, 10}, {1, 1, 11}, {2, 2, 22}}, 2, {10, 11, 22}, 0},
        {"all due, ties pushed in reverse", {}, {{1, 2, 12}, {1, 1, 11}, {1, 0, 10}}, 1, {10, 11, 12}, 0},
        {"all due, later time pushed first", {}, {{2, 0, 20}, {1, 1, 11}}, 2, {11, 20}, 0},
        {"in order, the last not yet due", {}, {{1, 0, 10}, {1, 1, 11}, {3, 2, 32}}, 2, {10, 11}, 1},
        {"in order, an earlier item waiting", {{1.5, 0, 15}}, {{1, 1, 11}, {2, 2, 22}}, 2, {11, 15, 22}, 0},
        {"in order, an item not yet due waiting", {{9, 0, 90}}, {{1, 1, 11}, {1, 2, 12}}, 2, {11, 12}, 1},
    };
    for (const Case& c : cases) {
        Queue q;
        for (auto [due, order, item] : c.waiting) q.Push(due, order, item);
        EXPECT_TRUE(Take(q, -1).empty()) << c.label;
        for (auto [due, order, item] : c.batch) q.Push(due, order, item);
        EXPECT_EQ(Take(q, c.now), c.expected) << c.label;
        EXPECT_EQ(q.Size(), c.left) << c.label;
        EXPECT_TRUE(Take(q, c.now).empty()) << c.label << ": handed out twice";
    }
}

TEST(DueQueueTest, ADueTimeThatIsNotANumberNeverComes) {
    Queue q;
    q.Push(std::nan(""), 0, 1);
    q.Push(1, 1, 2);
    EXPECT_EQ(Take(q, 1e300), std::vector<int>{2});
    EXPECT_EQ(q.Size(), 1u);
}

TEST(DueQueueTest, RemoveIfDropsWhereverTheItemWaits) {
    Queue q;
    for (int i = 0; i < 40; ++i) {
        q.Push(i, static_cast<std::uint64_t>(i), i);
        if (i % 8 == 7) Take(q, -1);  // several runs, and a batch not yet sorted in
    }
    std::vector<int> dropped;
    q.RemoveIf([](int item) { return item % 3 == 0; }, [&](int item) { dropped.push_back(item); });
    EXPECT_EQ(dropped.size(), 14u);
    EXPECT_EQ(q.Size(), 26u);
    std::vector<int> rest = Take(q, 100);
    ASSERT_EQ(rest.size(), 26u);
    for (std::size_t i = 0; i < rest.size(); ++i) {
        EXPECT_NE(rest[i] % 3, 0);
        if (i > 0) {
            EXPECT_LT(rest[i - 1], rest[i]);
        }
    }
}

// Against a plain ordered set, through many frames of pushes, takes and removals: runs are
// formed, merged and partly taken in every combination.
TEST(DueQueueTest, MatchesAnOrderedSetThroughRandomFrames) {
    using Key = std::tuple<double, std::uint64_t, int>;
    std::mt19937 rng(7);
    Queue q;
    std::set<Key> model;
    std::uint64_t order = 0;
    double now = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        int pushes = static_cast<int>(rng() % 12);
        for (int p = 0; p < pushes; ++p) {
            // Whole steps make many ties; some far away, some already due.
            double due = now + static_cast<double>(rng() % 40) - 5;
            int item = static_cast<int>(order);
            q.Push(due, order, item);
            model.insert({due, order, item});
            ++order;
        }
        if (frame % 97 == 0) {
            q.RemoveIf([](int item) { return item % 5 == 0; }, [](int) {});
            std::erase_if(model, [](const Key& k) { return std::get<2>(k) % 5 == 0; });
        }
        now += 1;
        std::vector<Queue::Entry> out;
        q.TakeDue(now, out);
        std::vector<Key> expected;
        while (!model.empty() && std::get<0>(*model.begin()) <= now) {
            expected.push_back(*model.begin());
            model.erase(model.begin());
        }
        std::vector<Key> got;
        for (auto& e : out) got.push_back({e.due, e.order, e.item});
        ASSERT_EQ(got, expected) << "frame " << frame;
        ASSERT_EQ(q.Size(), model.size()) << "frame " << frame;
    }
}

}  // namespace
}  // namespace engine
