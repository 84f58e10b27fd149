// What playtest's `look` answers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brumax {

struct Sight {
  struct Widget {
    std::string name, caption;
    float x = 0, y = 0, w = 0, h = 0;

    float CenterX() const { return x + w / 2; }
    float CenterY() const { return y + h / 2; }
  };
  // In units of the world.
  struct Area {
    float left = 0, right = 0, bottom = 0, top = 0;
  };
  struct Actor {
    std::string name, tag;
    float x = 0, y = 0;
    // -1 for one that has no health.
    float health = -1, maxHealth = -1;
    // Where a figure is drawn as posed now; `onScreen` in pixels, as a widget is.
    Area figure, feet;
    Widget onScreen;
  };

  static Sight Parse(const std::string& answer);

  // Whether a visible text contains `part`.
  bool Shows(std::string_view part) const;
  // Null if no tap would reach a widget of that name or caption.
  const Widget* Button(std::string_view name) const;
  const Actor* Tagged(std::string_view tag) const;
  const Actor* Player() const { return Tagged("Player"); }
  // The living enemy nearest to the player.
  const Actor* NearestEnemy() const;
  // For failure messages.
  std::string Describe() const;

  std::string scene;
  float timeScale = 1;
  int errors = 0;
  std::vector<std::string> texts;
  std::vector<Widget> buttons;
  std::vector<Actor> actors;
};

}  // namespace brumax
