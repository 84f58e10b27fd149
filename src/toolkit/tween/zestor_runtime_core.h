// A tween that knows the type of its value: float, Vec3, Vec4, Color, Quat or std::string.
#pragma once

#include "toolkit/tween/zestor_core.h"
#include "toolkit/tween/zestor_runtime.h"

namespace brumax::Tamsel::Zestor {

template <typename T>
class ZestorRuntimeCore;
template <typename T>
using TweenOf = std::shared_ptr<ZestorRuntimeCore<T>>;

// Its runs share it, so it must be made with `std::make_shared`.
template <typename T>
class ZestorRuntimeCore final : public ZestorRuntime {
 public:
  ZestorRuntimeCore(Object* target, ZestorGetter<T> getter, ZestorSetter<T> setter,
                    T destinationValue, float duration)
      : ZestorRuntime(target, duration),
        _startValue(getter()),
        _destinationValue(std::move(destinationValue)),
        _getter(std::move(getter)),
        _setter(std::move(setter)) {}

  const T& StartValue() const { return _startValue; }
  const T& DestinationValue() const { return _destinationValue; }
  const ZestorSetter<T>& Setter() const { return _setter; }

  Tween Start(const ZestorEventHandler& preStart = {}) override;
  Tween StartFromOrigin() override;
  // Heads there from the property's present value, replacing a live run.
  Tween StartWithNewDestination(T NewdestinationValue, const ZestorEventHandler& preStart = {});
  // A live run keeps the destination it began with.
  TweenOf<T> ChangeDestination(T newEndValue);
  // Writes the destination (or the start value) and stops, without the completion callback.
  TweenOf<T> Complete(bool end = true);

 private:
  TweenOf<T> Self() { return std::static_pointer_cast<ZestorRuntimeCore>(shared_from_this()); }

  T _startValue, _destinationValue;
  ZestorGetter<T> _getter;
  ZestorSetter<T> _setter;
};

template <typename T>
Tween ZestorRuntimeCore<T>::Start(const ZestorEventHandler& preStart) {
  if (!IsLive()) return StartWithNewDestination(_destinationValue, preStart);
  Resume();
  return Self();
}

template <typename T>
Tween ZestorRuntimeCore<T>::StartFromOrigin() {
  const Tween self = Self();
  BeginRun(ZestorCore::Do<T>(_startValue, _setter, _destinationValue, {self, &_runtimeParam},
                             {self, &_zestorRuntimeController}));
  return self;
}

template <typename T>
Tween ZestorRuntimeCore<T>::StartWithNewDestination(T NewdestinationValue,
                                                    const ZestorEventHandler& preStart) {
  const Tween self = ChangeDestination(std::move(NewdestinationValue));
  Stop();
  if (preStart) preStart();
  _startValue = _getter();
  return StartFromOrigin();
}

template <typename T>
TweenOf<T> ZestorRuntimeCore<T>::ChangeDestination(T newEndValue) {
  _destinationValue = std::move(newEndValue);
  return Self();
}

template <typename T>
TweenOf<T> ZestorRuntimeCore<T>::Complete(bool end) {
  const TweenOf<T> self = Self();
  _setter(end ? _destinationValue : _startValue);
  Stop();
  return self;
}

extern template class ZestorRuntimeCore<float>;
extern template class ZestorRuntimeCore<Vec3>;
extern template class ZestorRuntimeCore<Vec4>;
extern template class ZestorRuntimeCore<Color>;
extern template class ZestorRuntimeCore<Quat>;
extern template class ZestorRuntimeCore<std::string>;

}  // namespace brumax::Tamsel::Zestor
