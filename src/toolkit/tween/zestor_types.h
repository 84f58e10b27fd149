// The small types that the tween library is put together from.
#pragma once

#include <functional>

namespace brumax::Tamsel::Zestor {

using ZestorEventHandler = std::function<void()>;
template <typename T>
using ZestorGetter = std::function<T()>;
// Calling an empty `std::function` throws, so `ZestorCore::Shake` puts a setter that does nothing
// in place of an empty one.
template <typename T>
using ZestorSetter = std::function<void(T newValue)>;

enum class LoopType { Restart, Yoyo, Incremental };
enum class TimeMode { Unscaled, Scaled };
enum class TextAnimationMode { ClearOldText, AppendNewText, ReplaceText };
enum class ShakeRandomnessMode { Full, Harmonic };

// Kept apart from `ZestorRuntimeBase`, so that a step without a length needn't invent one;
// `ZestorSequencer::Duration` asks each step for it with a `dynamic_cast`.
class IHasDuration {
 public:
  virtual ~IHasDuration() = default;
  virtual float Duration() const = 0;
};

class IZestor {
 public:
  virtual ~IZestor() = default;
  virtual bool IsDone() const = 0;
  virtual void Execute() = 0;
};

// A step of a sequence: a tween, a delay or a callback.
class ZestorRuntimeBase {
 public:
  // Being virtual, it also makes the steps polymorphic, which the sequencer's `dynamic_cast` needs
  // to tell a tween, a delay and a callback apart.
  virtual ~ZestorRuntimeBase() = default;
};

class ZestorDelay : public ZestorRuntimeBase, public IHasDuration {
 public:
  explicit ZestorDelay(float delay) : _delay(delay) {}
  float Duration() const override { return _delay; }

 private:
  float _delay;
};

class ZestorCallBack : public ZestorRuntimeBase {
 public:
  explicit ZestorCallBack(ZestorEventHandler callBack = {}) : _callBack(std::move(callBack)) {}
  void Invoke() const {
    // An empty callback is a step that does nothing.
    if (_callBack) _callBack();
  }

 private:
  ZestorEventHandler _callBack;
};

}  // namespace brumax::Tamsel::Zestor

namespace brumax {
using namespace Tamsel::Zestor;
}
