#pragma once
#include <utility>

#include "engine/core/event.h"

// A value that announces every assignment, also of an equal value.
template <class T>
class ReactProperty {
 public:
  // Nothing listens yet, so the initial value is never announced.
  explicit ReactProperty(T initial = T{}) { SetValue(std::move(initial)); }

  const T& Value() const { return _value; }
  void SetValue(T value) {
    _value = std::move(value);
    ValueChange();
  }
  ReactProperty& operator=(T value) {
    SetValue(std::move(value));
    return *this;
  }
  void ValueChange() {
    if (!OnValueChanged.Empty()) OnValueChanged.Invoke(_value);
  }

  engine::Event<T> OnValueChanged;

 private:
  T _value{};
};
