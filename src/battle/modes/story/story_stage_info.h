// One stage of the story scene. It rates the run when the monster reaches its victory trigger.
#pragma once

#include <string>

#include "battle/modes/story/story_stage_data.h"
#include "engine/core/game_object.h"

namespace brumax {

class PolygonCollider;
class UniversalTrigger;

class StoryStageInfo : public Component {
 public:
  static Ref<StoryStageInfo> Instance() { return instance; }

  // What the camera may show.
  Ref<PolygonCollider> worldBoundary;
  Ref<UniversalTrigger> victoryTrigger;
  StoryStageData stageData;

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void PlayerEnter(Component& sender);

  static inline Ref<StoryStageInfo> instance;
  std::string stageID;
};

}  // namespace brumax
