// How a renderer's surface looks, and named parameters for tweens and effects to drive.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/painter.h"

namespace brumax {

// The two parameters that drawing reads.
inline constexpr std::string_view kMainColor = "_Color";
inline constexpr std::string_view kMainTexture = "_MainTex";

// Named values. One that was never set reads as zero or null, a colour as white.
class PropertyBlock {
 public:
  bool Has(std::string_view name) const { return Find(name); }
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  Vec4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  const Sprite* GetTexture(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetVector(std::string_view name, Vec4 value) { Slot(name).value = value; }
  void SetColor(std::string_view name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
  void SetTexture(std::string_view name, const Sprite* sprite) { Slot(name).texture = sprite; }

 private:
  struct Property {
    std::string name;
    Vec4 value;
    const Sprite* texture = nullptr;
  };

  const Property* Find(std::string_view name) const;
  Property& Slot(std::string_view name);

  std::vector<Property> properties;
};

class Material : public Object, public PropertyBlock {
 public:
  Blend blend = Blend::Normal;
  // In tiles; shows where the texture repeats.
  Vec2 mainTextureOffset;

  Color MainColor() const { return GetColor(kMainColor); }
  void SetMainColor(Color color) { SetColor(kMainColor, color); }
};

}  // namespace brumax
