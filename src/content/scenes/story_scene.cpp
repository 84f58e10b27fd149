/*
 * Builds the active stage of the active chapter, while its sister stages exist only as inactive
 * objects that carry data. BuildStory picks the stage, sets up the managers, camera and monster,
 * and then ties the HUD, the clock and the victory trigger to one referee. StoryManager is the
 * shared centre: it holds the stages, and the camera asks it for the current boundary.
 */
#include "content/scenes/story_scene.h"

#include "battle/common/camera_shake.h"
#include "battle/common/universal_trigger.h"
#include "battle/modes/helpers/task_manager.h"
#include "battle/modes/stage/referee.h"
#include "battle/modes/story/story_manager.h"
#include "battle/modes/story/story_opening.h"
#include "battle/modes/story/timer.h"
#include "content/hud/battle_hud.h"
#include "content/scenes/battle_base.h"
#include "content/stages/stage_builder.h"
#include "content/stages/stage_panels.h"
#include "content/widgets/widgets.h"
#include "engine/render/camera.h"
#include "profile/roster/level_manager.h"

namespace brumax {
namespace {

// The clock counts up, and the allowed time stands under it as fixed text after a slash, so the
// player compares the two.
Timer& AddClock(const BattleHud& hud, float secondsAllowed) {
  const auto row = Row(hud.readouts, 10).Height(60).CenteredAt(kTop, {0, -44});
  auto& clock = *row.With<Timer>();
  clock.timerType = Timer::TimerType::CountUp;
  clock.timeDisplay = Label(row, "", kTitleText).Size(104, 60);
  Label(row, "/ " + Timer::ClockText(int(secondsAllowed)), kCaptionText).At(kBottom, {0, 8});
  return clock;
}

void AddCamera(GameObject& scene) {
  // Empty bounds will do here, because the limits of a story stage come from storyBoundary below.
  CameraShake& camera = AddBattleCamera(scene, {});
  camera.isStory = true;
  // The boundary is looked up at each call rather than stored, so the camera follows a change of
  // it. StoryManager must have one set before the first call, as the pointer is dereferenced.
  camera.storyBoundary = []() -> const PolygonCollider& {
    return *StoryManager::Instance()->currentWordlBoundary;
  };
  // Replaces the height that AddCameraRig has just set.
  Ref(camera.gameObject.GetComponent<Camera>())->viewHeight = kStageViewHeight;
  // It frames a high ledge much as it does the ground, and is too slow to follow every jump.
  CameraRig& rig = *Ref(camera.gameObject.GetComponent<CameraRig>());
  rig.offset = {2, 2.9f};
  rig.damping.y = 0.55f;
}

// The spawn point goes in ahead of the spawner that needs it. The cutscene handler is then passed
// to the spawner, and the spawner to the opening.
void AddMonster(GameObject& scene, Vec2 at) {
  AddSpawnPoints(scene, {{SpawnType::MainCharacter, at}});
  IntoTimelineHandler& intro = AddIntroCutscene(scene);
  GameObject& opening = scene.AddChild("Opening");
  auto& spawner = opening.AddComponent<CharacterSpawner>();
  spawner.introCutscene = intro;
  opening.AddComponent<StoryOpening>().spawner = spawner;
}

}  // namespace

void BuildStory(GameObject& scene) {
  const std::vector<ChapterRecord> chapters = ReadStory();
  // Chapter and stage count from 1, the lists from 0: chapter 2, stage 3 is chapters[1].stages[2].
  const StagePlace place = StagePlace::Active(int(chapters.size()));
  const std::vector<StageRecord>& stages = chapters[place.chapter - 1].stages;
  // Refers into the local list of chapters, which dies when this function returns. Callbacks that
  // run later must not capture it by reference; those below capture only the clock and the
  // referee.
  const StageRecord& active = stages[place.stage - 1];

  GameObject& managers =
      AddBattleManagers(scene, AudioClip(active.record.Get<std::string>("music")));
  managers.AddComponent<StoryGameMode>();
  managers.AddComponent<TaskManager>();
  managers.AddComponent<LevelManager>();
  auto& story = managers.AddComponent<StoryManager>();
  story.chapterCount = int(chapters.size());
  // False in the last chapter, where none is left to open: with 3 chapters, chapter 2 gives true
  // and chapter 3 gives false.
  story.unlockNextChapter = place.chapter < story.chapterCount;
  for (size_t i = 0; i < stages.size(); ++i) {
    story.stages[i] = scene.AddChild(stages[i].data.Id()).AddComponent<StoryStageInfo>();
    story.stages[i]->stageData = stages[i].data;
    story.stages[i]->gameObject.SetActive(false);
  }
  AddCamera(scene);
  AddMonster(scene, StartOf(active));

  const BattleHud hud = AddBattleHud(scene);
  Referee& referee = AddReferee(hud, GameOver::GameMode::Story);
  Timer& clock = AddClock(hud, active.data.timeRequired);
  // Stops the clock at victory, so the time no longer runs behind the end panel.
  referee.OnVictory.Add([&clock] { clock.SetEnabled(false); });
  // It stands still behind the game-over panel, and goes on if the monster is brought back.
  referee.OnGameOver.Add([&clock](bool over) { clock.SetEnabled(!over); });
  story.introStageNameDisplay = AddTitleBanner(hud, active.Name());
  AddEndPanel(hud, story, active.Name());

  // Of the other stages only their data is ever needed.
  StoryStageInfo& stage = *story.stages[place.stage - 1];
  BuildStage(stage, active, AddObjectives(hud, "Head for the flag"));
  // The trigger is dereferenced at once, so this has to follow BuildStage.
  OnFirstTrip(*stage.victoryTrigger, [&referee] { referee.DeclareVictory(); });
}

}  // namespace brumax
