/*
 * Puts together the survival mode: a walled field with spawn points, waves tuned from data, bosses
 * with their cutscenes, power-up cards and a portal. SurvivalGameMode is the centre, and
 * BuildSurvival fills its references one after another. Several steps lean on earlier ones: the
 * signpost needs the teleporter, the bosses need the dialog, and the pools need the tuned mode.
 */
#include "content/scenes/survival_scene.h"

#include "battle/hud/survival_mode_ui.h"
#include "battle/modes/survival/power_up_manager.h"
#include "battle/modes/survival/power_up_offer.h"
#include "battle/modes/survival/survival_game_mode.h"
#include "battle/modes/survival/survival_level_saver.h"
#include "content/hud/boss_dialog.h"
#include "content/hud/game_over_panel.h"
#include "content/hud/power_up_cards.h"
#include "content/hud/screen_effects.h"
#include "content/hud/signpost.h"
#include "content/scenes/battle_base.h"
#include "content/templates/cast/bosses.h"
#include "content/templates/cast/grunts.h"
#include "content/templates/loot.h"
#include "content/templates/props.h"
#include "engine/audio/audio.h"
#include "engine/core/data_node.h"
#include "profile/menus/screen_fade_transitor.h"
#include "profile/services/ads.h"
#include "toolkit/pool/pool_stocker.h"

