// Lays out a story stage from its record: a route of sections, from left to right.
// docs/stages.md describes the record.
#pragma once

#include <string>

#include "content/stages/pieces.h"
#include "content/stages/story_book.h"

namespace brumax {

class InteractionManager;
class StoryStageInfo;

// The camera stands further back than in the other battles, to show the gaps and what lies ahead.
inline constexpr float kStageViewHeight = 15;

// Where the monster starts, on the ground of the first section.
Vec2 StartOf(const StageRecord& stage);

// Fills the stage's object, and gives it its boundary and its victory trigger.
void BuildStage(StoryStageInfo& stage, const StageRecord& record, Objectives& objectives);

// What the builders of the sections share.
struct StageSite {
  GameObject& root;
  const StageRecord& stage;
  Objectives& objectives;
  std::string environment;
  Difficulty difficulty;
};

// A section of ground, with its things and its gate, waves or boss.
void FurnishGround(const StageSite& site, const DataNode& section, const Stretch& ground);

// The ways across a gap. `gap.y` is the height of their surface.
void AddIsle(const StageSite& site, const Stretch& gap);
void AddFerry(const StageSite& site, const Stretch& gap);
void AddLift(const StageSite& site, const Stretch& gap, float fromY);
// In pieces of about `pieceLength`, each of which falls by itself.
void AddCrumbling(const StageSite& site, const Stretch& gap, float pieceLength);
// An isle and a ferry beyond it, which a lever before the gap calls up.
void AddSummonedBridge(const StageSite& site, const Stretch& gap);

// Pressed by landing on it. A call of "Play" on its object raises its picture again.
InteractionManager& AddPlate(GameObject& root, Vec2 at);
// Thrown by walking past it.
InteractionManager& AddStageLever(GameObject& parent, Vec2 at);

}  // namespace brumax
