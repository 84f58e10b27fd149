// What every blow carries, and what it can land on.
#pragma once

namespace brumax {

class Transform;

// `Special` marks the hits of the player's special attack, which stun bosses.
enum class DamageType { Normal, Special };

struct DamageInfo {
  // A negative amount adds health.
  int damage = 0;
  bool critical = false;
  DamageType damageType = DamageType::Normal;

  bool operator==(const DamageInfo&) const = default;
};

class IHealth {
 public:
  virtual Transform& GetTransform() const = 0;
  virtual void DealDamage(DamageInfo healthModification) = 0;
  virtual void RestoreHeal(int amount) = 0;
  virtual int GetCurrentHealth() const = 0;
  virtual int GetMaxHealth() const = 0;
  virtual float GetNormalisedHealth() const = 0;
  virtual bool IsInvulnerable() const = 0;
  virtual void SetVulnerable(bool status) = 0;

 protected:
  ~IHealth() = default;
};

// A prop that an area attack smashes.
class IBreakable {
 public:
  virtual void Break() = 0;

 protected:
  ~IBreakable() = default;
};

}  // namespace brumax
