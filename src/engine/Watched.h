#pragma once

#include <memory>

namespace engine {

template <class T>
class Watcher;

/// An object whose end others can notice, through a `Watcher`.
class Watched {
 public:
  Watched() = default;
  Watched(const Watched&) = delete;
  Watched& operator=(const Watched&) = delete;
  virtual ~Watched() = default;

 private:
  template <class T>
  friend class Watcher;

  std::shared_ptr<char> _pulse = std::make_shared<char>();
};

/// A pointer that does not own its object and turns null when the object is destroyed.
template <class T>
class Watcher {
 public:
  Watcher() = default;
  explicit Watcher(T& object) : _object(&object), _pulse(static_cast<const Watched&>(object)._pulse) {}

  T* get() const { return _pulse.expired() ? nullptr : _object; }

 private:
  T* _object = nullptr;
  std::weak_ptr<char> _pulse;
};

}  // namespace engine
