#pragma once
// Shared test fixtures: every test can put the whole game into a known state.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/Random.h"

namespace ag::test {

// Destroys the root and every manager (without touching any real store),
// silences the bus, restarts the frame clock, clears the log capture and
// installs a manual clock and a seeded random source. Returns the clock.
std::shared_ptr<ManualClock> ResetGame(uint64_t seed = 12345);

// Replaces the design data with the given JSON text (schemas as in
// resources/gde_data.json; absent schemas are empty). Fails the test on error.
void LoadDesignData(const std::string& json);
// Loads the shipped design data once per process and reuses it.
void LoadShippedDesignData();

// Creates the root as the lobby does, with an in-memory store (optionally
// holding `storedDocument` under "userdata").
void CreateRootWithMemoryStore(const std::string& storedDocument = "");

// A fixture that resets the game before and after each test.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override { clock = ResetGame(); }
    void TearDown() override { ResetGame(); }
    std::shared_ptr<ManualClock> clock;
};

}  // namespace ag::test
