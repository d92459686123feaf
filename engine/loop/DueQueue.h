#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Items that fall due at a time, handed out once the time has come: earliest first, and items
// due at the same time in the order given with them (the `order`, e.g. when a routine started).
//
// Asking for what is due when nothing is costs one comparison, however many items wait. The
// items are kept as a few runs sorted by (due, order): the items pushed between two calls of
// TakeDue form a new run, and a run is merged into the one before it once it is at least half
// its size, so there are about log2(size) runs and each item is moved a few times in all. Items
// pushed in a sorted order (many routines waiting the same time) cost no sort at all.
template <class T>
class DueQueue {
public:
    struct Entry {
        double due;
        std::uint64_t order;
        T item;
    };

    // A due time that is not a number never comes.
    void Push(double due, std::uint64_t order, T item) {
        if (due != due) due = std::numeric_limits<double>::infinity();
        if (_incomingSize == _incomingCapacity) [[unlikely]] Grow();
        Entry& e = _incoming[_incomingSize];
        e = {due, order, std::move(item)};
        if (_incomingSize > 0 && Earlier(e, _incoming[_incomingSize - 1])) _incomingSorted = false;
        ++_incomingSize;
    }

    // Appends every entry due at `now` (due <= now) to `out`, by (due, order).
    void TakeDue(double now, std::vector<Entry>& out) {
        if (_incomingSize > 0) {
            // Nothing else waits and all that came in is due, in order (every frame of routines
            // that wait a frame's time): it goes out as it came in, without a run between.
            if (_runs.empty() && _incomingSorted && _incoming[_incomingSize - 1].due <= now) {
                out.insert(out.end(), _incoming.get(), _incoming.get() + _incomingSize);
                _incomingSize = 0;
                return;
            }
            AddIncoming();
        }
        if (!(now >= _earliest)) return;
        const std::size_t start = out.size();
        int contributing = 0;
        for (Run& r : _runs) contributing += TakeFrom(r, now, out) ? 1 : 0;
        // Due parts of several runs: put them in one order.
        if (contributing > 1) std::sort(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), Earlier);
        DropEmptyRuns();
    }

    // Removes the entries that `drop` answers true for, calling `dropped` on each (e.g. items
    // that no longer wait, so the queue does not hold them until their time).
    template <class Drop, class Dropped>
    void RemoveIf(Drop&& drop, Dropped&& dropped) {
        auto filter = [&](std::vector<Entry>& v, std::size_t from) {
            auto keep = v.begin() + static_cast<std::ptrdiff_t>(from);
            for (auto it = keep; it != v.end(); ++it) {
                if (drop(it->item)) dropped(it->item);
                else *keep++ = std::move(*it);
            }
            v.erase(keep, v.end());
        };
        std::size_t kept = 0;  // (what is left keeps its order)
        for (std::size_t i = 0; i < _incomingSize; ++i) {
            if (drop(_incoming[i].item)) dropped(_incoming[i].item);
            else _incoming[kept++] = std::move(_incoming[i]);
        }
        _incomingSize = kept;
        for (Run& r : _runs) filter(r.entries, r.head);
        DropEmptyRuns();
    }

    std::size_t Size() const {
        std::size_t n = _incomingSize;
        for (const Run& r : _runs) n += r.entries.size() - r.head;
        return n;
    }
    bool Empty() const { return Size() == 0; }

private:
    struct Run {
        std::vector<Entry> entries;
        std::size_t head = 0;  // entries before it were taken
        std::size_t Live() const { return entries.size() - head; }
    };

    static bool Earlier(const Entry& a, const Entry& b) {
        return a.due < b.due || (a.due == b.due && a.order < b.order);
    }

    void AddIncoming() {
        Entry* const first = _incoming.get();
        Entry* const last = first + _incomingSize;
        if (!_incomingSorted) std::stable_sort(first, last, Earlier);
        _incomingSorted = true;
        Run run;
        run.entries.swap(_spare);  // the room of an emptied run, if there is one
        run.entries.assign(std::make_move_iterator(first), std::make_move_iterator(last));
        _incomingSize = 0;
        _runs.push_back(std::move(run));
        while (_runs.size() >= 2 && _runs[_runs.size() - 2].Live() <= 2 * _runs.back().Live()) MergeLastTwo();
        UpdateEarliest();
    }

    // Room for twice as many pushes; out of line, so that a push stays small.
    [[gnu::noinline]] void Grow() {
        const std::size_t capacity = _incomingCapacity < 32 ? 64 : 2 * _incomingCapacity;
        auto bigger = std::make_unique<Entry[]>(capacity);
        std::move(_incoming.get(), _incoming.get() + _incomingSize, bigger.get());
        _incoming = std::move(bigger);
        _incomingCapacity = capacity;
    }

    void MergeLastTwo() {
        Run& a = _runs[_runs.size() - 2];
        Run& b = _runs.back();
        std::vector<Entry> merged;
        merged.reserve(a.Live() + b.Live());
        std::merge(std::make_move_iterator(a.entries.begin() + static_cast<std::ptrdiff_t>(a.head)),
                   std::make_move_iterator(a.entries.end()),
                   std::make_move_iterator(b.entries.begin() + static_cast<std::ptrdiff_t>(b.head)),
                   std::make_move_iterator(b.entries.end()), std::back_inserter(merged), Earlier);
        a.entries.swap(merged);
        a.head = 0;
        _runs.pop_back();
    }

    bool TakeFrom(Run& r, double now, std::vector<Entry>& out) {
        const std::size_t first = r.head;
        const std::size_t n = r.entries.size();
        const auto begin = r.entries.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end = std::partition_point(begin, r.entries.end(), [now](const Entry& e) { return e.due <= now; });
        out.insert(out.end(), std::make_move_iterator(begin), std::make_move_iterator(end));
        const std::size_t i = first + static_cast<std::size_t>(end - begin);
        r.head = i;
        // Give back the taken front once it is most of the run.
        if (r.head > 64 && r.head * 2 > n) {
            r.entries.erase(r.entries.begin(), r.entries.begin() + static_cast<std::ptrdiff_t>(r.head));
            r.head = 0;
        }
        return i != first;
    }

    void DropEmptyRuns() {
        for (std::size_t i = 0; i < _runs.size();) {
            if (_runs[i].Live() > 0) {
                ++i;
                continue;
            }
            if (_spare.capacity() < _runs[i].entries.capacity()) {
                _spare.swap(_runs[i].entries);
                _spare.clear();
            }
            _runs.erase(_runs.begin() + static_cast<std::ptrdiff_t>(i));
        }
        UpdateEarliest();
    }

    void UpdateEarliest() {
        _earliest = std::numeric_limits<double>::infinity();
        for (const Run& r : _runs)
            if (r.Live() > 0) _earliest = std::min(_earliest, r.entries[r.head].due);
    }

    // Pushed since the last TakeDue; a plain array, so that a push is a store and a count.
    std::unique_ptr<Entry[]> _incoming;
    std::size_t _incomingSize = 0;
    std::size_t _incomingCapacity = 0;
    bool _incomingSorted = true;
    std::vector<Entry> _spare;
    std::vector<Run> _runs;
    double _earliest = std::numeric_limits<double>::infinity();
};

}  // namespace engine
