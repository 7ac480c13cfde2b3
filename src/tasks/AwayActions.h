#pragma once
// How many actions a time away completes when the action under way keeps its progress.
#include <cstdint>

namespace ag {

struct AwayActions {
    int32_t count = 0;     // actions finished while away
    float remaining = 0;   // seconds the action under way still needs on return
};

// The actions of `length` seconds finished in `seconds` away, when the action under way still
// needs `remaining` seconds (a value of 0 or below, or beyond `length`, means none is under way
// and the first action starts afresh). The time past the last finished action is the progress
// of the next one, so returns shorter than an action lose nothing and gain nothing.
AwayActions CountAwayActions(float remaining, float length, float seconds);

}  // namespace ag
