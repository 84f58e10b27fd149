// Draws a figure with its root at the object's position, as the `Animator` on this object or above
// it poses it. Its bones are not scene objects, and it is posed only when drawn or asked.
// Beneath a widget it is drawn with the interface; scale it there by the pixels wanted for a unit.
#pragma once

#include "engine/anim/animator.h"
#include "engine/anim/rig_drawing.h"
#include "engine/render/renderer.h"

namespace brumax {

class RigRenderer : public Renderer, public Animated {
 public:
  // `skin` is a recoloured copy of the rig's drawing, such as "figures/bramok_boss".
  explicit RigRenderer(std::string_view rigName, std::string_view skin = {})
      : RigRenderer(Rig::Get(rigName), skin) {}
  explicit RigRenderer(const Rig& rig, std::string_view skin = {});

  const Rig& rig;
  Color color;

  // Lights the whole figure up, fading over `seconds` of scaled time.
  void Flash(float seconds = 0.15f, Color light = {});
  // The bone of that name, with all that hangs from it, is shown only while the object is active.
  void ShowPartWith(std::string_view bone, GameObject& object);

  const std::vector<Rig::Placed>& Posed();
  // Where its feet are drawn in the base pose, in units from the root: what it stands on.
  const Rect& Footing() const { return footing; }
  // Around the figure, or its feet alone, as posed now and placed in the world.
  Rect Drawn() { return transform.ToWorld().Bounds(drawing.Bounds(Posed())); }
  Rect DrawnFeet() { return transform.ToWorld().Bounds(drawing.FeetBounds(Posed())); }
  Animator* GetAnimator() const { return animator; }

  const ClipSet& Clips() const override { return rig.clips; }
  void Follow(Animator& driver) override { animator = driver; }
  Rect Bounds() const override { return transform.ToWorld().Bounds(reach); }
  void Draw(Painter& painter) override;

 private:
  RigDrawing drawing;
  Rect reach, footing;
  Ref<Animator> animator;
  std::vector<Rig::Placed> placed;
  std::optional<std::pair<double, unsigned>> posedAt;
  // For each bone, once any has an object.
  std::vector<Ref<GameObject>> switches;
  Color flashLight;
  double flashEnd = 0;
  float flashSeconds = 1;
};

}  // namespace brumax
