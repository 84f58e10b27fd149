/*
 * Sends the game commands that are unknown, malformed or aimed at nothing, each of which it must
 * refuse, and then steps it once to show that it still runs.
 */
#include <gtest/gtest.h>

#include "journeys/driver/game.h"
#include "support/temp_folder.h"

namespace brumax {
namespace {

TEST(Playtest, ABadCommandIsRefusedAndTheRunGoesOn) {
  const TempFolder data;
  Game game({.dataFolder = data.Path()});
  for (const char* command : {"dance", "", "step", "step -1", "step 1 0", "step 1 11", "step 1 x",
                              "key nothing down", "tap Nothing"}) {
    EXPECT_FALSE(game.Try(command)) << command;
  }
  game.Step(1);
  EXPECT_EQ(game.Look().scene, "Intro");
}

}  // namespace
}  // namespace brumax
