// The story's chapters and stages, from assets/data/story.json and assets/data/story/.
#pragma once

#include <string>
#include <vector>

#include "battle/modes/story/story_stage_data.h"
#include "engine/core/data_node.h"

namespace brumax {

struct StageRecord {
  DataNode record;
  StoryStageData data;

  std::string Name() const { return record.Get<std::string>("name"); }
};

struct ChapterRecord {
  DataNode record;
  // Always `kStagesPerChapter`.
  std::vector<StageRecord> stages;
};

std::vector<ChapterRecord> ReadStory();

}  // namespace brumax
