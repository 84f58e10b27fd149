// The chapter map, and its pop-up about a stage.
#include "battle/modes/story/chapter_manager.h"
#include "battle/modes/story/story_stage.h"
#include "content/menu/parts.h"
#include "content/stages/stage_panels.h"
#include "content/stages/story_book.h"
#include "content/widgets/prizes.h"
#include "engine/render/sprite.h"
#include "profile/menus/switch_ui_section.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"

namespace brumax {
namespace {

constexpr Vec2 kMapSize{1232, 500};
// kNodeRadius sits just outside the larger of the two nodes, whose half width is 104 / 2 = 52, so
// a trail begins in the open and not under a button.
constexpr float kDotSpacing = 22, kNodeRadius = 54;

// What the pop-up says besides the tasks and rewards, and the answer to a locked stage.
struct Briefing {
  // There is one pop-up for the whole story, so both texts are built empty and rewritten by
  // whichever node is pressed.
  Ref<UiText> name, hint;
  std::function<void()> locked;
};

// The manager gets references to the widgets it works with. The name, the hint and the answer to a
// locked stage are returned instead, for AddNode to use.
Briefing AddStageInfo(MainMenu& menu) {
  const ModalWindow window = Modal(menu.windows, "StageInfo", "", {780, 500});
  auto& popup = menu.managers.AddComponent<ChapterManager>();
  popup.stageInfoUI = window.root;
  popup.stageDisplay = window.title;
  const Briefing briefing{Label(window.body, "", kTitleText.In(Theme::kGold)).At(kTop, {0, 14}),
                          Label(window.body, "", kSmallText.Sized(22)).At(kTop, {0, -50}),
                          menu.Telling("Clear the stage before it first.")};
  AddTaskList(window.body, popup).At(kTop, {0, -96});

  const auto rewards = Row(window.body, 12).FillWidth().At(kTop, {0, -236});
  popup.xPDisplay = AddReward(rewards, "upgrade", "XP", Theme::kGood);
  popup.goldDisplay = AddReward(rewards, "gold", "", Theme::kGold);
  const auto gems = AddReward(rewards, "gem", "", Theme::kGem);
  popup.gemDisplay = gems;
  popup.gemReward = gems;
  const auto start = EnergyButton(window.body, "Start", Tone::Confirm, popup.energyDisplay);
  // The one button is the manager's StartButton and also the window's `first`.
  window.root->first = popup.StartButton = start.Size(300, 80).At(kBottom);
  return briefing;
}

void AddTrail(GameObject& map, Vec2 from, Vec2 to, bool walked) {
  const float length = glm::distance(from, to);
  // Dots start one node radius from `from` and end about as far short of `to`, with 4 units of
  // slack. For nodes 200 apart the limit is 150, which gives dots at 54, 76, 98, 120 and 142.
  // Nodes 104 or less apart get none, so two at the same place never lead to a division by zero.
  for (float along = kNodeRadius; along < length - kNodeRadius + 4; along += kDotSpacing) {
    Surface(map, "disc", walked ? Theme::kGold : Theme::kText.WithAlpha(0.55f))
        .Size(12, 12)
        .CenteredAt(kBottomLeft, Lerp(from, to, along / length));
  }
}

// `at` is measured from the map's bottom left corner, as the trails are, so both can use the same
// list of places. The returned widget is the button on the face, not the box around it.
Widget<UiButton> AddNode(GameObject& map, const StageRecord& record, Vec2 at,
                         const Briefing& briefing) {
  // A stage counts as a boss's only because its record has a portrait; the larger size and the
  // smaller number in the corner follow from that.
  const bool boss = record.record.Has("portrait");
  const float size = boss ? 104 : 80;
  const auto node = Box(map, "Node").Size(size, size).CenteredAt(kBottomLeft, at);
  const auto focus = Box(node, "Focus").Hidden();
  Radiance(focus, 2.4f * size);
  const auto face =
      Surface(node, record.data.StageComplected() ? "button_confirm" : "button_primary");
  auto& stage = *face.With<StoryStage>();
  stage.stageData = record.data;
  stage.focusImage = focus;
  if (boss) {
    Image(face, Sprites::Get(record.record.Get<std::string>("portrait")), Vec2(size - 20))
        .At(kCenter, {0, 3});
  }
  // The label moves to the corner on a boss's node, to leave the middle to the portrait.
  stage.stageDisplay =
      Label(face, "", kTitleText.Sized(boss ? 36 : 52))
          .CenteredAt(boss ? kBottomLeft : kCenter, boss ? Vec2(24, 28) : Vec2(0, 3));
  stage.lockImage = Surface(face, "plate", Theme::kInk.WithAlpha(0.6f)).Hidden();
  Icon(*stage.lockImage, "lock", 36).CenteredAt(kBottomRight, {-12, 16});
  // The lock is a button of its own, with its own answer. The prefix keeps its name distinct from
  // the stage's button, which bears the plain id.
  Pressable(*stage.lockImage, "Locked " + record.data.Id()).OnClick(briefing.locked);
  // The offsets are -30, 0 and 30 across, with the middle star 6 higher, which makes a shallow
  // arc. Each full star fills its empty socket and starts hidden, so showing it is enough to light
  // it.
  for (int i = 0; i < 3; ++i) {
    const auto socket =
        Icon(node, "star_empty", 30).CenteredAt(kTop, {30 * (i - 1), i == 1 ? 18 : 12});
    stage.stars[i] = Icon(socket, "star").Fill().Hidden();
  }
  Label(node, record.Name(), kCaptionText.Sized(24).In(Theme::kText)).CenteredAt(kBottom, {0, -16});

  // The second handler holds copies of `briefing` and `record`, since it runs long after
  // AddStoryScreen's list of chapters is gone.
  return Pressable(face, record.data.Id())
      .OnClick(stage, &StoryStage::OpenStageInfoUI)
      .OnClick([briefing, record] {
        briefing.name->text = record.Name();
        briefing.hint->text = record.record.Get<std::string>("hint");
      });
}

// Returns the map, hidden.
GameObject& AddMap(const MenuScreen& screen, const ChapterRecord& chapter,
                   const Briefing& briefing) {
  const auto map =
      Image(screen.body, Sprites::Get(chapter.record.Get<std::string>("map")), kMapSize)
          .At(kBottom);
  const auto places = chapter.record["places"].AsList<Vec2>();
  // Both loops below use an index into `places` for `stages` too, so the two lists must be of one
  // length.
  if (places.size() != chapter.stages.size())
    chapter.record["places"].Fail("needs one for each stage");
  int stars = 0;
  // A trail is gold once the stage it leads away from is complete. Writing i + 1 < size rather
  // than i < size - 1 matters for an empty list, where the unsigned subtraction would wrap round.
  // Since this is a loop of its own, all dots join the map ahead of all nodes.
  for (size_t i = 0; i + 1 < places.size(); ++i) {
    AddTrail(map, places[i], places[i + 1], chapter.stages[i].data.StageComplected());
  }
  for (size_t i = 0; i < places.size(); ++i) {
    const StoryStageData& data = chapter.stages[i].data;
    stars += SecureStore::GetInt(keys::StageStars(data.Id()));
    const auto button = AddNode(map, chapter.stages[i], places[i], briefing);
    // A stage can be open from its data, with nothing saved about it, or through the save.
    const bool open = data.isUnlocked || SecureStore::GetBool(keys::StageIsUnlocked(data.Id()));
    // Each open stage replaces the one before, so the last open one stays: with the first three of
    // five open, it is the third. With none open, `first` is left as it was.
    if (open) screen.root->first = button;
  }
  Counter(map, "star", fmt::format("{} / {}", stars, 3 * places.size()))
      .Width(180)
      .At(kTopRight, {0, 70});
  return map.Hidden();
}

}  // namespace

// The pop-up comes before the maps, because each node's handlers take a copy of its Briefing.
void AddStoryScreen(MainMenu& menu, const Home& home) {
  const MenuScreen screen = menu.AddScreen("StoryScreen", "Story");
  home.story.OnClick(menu.Opening(screen));
  const Briefing briefing = AddStageInfo(menu);
  const std::vector<ChapterRecord> chapters = ReadStory();
  const auto pager = Row(screen.body, 12).At(kTopLeft, {0, -6});
  auto& chapterPages = *pager.With<SwitchUiSection>();
  IconButton(pager, "PreviousChapter", "left")
      .OnClick(chapterPages, &SwitchUiSection::NextSelection);
  chapterPages.stageName = Label(pager, "").Width(420);
  IconButton(pager, "NextChapter", "right").OnClick(chapterPages, &SwitchUiSection::SwitchSection);

  // Sections are added in the story's order, so a chapter's index is also its section's, which
  // currentSection relies on. Each chapter needs at least one stage, as the first one's lock
  // decides whether the chapter is open.
  for (size_t i = 0; i < chapters.size(); ++i) {
    GameObject& map = AddMap(screen, chapters[i], briefing);
    map.name = fmt::format("{}. {}", i + 1, chapters[i].record.Get<std::string>("title"));
    chapterPages.sections.emplace_back(map);
    // The map opens on the newest chapter.
    if (SecureStore::GetBool(keys::StageIsUnlocked(chapters[i].stages[0].data.Id())))
      chapterPages.currentSection = int(i);
  }
  // AddMap returned every map hidden, so this shows exactly one.
  chapterPages.sections.at(chapterPages.currentSection)->SetActive(true);
}

}  // namespace brumax
