#pragma once

// A part of a track chunk that the chunk wires once and resets each time it is placed on the track.
class IReusable {
 public:
  virtual ~IReusable() = default;
  // Reset for a new appearance of the chunk.
  virtual void Reuse() = 0;
  // One-time wiring.
  virtual void Init() = 0;
};
