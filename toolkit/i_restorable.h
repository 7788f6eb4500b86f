#pragma once

// An object that can return to its initial state.
class IRestorable {
 public:
  virtual ~IRestorable() = default;
  virtual void Restore() = 0;
};
