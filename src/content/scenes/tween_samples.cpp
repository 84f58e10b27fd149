/*
 * Builds six small scenes, each of which puts the tween library to one use. Every builder first
 * calls `Stage` for the camera, title and help line, then makes the objects to be moved and hands
 * them to a sample component by filling in its fields. The motion is left to those components,
 * except that the shake scene starts the orb's tween itself. The book and the card share
 * `AddFaces`, and the sprites in the world come mostly from `Prop`.
 */
#include "content/scenes/tween_samples.h"

#include "content/widgets/widgets.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/tween/samples/flipping.h"
#include "toolkit/tween/samples/ui_zestor.h"
#include "toolkit/tween/samples/zestor_sequencer_ex.h"
#include "toolkit/tween/samples/zestor_test.h"
#include "toolkit/tween/samples/zesty_shake_on_trigger.h"
#include "toolkit/tween/zestor.h"

namespace brumax {
namespace {

// A camera, a title and a line of help. Returns the screen.
Widget<> Stage(GameObject& root, std::string title, std::string help) {
  root.AddChild("Camera").AddComponent<Camera>().background = Color::Hex(0x33245c);
  const auto screen = Overlay(root, "Screen");
  Ribbon(screen, std::move(title)).At(kTop, {0, -Theme::kMargin});
  Label(screen, std::move(help), kBodyText).At(kBottom, {0, Theme::kMargin});
  return screen;
}

GameObject& Prop(GameObject& parent, std::string_view item, Vec2 position) {
  GameObject& prop = parent.AddChild(std::string(item), position);
  prop.AddComponent<SpriteRenderer>(Sprites::Get(fmt::format("props/items#{}", item)));
  return prop;
}

// The back is built turned round, so that it reads rightly once the sheet has been flipped.
void AddFaces(Samples::TwoSided& sheet, std::string_view frontIcon, std::string_view backIcon) {
  // The front starts shown and the back hidden, so a sheet begins face up.
  sheet.frontFace = Card(sheet.gameObject).Named("Front");
  sheet.backFace = Card(sheet.gameObject).Named("Back").Hidden();
  sheet.backFace->transform.SetLocalEulerAngles({0, 180, 0});
  Icon(*sheet.frontFace, frontIcon, 160);
  Icon(*sheet.backFace, backIcon, 160);
}

}  // namespace

void BuildBookSample(GameObject& root) {
  constexpr std::array kIcons = {"book",  "paw", "swords", "shield",
                                 "skull", "gem", "star",   "crown"};
  const auto screen = Stage(root, "Book", "A turns a page to the left, D to the right");
  const auto book = Box(screen, "Book").With<Samples::Book>();
  // A page takes two icons, so eight icons make the pages 0, 2, 4 and 6, with icon n in front and
  // n + 1 behind. The number of icons must stay even, or the last page would read past the array.
  for (int number = 0; number < int(kIcons.size()); number += 2) {
    const auto page = Box(book, "Page").Size(320, 420).With<Samples::Page>();
    page.Frame().pivot = kLeft;
    // Each new page becomes the first child, so the children end up as 6, 4, 2, 0, while
    // `book->pages` runs 0, 2, 4, 6.
    page->transform.SetSiblingIndex(0);
    page->pageNumber = number;
    AddFaces(*page, kIcons[number], kIcons[number + 1]);
    // Both numbers sit at the free edge, away from the left pivot: the back is turned round, so
    // its left lies on the front's right.
    page->frontNumberDisplay = Label(*page->frontFace, "").At(kBottomRight, {-28, 20});
    page->backNumberDisplay = Label(*page->backFace, "").At(kBottomLeft, {28, 20});
    book->pages.push_back(*page);
  }
}

void BuildCardSample(GameObject& root) {
  const auto screen = Stage(root, "Card", "An endless incremental loop: half a turn at a time");
  AddFaces(*Box(screen, "Card").Size(280, 400).With<Samples::Card>(), "crown", "skull");
}

void BuildSequencerSample(GameObject& root) {
  Stage(root, "Sequencer", "Move, tint, rest, and again. Space starts another walker");
  auto& track = root.AddChild("Track").AddComponent<LineRenderer>();
  track.points = {{-7, -2, 0}, {-2.5f, 2.5f, 0}, {2.5f, -2.5f, 0}, {7, 2, 0}};
  track.widthMultiplier = 0.12f;
  track.startColor = track.endColor = Theme::kViolet;
  track.SortAt(SortingLayer::Ground);

  auto& sample = root.AddComponent<Samples::ZestorSequencerEx>();
  // The path is taken from the points of the drawn line, one coin to a point, so the two cannot
  // drift apart when the points are edited.
  for (Vec3 point : track.points) sample.path.push_back(Prop(root, "coin", point).transform);
  sample.duration = 0.8f;
  sample.testPrefab = Template("Walker", [](GameObject& walker) {
    walker.transform.SetLocalScale(Vec3(1.5f));
    walker.AddComponent<SpriteRenderer>(Theme::Kit("skull"));
  });
}

void BuildBenchSample(GameObject& root) {
  using Samples::ZestorTest;
  const auto screen = Stage(root, "Test bench",
                            "T grows the crate, E logs the target, Space starts over. "
                            "Hold Space for Shake");
  auto& bench = root.AddChild("Bench").AddComponent<ZestorTest>();
  bench.zestorTarget = Prop(root, "crate", {-3, -1}).transform;
  bench.target = Prop(root, "barrel", {3, -1}).transform;
  bench.dir = {0.3f, 0.3f, 0};
  bench.sceneName = Scenes::ActiveName();

  // Raised above the bottom edge, where `Stage` has already put the help line.
  const auto buttons = Row(screen).At(kBottom, {0, 84});
  Button(buttons, "TestRaw", "Raw tween").OnClick(bench, &ZestorTest::TestRaw);
  Button(buttons, "TestShake", "Shake").OnClick(bench, &ZestorTest::TestShake);
  Button(buttons, "FullUsage", "Full usage").OnClick(bench, &ZestorTest::FullUsage);
}

void BuildShakeSample(GameObject& root) {
  Stage(root, "Shake on contact", "The barrel shakes whenever the orb enters its trigger");
  GameObject& barrel = Prop(root, "barrel", {0, -1});
  auto& trigger = barrel.AddComponent<BoxCollider>();
  // The barrel stands at y -1, so its box covers y -1 to 1 in the world, and the orb, moving at
  // height 0, passes through the middle.
  trigger.SetBox({{-0.8f, 0}, {0.8f, 2}});
  trigger.isTrigger = true;
  barrel.AddComponent<Samples::ZestyShakeOnTrigger>().shakePower = 0.3f;

  GameObject& orb = Prop(root, "health_orb", {-7, 0});
  orb.AddComponent<CircleCollider>();
  Zestor::ZestyMoveX(orb.transform, 7, 2)
      ->SetEase(Ease::EaseInOutSine)
      ->SetLoop(0, LoopType::Yoyo)
      ->Start();
}

void BuildPanelsSample(GameObject& root) {
  const auto screen = Stage(root, "Panels", "Space closes and opens them");
  // The return type is spelled out because a deduced one would drop the reference and copy the
  // `UiRect`.
  const auto panel = [&screen](const char* name, const char* icon, float x) -> UiRect& {
    const auto made = Panel(screen).Named(name).Size(380, 340).At(kCenter, {x, 0});
    Icon(made, icon, 150).At(kCenter, {0, 30});
    Label(made, name).At(kBottom, {0, 40});
    return made.Frame();
  };
  const auto sample = screen.With<Samples::UI_Zestor>();
  sample->_rectTransform = panel("First", "chest", -220);
  sample->_rectTransform2 = panel("Second", "trophy", 220);
  // The first two span -410 to -30 and 30 to 410. This one, from -190 to 190, overlaps both.
  sample->_rectTransform3 = panel("Third", "gift", 0);
  // The panels are built in their open places, so the flag has to start out true to match.
  sample->_isOpened = true;
}

}  // namespace brumax
