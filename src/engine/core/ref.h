// References that read as null once their object is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace brumax {

// Tells whether one particular object still exists. Copies freely and owns nothing.
class Lifetime {
 public:
  bool IsAlive() const { return slot && *slot == generation; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Object;
  uint32_t* slot = nullptr;
  uint32_t generation = 0;
};

// Base of everything that a `Ref` can point at or that can own an event listener.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Lifetime GetLifetime() const { return lifetime; }

 protected:
  // Nulls every reference ahead of the destructors, so nobody meets a half-destroyed object.
  void Expire();

 private:
  Lifetime lifetime;
};

[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

// Converts to and from `T*`. T is an `Object`, or an interface that an `Object` implements.
// Using a null reference throws; the frame loop logs that as an error and goes on.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : Ref(&object) {}
  Ref(T* object) : pointer(object) {
    if (object) lifetime = dynamic_cast<const Object&>(*object).GetLifetime();
  }
  template <typename U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(other.Get()) {}

  T* Get() const { return lifetime.IsAlive() ? pointer : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const {
    if (!lifetime.IsAlive()) ThrowNullRef(typeid(T*));
    return pointer;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* pointer = nullptr;
  Lifetime lifetime;
};

}  // namespace brumax
