// Particle effects, beams and lines. They are pictures only: colliders, damage and sound are the
// caller's. Figures face left, so whatever is aimed points along -x unless it says otherwise.
#pragma once

#include <string_view>

#include "engine/core/template.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"

namespace brumax {

// A child with the effect of that name in assets/data/effects.json. One that loops runs whenever it
// is active; the others wait for `Play`. Those meant for the game's code:
//
//   about a point:   hit_spark, metal_spark, bone_chips, gold, splat, laser_impact, pull, splinters
//   from the ground: step_dust, land_dust, slam, heal, respawn, spawn, explosion, fire_impact,
//                    magma_wave, azure_wave, shadow_wave (run `kGroundWaveLength` along +x)
//   looping:         fire_trail, spit_trail, sparkle, shriek and fire_breath (both along -x)
//
// Those from the ground suit a monster at a scale of 1.
ParticleSystem& AddEffect(GameObject& parent, std::string_view name, Vec2 at = {}, float scale = 1);
// Makes `object` itself that effect.
ParticleSystem& BuildEffect(GameObject& object, std::string_view name);
// For the pool: it plays when it is taken, and goes back by itself.
Template EffectTemplate(std::string_view name);

inline constexpr float kGroundWaveLength = 10, kGroundWaveSeconds = 0.35f;

// The rest show for as long as their object is active.

inline constexpr Color kStormBeam = Color::Hex(0x4aa0ff);
GameObject& AddBeam(GameObject& parent, Vec2 from, float length, float width, Color color);

// Stars that circle a head.
GameObject& AddKnockOutStars(GameObject& parent, Vec2 at, float radius = 1.2f);

// Each of these is on a child of its own, with two local points that the caller moves.
LineRenderer& AddTongueLine(GameObject& parent, Vec2 at = {});
// For a jagged line of many points.
LineRenderer& AddElectricLine(GameObject& parent, Color color = kStormBeam, Vec2 at = {});
// Shows one of `LightningTextures` between its points, which are in the world.
LineRenderer& AddLightningLine(GameObject& parent, float width = 2.4f);
std::vector<const Sprite*> LightningTextures();

// For an object that already shows a rig.
void AddBlobShadow(GameObject& figure, float width);

}  // namespace brumax
