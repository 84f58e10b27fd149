#include "engine/core/game_object.h"
#include "playtest/playtest.h"

namespace brumax {
namespace {

Json Actors() {
  Json actors = Json::array();
  for (const char* tag : {"Player", "Enemy", "Portal", "Goal"}) {
    for (const GameObject* object : GameObject::FindAllWithTag(tag)) {
      const Vec3 position = object->transform.Position();
      actors.push_back(
          {{"name", object->name}, {"tag", tag}, {"x", position.x}, {"y", position.y}});
    }
  }
  return actors;
}

}  // namespace

Json Look() {
  return {{"scene", Scenes::ActiveName()},
          {"timeScale", Time::Scale()},
          {"errors", Log::ErrorCount()},
          {"actors", Actors()}};
}

}  // namespace brumax
