#pragma once
#include <functional>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

// One handler on an event of a scene object. It is removed on request or when the holder goes, and never through an
// owner that has been destroyed meanwhile (the event went with it).
template <class... Args>
class Subscription {
 public:
  Subscription() = default;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Remove(); }

  void Add(engine::Object& owner, engine::Event<Args...>& event, std::function<void(Args...)> handler) {
    Remove();
    owner_ = &owner;
    event_ = &event;
    id_ = event.Add(std::move(handler));
  }
  void Remove() {
    if (event_ && owner_.Get()) event_->Remove(id_);
    event_ = nullptr;
    owner_ = nullptr;
  }
  bool Active() const { return event_ && owner_.Get(); }

 private:
  engine::Ref<engine::Object> owner_;
  engine::Event<Args...>* event_ = nullptr;
  typename engine::Event<Args...>::Id id_ = 0;
};
