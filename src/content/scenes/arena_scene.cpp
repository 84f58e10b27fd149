/*
 * Builds the arena as a road laid from chunk templates, a bench of inactive monsters to swap
 * between, and a victory window that pays gold. BuildArena reads one data file and passes its
 * parts to the helpers. Their order matters: the team needs the HUD and the Ads component of the
 * managers, and the victory panel and the rings need the referee that was made after the HUD.
 */
#include "content/scenes/arena_scene.h"

#include "battle/actors/player_controller.h"
#include "battle/common/camera_shake.h"
#include "battle/modes/arena/road_end.h"
#include "battle/modes/arena/tag_team.h"
#include "battle/modes/effects/fight_texts.h"
#include "battle/modes/scenery/environment_switcher.h"
#include "battle/modes/spawning/character_switcher.h"
#include "battle/modes/stage/referee.h"
#include "content/hud/pause_menu.h"
#include "content/hud/touch_controls.h"
#include "content/scenes/battle_base.h"
#include "content/stages/arena_rings.h"
#include "content/stages/stage_panels.h"
#include "content/templates/cast/grunts.h"
#include "content/templates/environments.h"
#include "content/widgets/prizes.h"
#include "content/widgets/widgets.h"
#include "engine/core/number_text.h"
#include "engine/physics/collider.h"
#include "profile/economy/currency_manager.h"
#include "profile/roster/character_manager.h"
#include "profile/services/ads.h"

namespace brumax {
namespace {

// The camera's left limit in AddRoad works out at -2.5, so a road that starts at -12 has floor
// well beyond the edge of the picture.
constexpr float kRoadStart = -12, kRoadInSight = 3;
// Longer than a ring, so that no floor is taken from under a fight.
constexpr float kRoadKeptBehind = 48;
constexpr int kChunksLaid = 6;
constexpr float kFarAway = 1e5f;

// The record is captured by value, because the builder may run long after the loop in AddRoad that
// supplied it.
TemplateOf<Chunk> ChunkTemplate(const std::string& name, const DataNode& record) {
  return {name, [record](GameObject& object) {
            const float length = object.AddComponent<Chunk>().chunkLenght =
                record.Get<float>("length");
            // The origin of a chunk is its left end at floor level: the block runs from x = 0 to
            // its length and from y = -4 up to 0.
            AddGround(object, {{0, -4}, {length, 0}});
            // Each entry is a pair, the x within the chunk first and the name of the furniture
            // second.
            for (const DataNode& thing : record["things"].Items()) {
              AddFurniture(object, thing.At(1), {thing.At(0).As<float>(), 0});
            }
          }};
}

void AddRoad(GameObject& scene, const DataNode& chunks) {
  auto& road = scene.AddChild("Road").AddComponent<PlatfromGenerator>();
  road.firstChunkSpawnPosition = int(kRoadStart);
  road.chunkOnScreen = kChunksLaid;
  road.despawnDistance = kRoadKeptBehind;
  for (const auto& [name, record] : chunks.Members())
    road.chunkPrefab.push_back(ChunkTemplate(name, record));

  GameObject& wall = scene.AddChild("Road End");
  // The block lies wholly to the left of its object, so the x of "Road End" is the face that stops
  // a monster.
  AddWall(wall, {{-10, 0}, {0, 60}});
  auto& end = wall.AddComponent<RoadEnd>();
  end.road = road;
  end.margin = kRoadInSight;
  // ViewBounds widens 0 and 1e5 to -2.5 and 100002.5, so the right side hardly limits the view.
  // The camera comes back as its CameraShake, and the rig is fetched from the same object.
  end.camera = AddBattleCamera(scene, ViewBounds(0, kFarAway)).gameObject.GetComponent<CameraRig>();
}

// The roster must exist already, as each member is instantiated from the template that
// CharacterManager holds under that id. All of them stay on the bench object, switched off, and
// the switcher gets one reference per monster.
void AddTeam(GameObject& scene, const BattleHud& hud, Ads& ads) {
  GameObject& bench = scene.AddChild("Team");
  const auto member = [&bench](const char* id) -> GameObject& {
    GameObject& monster = Ref(CharacterManager::Instance()->GetMonsterByID(id))
                              ->playerController.Instantiate(&bench.transform);
    monster.SetActive(false);
    ShowTextsOver(*monster.GetComponent<PlayerController>());
    return monster;
  };
  auto& switcher = bench.AddComponent<CharacterSwitcher>();
  switcher.Bramok = member("Bramok");
  switcher.Zorvath = member("Zorvath");
  switcher.shadowHound = member("ShadowHound");
  switcher.Saurvex = member("Saurvex");
  switcher.MechaZorvath = member("MechaZorvath");
  switcher.Marrowmaw = member("Marrowmaw");
  switcher.trisker = member("Trisker");

  // The capture adds TagTeam once, while this line runs; later calls only swap. The button below
  // goes through Ads and never touches the team itself.
  ads.switchCharacter = [&team = bench.AddComponent<TagTeam>()] { team.Swap(); };
  ads.isPlayerDead = [] { return !PlayerController::IsInPlay(); };
  const auto swap = Button(hud.readouts, "Swap", "Swap", Tone::Info, "video")
                        .Width(170)
                        .At(kTopLeft, {Theme::kMargin, -124})
                        .OnClick(ads, &Ads::RewardedAdSwapCharacter);
  swap->shortcut = UiButton::Shortcut::Extra;
  AddKeyCap(swap, "R", "Y").At(kBottom, {0, -16});
}

// Reuses the prize window with its close and action buttons hidden, so the ways out added at the
// bottom take their place.
void AddVictoryPanel(const BattleHud& hud, Referee& referee, float prize) {
  const PrizeWindow window = AddPrizeWindow(hud.windows, "Victory", "Champion", "ui/kit#crown", "");
  window.close.Hidden();
  window.button.Hidden();
  window.panel.Width(600);
  Amount(window.amounts, "gold", NumberText(prize), kTitleText.In(Theme::kGold));
  AddWaysOut(Column(window.body).At(kBottom), hud.manager, "Menu");
  // The prize is copied into the listener, since the parameter is gone by the time of a victory;
  // the currency is held by reference.
  referee.OnVictory.Add([&currency = hud.currency, prize] { currency.AddGold(prize); });
  referee.OnVictory.Add(Showing(window.root));
}

}  // namespace

void BuildArena(GameObject& scene) {
  const DataNode data = DataNode::Load("data/arena.json");
  GameObject& managers = AddBattleManagers(scene, AudioClip(data.Get<std::string>("music")));
  AddEnvironment(scene, data.Get<std::string>("environment"));
  AddRoad(scene, data["chunks"]);

  const BattleHud hud = AddBattleHud(scene);
  Referee& referee = AddReferee(hud, GameOver::GameMode::Story);
  AddTeam(scene, hud, *managers.GetComponent<Ads>());
  AddTitleBanner(hud, "The Gauntlet")->text = "Three rings and a dragon";
  AddVictoryPanel(hud, referee, data.Get<float>("prize"));
  AddArenaRings(scene, hud, referee, data);
}

}  // namespace brumax
