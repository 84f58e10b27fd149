/*
 * Reads the achievement ids from services.json on construction, then turns each hook into an
 * OnReached event while the player is signed in.
 */
#include "profile/services/google_play_achivement.h"

#include "engine/core/data_node.h"
#include "engine/services/game_services.h"
#include "engine/services/services.h"

namespace brumax {

GooglePlayAchivement::GooglePlayAchivement() {
  const DataNode achievements = DataNode::Load("services.json")["achievements"];
  const auto id = [&](std::string_view name) { return achievements[name].Get<std::string>("id"); };
  FirstBlood = id("FirstBlood");
  FirstJump = id("FirstJump");
  MonsterNeedsArest = id("MonsterNeedsArest");
  StrongerTogether = id("StrongerTogether");
  SpinforFortune = id("SpinforFortune");
  MonsterSlayer = id("MonsterSlayer");
  MonsterPredator = id("MonsterPredator");
  KingSlayer = id("KingSlayer");
  AngryKing = id("AngryKing");
  UndefeatedFighter = id("UndefeatedFighter");
}

void GooglePlayAchivement::Reached(const std::string& id) const {
  const auto& platform = Services::Current().gameServices;
  // A moment reached while signed out, or without a platform, is dropped and not raised later; a
  // repeated one is raised again each time.
  if (platform && platform->IsSignedIn()) OnReached.Raise(id);
}

}  // namespace brumax
