/*
 * Emits, moves and draws short-lived sprites. Starting a system only sets its flags and clock; the
 * late step then moves the particles it has, emits new ones, and raises the stop event once
 * nothing is left on the object or beneath it. Particles are kept in the object's units when
 * `local` is set and in the world's otherwise, and `Placement` takes either to the world for
 * `Bounds` and `Draw`.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"

namespace brumax {
namespace {

constexpr size_t kMostParticles = 600;
constexpr float kPrewarmStep = 0.1f;
constexpr float kSwayRate = 1.7f;

RandomStream stream;

float Pick(ParticleSettings::Range range) { return stream.Range(range.min, range.max); }

// `t` runs from 0 to 1 over evenly spaced keys, of which there must be at least one. With three
// keys, 0.25 gives place 0.5, halfway between the first two.
template <typename T>
T Sample(const std::vector<T>& keys, float t) {
  const float place = t * float(keys.size() - 1);
  const auto index = size_t(place);
  return index + 1 < keys.size() ? Lerp(keys[index], keys[index + 1], place - float(index))
                                 : keys.back();
}

// Visits the systems on an object and beneath it, without allocating.
template <typename Visit>
void ForEachSystem(const GameObject& object, const Visit& visit) {
  if (!object.IsActiveInHierarchy()) return;
  object.ForEachComponent<ParticleSystem>(visit);
  for (const Transform* child : object.transform.Children())
    ForEachSystem(child->gameObject, visit);
}

}  // namespace

ParticleSystem::ParticleSystem() {
  sortingLayer = SortingLayer::Effects;
  Expose("Play", &ParticleSystem::Play);
  Expose("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Seed(uint64_t seed) { stream = RandomStream(seed); }

void ParticleSystem::Play() {
  ForEachSystem(gameObject, [](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop() {
  ForEachSystem(gameObject, [](ParticleSystem& system) { system.emitting = false; });
}

// Emission waits for the late step, so that an effect can still be placed after it has started.
void ParticleSystem::Start() {
  playing = emitting = burstDue = true;
  // A negative clock is the delay still to run, and `Advance` emits nothing until it reaches 0.
  clock = -settings.delay;
  owed = 0;
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  particles.clear();
  playing = emitting = false;
}

void ParticleSystem::OnLateFrame() {
  if (!playing) return;
  if (settings.prewarm && burstDue && particles.empty()) {
    for (float warmed = 0; warmed < settings.lifetime.max; warmed += kPrewarmStep) {
      Advance(kPrewarmStep);
    }
  }
  Advance(settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta());
  if (IsAnythingLeft()) return;
  // Cleared before the event, so that a listener can call `Play` again without it being undone.
  playing = false;
  OnStopped.Raise();
}

bool ParticleSystem::IsAnythingLeft() const {
  bool left = emitting || !particles.empty();
  if (left) return true;
  ForEachSystem(gameObject, [&](ParticleSystem& s) { left |= s.emitting || !s.particles.empty(); });
  return left;
}

void ParticleSystem::Advance(float seconds) {
  // Particles in flight move first, since `Emit` already puts new ones where they belong at the
  // end of the step.
  Move(seconds);
  if (!emitting) return;
  // Only time past the delay counts: a step of 0.1 from -0.05 emits for 0.05.
  const float before = std::max(clock, 0.f);
  clock += seconds;
  if (clock < 0) return;
  if (std::exchange(burstDue, false)) Emit(settings.burst, 0);
  const float emitted = (settings.loop ? clock : std::min(clock, settings.duration)) - before;
  // The fraction carries over: at a rate of 30, a step of 0.05 owes 1.5, which emits one and
  // leaves 0.5. Particles refused at the limit are not owed again.
  owed += settings.rate * emitted;
  Emit(int(owed), emitted);
  owed -= std::floor(owed);
  // Restarting at 0 keeps an endless clock from growing until small steps are lost in rounding.
  if (settings.loop) clock = 0;
  emitting = settings.loop || clock < settings.duration;
}

void ParticleSystem::Move(float seconds) {
  const float kept = std::exp(-settings.drag * seconds);
  const float middle = settings.local ? 0 : transform.Position().x;
  for (Mote& mote : particles) {
    mote.age += seconds;
    mote.velocity = mote.velocity * kept + settings.acceleration * mote.scale * seconds;
    mote.position += mote.velocity * seconds;
    mote.rotation += mote.spin * seconds;
    if (settings.wrap) {
      // Keeps the offset within half a width of the middle: with a width of 10 around 0, a
      // particle at 6 comes back at -4. The width must not be 0.
      mote.position.x = middle + std::remainder(mote.position.x - middle, settings.area.x);
    }
  }
  std::erase_if(particles, [](const Mote& mote) { return mote.age >= mote.lifetime; });
}

void ParticleSystem::Emit(int count, float overSeconds) {
  if (count <= 0 || settings.sprites.empty()) return;
  const Affine emitter = settings.local ? Affine{} : transform.ToWorld();
  // A negative determinant means a mirrored emitter, whose particles must also turn the other way.
  const float scale = glm::length(emitter.y), side = emitter.Determinant() < 0 ? -1 : 1;
  for (int i = 0; i < count && particles.size() < kMostParticles; ++i) {
    const float angle = Pick(settings.direction) * kDegToRad;
    const Vec2 direction(std::cos(angle), std::sin(angle));
    const Vec2 start = settings.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    Mote mote{.sprite = settings.sprites[stream.Range(0, int(settings.sprites.size()))],
              .position = emitter * (start + direction * Pick(settings.radius)),
              .velocity = emitter.Vector(direction * Pick(settings.speed)),
              // Spread over the frame, so that a fast stream doesn't come in clumps.
              .age = overSeconds * float(i) / float(count),
              .lifetime = Pick(settings.lifetime),
              .size = Pick(settings.size),
              .rotation = Pick(settings.rotation) * side,
              .spin = Pick(settings.spin) * side,
              .phase = Pick({0, 2 * kPi}),
              .scale = {scale * side, scale}};
    mote.position += mote.velocity * mote.age;
    // This also refuses a lifetime of 0, by which `Draw` would divide.
    if (mote.age < mote.lifetime) particles.push_back(mote);
  }
}

Rect ParticleSystem::Bounds() const {
  if (particles.empty()) return {Vec2(-1e9f), Vec2(-1e9f)};
  const float growth = std::ranges::max(settings.sizes) * glm::length(settings.stretch);
  Rect bounds{particles[0].position, particles[0].position};
  for (const Mote& mote : particles) {
    const Vec2 shape = mote.sprite->PixelSize();
    // The longer side times the length of `stretch` is no less than the sprite's diagonal, so this
    // holds at any rotation. Sway is added because `Draw` shifts by it without changing the
    // position.
    const float reach =
        (mote.size * growth * std::max(1.f, shape.y / shape.x) + settings.sway) * mote.scale.y;
    bounds = {glm::min(bounds.min, mote.position - reach),
              glm::max(bounds.max, mote.position + reach)};
  }
  return Placement().Bounds(bounds);
}

void ParticleSystem::Draw(Painter& painter) {
  const Affine placement = Placement();
  const Color tint = MaterialPaint().color;
  for (const Mote& mote : particles) {
    const float life = mote.age / mote.lifetime;
    const float width = mote.size * Sample(settings.sizes, life);
    Vec2 scale = mote.scale * settings.stretch * (width / mote.sprite->Bounds().Size().x);
    float degrees = mote.rotation;
    if (settings.alignToFlight) {
      degrees += std::atan2(mote.velocity.y, mote.velocity.x) * kRadToDeg;
      // The velocity was mirrored with the emitter, so its angle is already right; a negative x
      // would point the sprite backwards.
      scale.x = std::abs(scale.x);
    }
    const Vec2 drift(settings.sway * mote.scale.x * std::sin(mote.phase + mote.age * kSwayRate), 0);
    painter.DrawSprite(*mote.sprite, placement * Affine::Of(mote.position + drift, degrees, scale),
                       {Sample(settings.colors, life) * tint, settings.blend});
  }
}

}  // namespace brumax