namespace brumax {
namespace {

// Grunts appear this far inside the walls.
constexpr float kGruntInset = 1.5f;
constexpr int kStockedPerEntry = 3;
constexpr Rect kPortalMouth{{-0.5f, 0}, {4, 30}};

// Walls, camera and spawn points all derive from the same two ends, so they stay in step when the
// data changes. Grunts get one point near each wall: in a field from -30 to 30 these are 28.5 and
// -28.5.
void BuildField(GameObject& scene, const DataNode& field) {
  const float left = field.Get<float>("left"), right = field.Get<float>("right");
  AddFlatField(scene, left, right);
  AddBattleCamera(scene, ViewBounds(left, right));
  AddSpawnPoints(scene, {{SpawnType::MainCharacter, {field.Get<float>("monster"), 0}},
                         {SpawnType::Boss, {field.Get<float>("boss"), 0}},
                         {SpawnType::Enemy, {right - kGruntInset, 0}},
                         {SpawnType::Enemy, {left + kGruntInset, 0}},
                         {SpawnType::Portal, {field.Get<float>("portal"), 0}}});
}

Teleporter& AddTeleporter(GameObject& scene, float x) {
  GameObject& portal = scene.AddChild("Portal", {x, 0});
  portal.tag = tags::kPortal;
  // The portal starts switched off, before its parts are added, so it can't be entered while the
  // scene is being built.
  portal.SetActive(false);
  AddPortal(portal);
  auto& mouth = portal.AddComponent<BoxCollider>();
  // A trigger, so that the monster can walk into the mouth instead of bumping against it; the
  // layer mask below narrows it to the player.
  mouth.isTrigger = true;
  mouth.SetBox(kPortalMouth);
  auto& teleporter = portal.AddComponent<Teleporter>();
  teleporter.detectLayer = LayerMask::Of({layers::kPlayer});
  teleporter.OnTriggered.Add([sound = AudioClip("sound/portal")] { Audio::Play(sound); });
  return teleporter;
}

void TuneWaves(SurvivalGameMode& mode, const DataNode& data) {
  // Reads one "start" and "added" pair into two fields of the mode through references. In the
  // calls below the starting value must come before the growth, as both are plain ints and a
  // mix-up would compile.
  const auto growth = [&data](const char* name, int& start, int& added) {
    start = data[name].Get<int>("start");
    added = data[name].Get<int>("added");
  };
  growth("gruntCount", mode.startingNoOfEnemies, mode.noOfEnemiesAdded);
  growth("gruntHealth", mode.startingEnemyHealth, mode.enemyHealthAdded);
  growth("gruntDamage", mode.startingEnemyDamage, mode.enemyDamageAdded);
  growth("bossHealth", mode.startingBossHealth, mode.bossHealthAdded);
  growth("bossDamage", mode.startingBossDamage, mode.bossDamageAdded);
  mode.maxNoOfEnemies = data["gruntCount"].Get<int>("max");
  mode.bossBattleIndex = data.Get<int>("bossEvery");
  mode.startingModeDelay = data.Get<float>("startingModeDelay");
  mode.startingWaveDelay = data.Get<float>("startingWaveDelay");
  mode.enemySpawnInterval = data.Get<float>("enemySpawnInterval");
  mode.noOfHealthKit = data["healthKits"].Get<int>("count");
  mode.distanceBtwHealthKit = data["healthKits"].Get<int>("firstDistance");
  mode.musicClip = AudioClip(data.Get<std::string>("music"));

  // One template per listed id, in the order of the data; StockPools later copies this list.
  for (const std::string& id : data["grunts"].AsList<std::string>()) {
    mode.enemiesPrefab.push_back(GruntTemplate(id));
  }
  mode.healthKitPrefab = BreakableTemplate("health_kit");
  mode.enemylootPrefab = LootTemplate("coin");
  mode.bosslootPrefab = LootTemplate("boss_loot");
}

// Must run after TuneWaves, whose templates and maximum it reads. With 2 kinds of grunt and a
// maximum of 10 it lists 2 x 3 grunts and 10 coins, 16 entries in all.
void StockPools(GameObject& managers, const SurvivalGameMode& mode) {
  auto& stock = managers.AddComponent<PoolStocker>().stock;
  for (int i = 0; i < kStockedPerEntry; ++i) {
    // Adds a whole round of the kinds each time, so they alternate: A, B, A, B, A, B.
    stock.insert(stock.end(), mode.enemiesPrefab.begin(), mode.enemiesPrefab.end());
  }
  // One coin for each grunt of the largest wave.
  stock.insert(stock.end(), mode.maxNoOfEnemies, mode.enemylootPrefab);
}

// Critical chance and special attack gain each have a cap beside their step, while damage has a
// step alone. The offer is returned so that AddBosses can tie it to each boss's death.
PowerUpOffer& AddPowerUps(GameObject& scene, const BattleHud& hud, const DataNode& data) {
  PowerUpManager& cards = AddPowerUpCards(hud);
  cards.displayedPowerUp = data.Get<int>("shown");
  cards.damageUpgrade = data.Get<float>("damage");
  cards.criticalChanceUpgrade = data["criticalChance"].Get<float>("added");
  cards.MaxCriticalChance = data["criticalChance"].Get<float>("max");
  cards.specialAttackIncPerAttackUpgrade = data["specialPerHit"].Get<float>("added");
  cards.MaxSpecialAttackIncPerAttack = data["specialPerHit"].Get<float>("max");
  auto& offer = scene.AddChild("Power-ups").AddComponent<PowerUpOffer>();
  offer.cards = cards.gameObject;
  return offer;
}

void AddBosses(GameObject& scene, SurvivalGameMode& mode, PowerUpOffer& offer,
               const DataNode& names) {
  GameObject& holder = scene.AddChild("Bosses");
  for (const DataNode& name : names.Items()) {
    const BossType type = ReadBossType(name);
    // A pointer to the dialog's own slot for this boss, or null if it has none. The dialog must
    // therefore be set on the mode before this function is called.
    Ref<Timeline>* cutscene = mode.dialog->CutsceneOf(type);
    // Nothing below tests the slot again, so this relies on Fail not returning. It stops a boss
    // that is listed in the data but has no place in the dialog.
    if (!cutscene) name.Fail("this boss doesn't leave its lair");
    // Bosses are all made up front at the holder's origin and wait for their cue.
    const PlacedBoss placed = AddBoss(holder, type, {}, BossEntrance::OnCue);
    *cutscene = placed.cutscene;
    // All bosses report to the one offer, so any boss killed brings it up.
    placed.boss.OnEnemyKilled.Add(&offer, &PowerUpOffer::OnBossKilled);
    mode.bosses.emplace_back(placed.boss);
  }
}

}  // namespace

void BuildSurvival(GameObject& scene) {
  const DataNode data = DataNode::Load("data/survival.json"), field = data["field"];
  // No music is passed here, as TuneWaves gives the clip to the mode instead.
  GameObject& managers = AddBattleManagers(scene);
  BuildField(scene, field);

  const BattleHud hud = AddBattleHud(scene);
  AddWaveDisplay(hud);
  AddTicketDisplay(hud);
  AddLevelDisplay(hud);

  auto& mode = scene.AddChild("Survival Mode").AddComponent<SurvivalGameMode>();
  TuneWaves(mode, data);
  mode.survivalModeUI = hud.bars;
  mode.introCutscene = AddIntroCutscene(scene);
  mode.environmentSwitcher = AddEnvironments(scene);
  mode.screenFadeTransitor = AddScreenFade(scene);
  // Health kits are measured from the place where the monster starts.
  mode.healthKitSpawnPoint = scene.AddChild("Kits", {field.Get<float>("monster"), 0}).transform;
  mode.teleporter = AddTeleporter(scene, field.Get<float>("portal"));
  AddSignpost(hud, mode.teleporter->gameObject, "Portal");
  mode.dialog = AddBossDialog(hud.windows);
  // The power-ups are built as an argument, so the offer exists before the first boss is tied to
  // it.
  AddBosses(scene, mode, AddPowerUps(scene, hud, data["powerUps"]), data["bosses"]);

  mode.gameOverUI = AddGameOverPanel(hud, GameOver::GameMode::Survival);
  // Lets Ads bring the player back through the mode. The mode is held by reference and lives in
  // this same scene.
  managers.GetComponent<Ads>()->respawnPlayer = [&mode] { mode.RespawnPlayer(); };
  managers.AddComponent<SurvivalLevelSaver>();
  StockPools(managers, mode);
}

}  // namespace brumax
