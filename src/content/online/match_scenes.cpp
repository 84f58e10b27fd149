/*
 * Builds the two online battles, one against spawned enemies and one between the players, from
 * their records in data/online.json. Each creates its mode component on a "Match" object and
 * passes it to AddMatch, which adds the field, the camera, the network view, the HUD and the
 * avatars. Each then adds its own scenery and end panel, and co-op also a spawner and an offer to
 * revive. The code here fills the fields of the mode and binds its buttons; the mode's own methods
 * answer them.
 */
#include "content/online/match_scenes.h"

#include "battle/layers.h"
#include "content/hud/game_over_panel.h"
#include "content/online/match_cast.h"
#include "content/online/match_hud.h"
#include "content/scenes/battle_base.h"
#include "content/templates/environments.h"
#include "content/widgets/motion.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "multiplayer/match/mp_camera.h"
#include "multiplayer/match/mp_coop_manager.h"
#include "multiplayer/match/mp_game_manager.h"
#include "multiplayer/match/mp_pvp_manager.h"
#include "multiplayer/net/protocol.h"

namespace brumax {
namespace {

// A fixed number, so that the object with the managers has the same view id on every client that
// builds the scene.
constexpr int kManagerView = 1;

std::vector<Ref<Transform>> AddPlaces(GameObject& scene, const DataNode& xs) {
  std::vector<Ref<Transform>> places;
  // The data gives only x, and y is 0: a list of -5 and 5 makes places at (-5, 0) and (5, 0).
  for (const float x : xs.AsList<float>())
    places.push_back(scene.AddChild("Place", {x, 0}).transform);
  return places;
}

// The first one shows.
std::vector<Ref<Transform>> AddScenery(GameObject& scene, const DataNode& record) {
  std::vector<Ref<Transform>> environments;
  for (const std::string& name : record["environments"].AsList<std::string>()) {
    GameObject& environment = AddEnvironment(scene, name);
    // Has to come before the push_back, since the list is empty only on the first pass. After it,
    // no environment would show.
    environment.SetActive(environments.empty());
    environments.push_back(environment.transform);
  }
  return environments;
}

// All that the two matches share but the scenery. `mode.friendlyAttack` must be set.
MatchHud AddMatch(GameObject& scene, MP_GameMode& mode, const DataNode& record, const char* music) {
  AddBattleManagers(scene);
  // One monster is always seen a little late, and would shove the other from where it no longer is.
  Physics::IgnoreLayerCollision(layers::kPlayer, layers::kPlayer);
  // Half the width serves both ends: 12 would give a field from -12 to 12, and the camera gets the
  // same bounds.
  const float halfWidth = record.Get<float>("halfWidth");
  AddFlatField(scene, -halfWidth, halfWidth);
  AddCameraRig(scene, ViewBounds(-halfWidth, halfWidth)).AddComponent<MP_Camera>();

  mode.gameObject.AddComponent<NetworkView>().sceneViewId = kManagerView;
  auto& manager = mode.gameObject.AddComponent<MP_GameManager>();
  manager.introMusic = AudioClip("music/boss_intro");
  manager.battleMusic = AudioClip(music);
  // The HUD is needed before the avatars, as each avatar's template is given the readouts for its
  // controls.
  const MatchHud hud = AddMatchHud(scene, manager, record);

  const std::vector<DataNode> avatars = DataNode::Load("data/online.json").Items("avatars");
  // The ground wave is described by the first avatar of the file, so the order there matters, and
  // at() throws if there is none. The flag is passed by value, so setting it on the mode later
  // would not reach this template.
  const Template groundWave = GroundWaveTemplate(avatars.at(0), mode.friendlyAttack);
  mode.networkTemplates.push_back(SpecialEffectSpawn(groundWave));
  // Templates and portraits are added in step, so an index means the same avatar in both lists.
  for (const DataNode& avatar : avatars) {
    mode.playerPrefabs.push_back(AvatarTemplate(avatar, hud.readouts, groundWave));
    mode.playerImages.push_back(Sprites::Get("portraits/" + avatar.Get<std::string>("figure")));
  }
  mode.spawnpoints = AddPlaces(scene, record["starts"]);
  mode.maxStamina = record.Get<float>("stamina");
  return hud;
}

// Returns the room for the result, above the buttons.
Widget<> AddEndPanel(const MatchHud& hud, MP_GameMode& mode, std::string title) {
  const ModalWindow window = Modal(hud.windows, "GameOver", std::move(title), {760, 450});
  // Without its close button, the window leaves only the choices below: play again, leave, or end
  // the match for both.
  window.close.Hidden();
  mode.gameoverUI = window.root;
  const auto again = Box(window.body, "Again").Height(Theme::kTouch).At(kBottom, {0, 84});
  mode.restartButton = Button(again, "Restart", "Play Again", Tone::Confirm, "restart")
                           .Fill()
                           .OnClick(mode, &MP_GameMode::OnClickRestart);
  // Fills the same box as the restart button, so that one can stand in for the other. The mode is
  // given both.
  mode.waitingText = Label(again, "Waiting for the host...", kBodyText.In(Theme::kSoftText));
  const auto waysOut = Row(window.body).FillWidth().At(kBottom);
  Button(waysOut, "Quit", "Leave", Tone::Secondary, "home")
      .Fill()
      .OnClick(mode, &MP_GameMode::QuitGame);
  Button(waysOut, "QuitAll", "End for Both", Tone::Danger, "close")
      .Fill()
      .OnClick(mode, &MP_GameMode::QuitGameForAll);
  return Box(window.body, "Result").Height(180).At(kTop);
}

void AddKillCounters(const MatchHud& hud, MP_COOPManager& coop) {
  const auto running = Row(hud.readouts, 28).Height(32).At(kTop, {0, -96});
  coop.minionkillCounterDisplay = Label(running, "Minion kills: 0", kHeadingText.Sized(28));
  coop.bossKillCounterDisplay =
      Label(running, "Boss kills: 0", kHeadingText.Sized(28).In(Theme::kGold));

  // The call also gives the co-op mode its game over window, restart button and waiting text, so
  // it must be made once even though only the result box is used here.
  const auto totals = Row(AddEndPanel(hud, coop, "Game Over"), 12).Fill();
  coop.totalMinionKillsDisplay = ResultTile(totals, "skull", "Minions", Theme::kText);
  coop.totalBossKillsDisplay = ResultTile(totals, "crown", "Bosses", Theme::kText);
  coop.totalKillsDisplay = ResultTile(totals, "trophy", "Total", Theme::kGold);
}

// Low on the screen and without a cover, so that the partner can be watched.
void AddReviveOffer(const MatchHud& hud, MP_COOPManager& coop) {
  const auto page = Page(hud.windows, "ReviveOffer").Hidden();
  const auto panel = Panel(page).Size(640, 124).At(kCenter, {0, 110});
  panel.With<Entrance>();
  const auto row = Row(panel, 28).At(kCenter);
  Icon(row, "skull", 60);
  Label(row, "You have fallen", kHeadingText.Sized(42));
  // The mode gets the whole page and not just the panel, since it is the page that was hidden.
  coop.reviveUI = page;
  coop.reviveButton = Button(row, "Revive", "Revive", Tone::Confirm, "heart")
                          .Width(220)
                          .OnClick(coop, &MP_COOPManager::OnClickRevive);
}

void AddSpawner(GameObject& scene, MP_COOPManager& coop, const MatchHud& hud,
                const DataNode& file) {
  // The function takes the whole file because the minions and bosses stand at its top level,
  // outside the "coop" record.
  const DataNode record = file["coop"];
  auto& spawner = coop.gameObject.AddComponent<MP_EnemySpawner>();
  spawner.spawnPoints = AddPlaces(scene, record["enemyStarts"]);
  spawner.minionSpawnDelay = record.Get<float>("minionSeconds");
  spawner.bossSpawnDelay = record.Get<float>("bossSeconds");
  // Minions go in first and bosses after them in the same list: with three minions and two bosses,
  // the bosses are at 3 and 4.
  for (const DataNode& entry : file.Items("minions"))
    spawner.enemyPrefab.push_back(MinionPrefab(entry));
  for (const DataNode& entry : file.Items("bosses")) {
    spawner.enemyPrefab.push_back(BossPrefab(entry, hud.readouts));
  }
  // Runs once the list is complete, so that every enemy is registered as a network template. The
  // spawner's limit is read here, so it has to be settled by now.
  for (const EnemyPrefab& enemy : spawner.enemyPrefab) {
    coop.networkTemplates.push_back(EnemySpawn(enemy.recipe, spawner.maxEnemyInScene));
  }

  // Splits a pair into a number of kills and the growth that goes with it: a record of (10, 5)
  // sets the threshold to 10 and the growth per threshold to 5. The fields are taken by reference,
  // so one reader serves all four pairs.
  const auto scale = [&](const char* key, float& threshold, float& perThreshold) {
    const Vec2 growth = record.Get<Vec2>(key);
    // Caught while the scene is built, where the key at fault can be named, and not in the middle
    // of a match.
    if (growth.x <= 0) record[key].Fail("the number of kills must be above 0");
    threshold = growth.x;
    perThreshold = growth.y;
  };
  scale("minionHealth", coop.minionHealthIncreaseThreashold,
        coop.minionHealthIncreasePerThreashold);
  scale("minionDamage", coop.minionDamageIncreaseThreashold,
        coop.minionDamageIncreasePerThreashold);
  scale("bossHealth", coop.bossHealthIncreaseThreashold, coop.bossHealthIncreasePerThreashold);
  scale("bossDamage", coop.bossDamagencreaseThreashold, coop.bossDamageIncreasePerThreashold);
}

}  // namespace

void BuildCoop(GameObject& scene) {
  const DataNode file = DataNode::Load("data/online.json");
  auto& coop = scene.AddChild("Match").AddComponent<MP_COOPManager>();
  const MatchHud hud = AddMatch(scene, coop, file["coop"], "music/battle_1");
  // The mode keeps the list of environments, of which only the first is active at this point.
  coop.environments = AddScenery(scene, file["coop"]);
  AddSpawner(scene, coop, hud, file);
  AddReviveOffer(hud, coop);
  AddKillCounters(hud, coop);
}

void BuildDuel(GameObject& scene) {
  const DataNode record = DataNode::Load("data/online.json")["duel"];
  auto& duel = scene.AddChild("Match").AddComponent<MP_PVPManager>();
  // Must come before AddMatch, which builds the ground wave with this flag.
  duel.friendlyAttack = true;
  const MatchHud hud = AddMatch(scene, duel, record, "music/battle_2");
  // The list is not kept, so the duel gets no environments to switch between and starts in the
  // first one.
  AddScenery(scene, record);

  const auto result = AddEndPanel(hud, duel, "Duel");
  Well(result);
  Icon(result, "swords", 96).At(kLeft, {60, 0});
  Icon(result, "swords", 96).At(kRight, {-60, 0});
  duel.winnerDisplay = Label(result, "", kTitleText.Sized(110).In(Theme::kGold));
}

}  // namespace brumax
