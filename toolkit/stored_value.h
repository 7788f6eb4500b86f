/*
 * Holds a value and raises an event when a different one is set; assignment goes through SetValue
 * too, while construction raises nothing.
 */
#pragma once
#include <utility>

#include "engine/core/event.h"

// A value that announces only real changes.
template <class T>
class StoredValue {
 public:
  StoredValue() : value{} {}
  explicit StoredValue(T initial) : value(std::move(initial)) {}

  const T& Value() const { return value; }
  void SetValue(T next) {
    if (value == next) return;
    // Stored before the event, so a listener reading Value() sees the new value.
    value = std::move(next);
    OnValueChanged.Invoke(value);
  }
  StoredValue& operator=(T next) {
    SetValue(std::move(next));
    return *this;
  }

  engine::Event<T> OnValueChanged;

 private:
  T value;
};
