/*
 * Describes the running game as JSON: its texts, buttons and actors, and the solids around the
 * player. Look takes one survey of the UI and shares it between Texts and Buttons, so that both
 * tell of the same moment, while Actors and Terrain ask the scene and the physics. Positions in
 * the world have y pointing up, but pixels count it down from the top edge, as the touch command
 * does.
 */
#include "battle/actors/health.h"
#include "battle/layers.h"
#include "engine/anim/rig_renderer.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/text/world_text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_text.h"
#include "multiplayer/actors/avatar/mp_player_health.h"
#include "multiplayer/actors/enemies/mp_enemy_base.h"
#include "playtest/playtest.h"

namespace brumax {
namespace {

Json Span(const Rect& area) {
  return {{"left", area.min.x}, {"right", area.max.x}, {"bottom", area.min.y}, {"top", area.max.y}};
}

// x and y are the top left corner: on a screen 720 high, an area from y = 100 to 150 gives y = 570
// and h = 50. Position and size are rounded separately, so y + h can be a pixel off the rounded
// lower edge.
Json PixelsOf(const Rect& area) {
  return {{"x", std::lround(area.min.x)},
          {"y", std::lround(Screen::Height() - area.max.y)},
          {"w", std::lround(area.Size().x)},
          {"h", std::lround(area.Size().y)}};
}

// Where it is drawn: the figure and its feet in the world, and the figure on the screen.
void AddFigure(const GameObject& object, Json& actor) {
  auto* figure = object.GetComponentInChildren<RigRenderer>();
  const Camera* camera = Camera::Main();
  // Without a figure or a main camera the three keys are left out, not set to null.
  if (!figure || !camera) return;
  const Rect drawn = figure->Drawn();
  actor["figure"] = Span(drawn);
  actor["feet"] = Span(figure->DrawnFeet());
  actor["onScreen"] = PixelsOf(camera->ToScreen().Bounds(drawn));
}

Json Actors() {
  Json actors = Json::array();
  for (const char* tag : {"Player", "Enemy", "Portal", "Goal"}) {
    for (const GameObject* object : GameObject::FindAllWithTag(tag)) {
      const Vec3 position = object->transform.Position();
      actors.push_back(
          {{"name", object->name}, {"tag", tag}, {"x", position.x}, {"y", position.y}});
      // The first kind of health found wins, and the order matters only for an object with
      // several. An actor with none, as a portal may be, has no health keys at all.
      if (const auto* health = object->GetComponent<IHealth>()) {
        actors.back()["health"] = health->GetCurrentHealth();
        actors.back()["maxHealth"] = health->GetMaxHealth();
      } else if (const auto* avatar = object->GetComponent<MP_PlayerHealth>()) {
        actors.back()["health"] = avatar->currentHealth;
        actors.back()["maxHealth"] = avatar->maxHealth;
      } else if (const auto* enemy = object->GetComponent<MP_EnemyBase>()) {
        actors.back()["health"] = enemy->healthSystem.currentHealth;
        actors.back()["maxHealth"] = enemy->healthSystem.maxHealth;
      }
      AddFigure(*object, actors.back());
    }
  }
  return actors;
}

Json Texts(const Survey& survey) {
  Json texts = Json::array();
  for (const WorldText* text : GameObject::FindAll<WorldText>()) {
    if (text->IsEnabled() && text->color.a > 0 && !text->text.empty()) texts.push_back(text->text);
  }
  for (const Survey::Node& node : survey.Nodes()) {
    // The cast gives null for a node without a graphic or with one of another type, which drops it
    // from the list.
    const auto* label = dynamic_cast<const UiText*>(node.graphic);
    // The two alphas are multiplied, so an opaque label on a node that has faded to 0 isn't told.
    if (label && node.alpha * label->color.a > 0 && node.VisibleRect() && !label->text.empty()) {
      texts.push_back(label->text);
    }
  }
  return texts;
}

Json Buttons(const Survey& survey) {
  Json buttons = Json::array();
  for (const Survey::Node& node : survey.Nodes()) {
    // Tap needs the same point, so a node that it would call covered or disabled isn't listed
    // here.
    if (!survey.TapPoint(node)) continue;
    Json button = PixelsOf(*node.VisibleRect());
    button["name"] = node.object->name;
    button["caption"] = CaptionOf(*node.object);
    buttons.push_back(button);
  }
  return buttons;
}

}  // namespace

// The first label with any text speaks for the widget, even if others follow. Tap compares with
// this same result, so a caption read from Look can be given back to it unchanged.
std::string CaptionOf(const GameObject& widget) {
  for (const UiText* label : widget.GetComponentsInChildren<UiText>()) {
    if (!label->text.empty()) return label->text;
  }
  return "";
}

Json Terrain() {
  constexpr Vec2 kInSight{110, 40};
  // The monster is the player's own figure: its kind stands for the player's layer, and the
  // player's tag finds it below. Each layer gets a query of its own, which is how a solid's kind
  // is known.
  constexpr std::pair<const char*, int> kKinds[] = {{"monster", layers::kPlayer},
                                                    {"ground", layers::kGround},
                                                    {"wall", layers::kWall},
                                                    {"prop", layers::kBrokenObjects}};
  Json solids = Json::array();
  const GameObject* monster = GameObject::FindWithTag(tags::kPlayer);
  // Without a player there is no centre to search around, so the list is empty, which isn't an
  // error.
  if (!monster) return {{"solids", solids}};
  for (const auto& [kind, layer] : kKinds) {
    // This bounds each kind to 128 colliders. Triggers take up places too, as they are dropped
    // only after the query.
    std::array<Collider*, 128> found;
    const int count = Physics::OverlapBox(monster->transform.Position2D(), kInSight, 0,
                                          LayerMask::Of({layer}), found);
    // Entries past the count were never set, so the loop must not reach them.
    for (const Collider* solid : std::span(found).first(count)) {
      if (solid->isTrigger) continue;
      // Only the upright bounds are told, so a slope looks like a full block.
      const auto [min, max] = solid->Bounds();
      solids.push_back(
          {{"kind", kind}, {"left", min.x}, {"right", max.x}, {"bottom", min.y}, {"top", max.y}});
    }
  }
  return {{"solids", solids}};
}

Json Look() {
  const Survey survey = Ui::TakeSurvey();
  return {{"scene", Scenes::ActiveName()}, {"timeScale", Time::Scale()},
          {"errors", Log::ErrorCount()},   {"texts", Texts(survey)},
          {"buttons", Buttons(survey)},    {"actors", Actors()}};
}

}  // namespace brumax
