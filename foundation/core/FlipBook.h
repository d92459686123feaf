#pragma once

// The flip-book count of the frame-by-frame players: how far into the current frame they are and
// which frame shows next.
class FlipBook {
public:
    FlipBook() = delete;

    // One physics step of `step` seconds over `count` frames (count above 0). The time left on
    // the current frame runs down; once it is used up the index moves on, wrapping to 0 at
    // `count`, the time starts over at `wait`, and the answer is true: a new frame shows.
    static bool Advance(int& index, float& time, float wait, int count, float step);
};
