/*
 * Reads the story in two levels: the index lists chapters and the names of their stages, and each
 * name leads to a file of its own. Raw records are kept beside the parsed data, so fields that
 * aren't parsed here stay within reach.
 */
#include "content/stages/story_book.h"

#include "content/stages/pieces.h"

namespace brumax {
namespace {

StageRecord ReadStage(const DataNode& name, int chapter, int stage) {
  const DataNode record = DataNode::Load("data/story/" + name.As<std::string>() + ".json");
  const Difficulty difficulty = Difficulty::Read(record);
  return {record,
          {.chapterNum = chapter,
           .stageNum = stage,
           .isUnlocked = chapter == 1 && stage == 1,
           .energyNeeded = record.Get<int>("energy"),
           .fastWalkerHealth = difficulty.Of("skeleton").health,
           .heavyWalkerHealth = difficulty.Of("brute").health,
           .bossHealth = record.Get("bossHealth", 0),
           .timeRequired = record.Get<float>("seconds"),
           .healthPercentageRequired = record.Get<float>("healthPercent"),
           .xP = record.Get<float>("xp"),
           .goldReward = record.Get<int>("gold"),
           .gemReward = record.Get<int>("gems")}};
}

}  // namespace

std::vector<ChapterRecord> ReadStory() {
  std::vector<ChapterRecord> chapters;
  for (const DataNode& record : DataNode::Load("data/story.json")["chapters"].Items()) {
    const DataNode names = record["stages"];
    if (names.Size() != kStagesPerChapter) names.Fail("a chapter has ten stages");
    std::vector<StageRecord> stages;
    for (const DataNode& name : names.Items()) {
      // Both sizes are taken before the push, so with one chapter stored and three stages read,
      // the next is chapter 2, stage 4. Only chapter 1, stage 1 starts unlocked.
      stages.push_back(ReadStage(name, int(chapters.size()) + 1, int(stages.size()) + 1));
    }
    chapters.push_back({record, std::move(stages)});
  }
  return chapters;
}

}  // namespace brumax
