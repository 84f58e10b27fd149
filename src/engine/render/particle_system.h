// Sprites that are emitted, fly and fade. They draw on a random stream of their own, so effects
// never change how a game plays out.
#pragma once

#include "engine/render/renderer.h"

namespace brumax {

struct ParticleSettings {
  // Each particle takes a value between the two.
  struct Range {
    Range(float value = 0) : min(value), max(value) {}
    Range(float low, float high) : min(low), max(high) {}
    float min, max;
  };

  // Each particle takes one of these.
  std::vector<const Sprite*> sprites;
  Blend blend = Blend::Normal;

  // After `delay`: `burst` at once, then `rate` a second for `duration`, or for ever with `loop`.
  float delay = 0;
  int burst = 0;
  float rate = 0, duration = 0;
  bool loop = false;
  // Starts as if it had long been running.
  bool prewarm = false;

  // They start anywhere in a box of this size, and then `radius` along their direction.
  Vec2 area;
  Range radius;
  // Degrees anticlockwise from +x.
  Range direction{0, 360};
  Range speed, lifetime{1};
  Vec2 acceleration;
  // The share of its speed that a particle loses in a second, as a rate of decay.
  float drag = 0;
  // The reach of a slow sideways drift.
  float sway = 0;

  // The width in units; the height follows from the sprite's shape. `stretch` scales the two.
  Range size{1};
  Vec2 stretch{1, 1};
  Range rotation, spin;
  // Turns the sprite's +x along its flight.
  bool alignToFlight = false;
  // Evenly spaced over a particle's life.
  std::vector<float> sizes{1};
  std::vector<Color> colors{Color{}};

  // They move with the object instead of being left behind.
  bool local = false;
  // One that leaves the box's width comes back at its other side: weather that keeps up with a
  // moving camera.
  bool wrap = false;
  bool unscaledTime = false;
};

class ParticleSystem : public Renderer {
 public:
  ParticleSystem();
  // Starts the particles' stream afresh.
  static void Seed(uint64_t seed);

  ParticleSettings settings;
  bool playOnEnable = false;
  // Once for each `Play`, when it and the systems beneath it have no more to emit or show.
  Event<> OnStopped;

  // These act on the systems of its descendants too. Playing again keeps the particles in flight.
  void Play();
  // Ends the emission; particles live out their time.
  void Stop();

  bool IsPlaying() const { return playing; }
  int ParticleCount() const { return int(particles.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  Rect Bounds() const override;
  void Draw(Painter& painter) override;

 private:
  struct Mote {
    const Sprite* sprite;
    Vec2 position, velocity;
    float age, lifetime, size, rotation, spin, phase;
    // Of the emitter when it was emitted; x is negative if that was mirrored.
    Vec2 scale;
  };

  void Start();
  void Advance(float seconds);
  void Move(float seconds);
  void Emit(int count, float overSeconds);
  bool IsAnythingLeft() const;
  Affine Placement() const { return settings.local ? transform.ToWorld() : Affine{}; }

  std::vector<Mote> particles;
  float clock = 0, owed = 0;
  bool playing = false, emitting = false, burstDue = false;
};

}  // namespace brumax
