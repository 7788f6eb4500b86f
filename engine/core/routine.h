#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/recycled_memory.h"

namespace engine {

// A resumable routine: a C++20 coroutine started on a behaviour. It runs to its first wait in the frame it is
// started, then is resumed by the runtime each frame its wait allows. Routines are member functions or free
// functions taking arguments by value, never lambdas with captures.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) const noexcept {
      auto next = h.promise().continuation;
      return next ? next : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    // Routines started per event (a throw, a pipe passed) reuse their frames' memory.
    static void* operator new(std::size_t size) { return RecycledAllocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { RecycledFree(frame, size); }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(h_); }
  bool Done() const { return !h_ || h_.done(); }
  Handle Raw() const { return h_; }
  std::exception_ptr Error() const { return h_ ? h_.promise().error : nullptr; }

  // Awaiting another routine runs it at once, to its first wait, and resumes the caller when it ends.
  bool await_ready() const noexcept { return Done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
    h_.promise().continuation = caller;
    return h_;
  }
  void await_resume() const {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

 private:
  explicit Routine(Handle h) : h_(h) {}
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// The stoppable handle of a started routine. Copies name the same routine.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(uint64_t id) : id_(id) {}
  uint64_t Id() const { return id_; }
  bool Valid() const { return id_ != 0; }
  bool IsRunning() const;
  bool operator==(const Coroutine&) const = default;

 private:
  uint64_t id_ = 0;
};

enum class WaitKind : uint8_t { Frame, Scaled, Real, EndOfFrame, Fixed, Until };

namespace detail {
using WaitTest = bool (*)(void*);
void SuspendCurrent(std::coroutine_handle<> leaf, WaitKind kind, double seconds, WaitTest test, void* ctx);
}  // namespace detail

// Resumes in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const { detail::SuspendCurrent(h, WaitKind::Frame, 0, nullptr, nullptr); }
  void await_resume() const noexcept {}
};

// Scaled seconds: stops while the time scale is 0; zero or less lasts one frame.
struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    detail::SuspendCurrent(h, seconds > 0 ? WaitKind::Scaled : WaitKind::Frame, seconds, nullptr, nullptr);
  }
  void await_resume() const noexcept {}
};

// Real seconds, whatever the time scale; at least 0.001 s.
struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    detail::SuspendCurrent(h, WaitKind::Real, seconds < 0.001f ? 0.001 : seconds, nullptr, nullptr);
  }
  void await_resume() const noexcept {}
};

// After late update and the end-of-frame work of this frame.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    detail::SuspendCurrent(h, WaitKind::EndOfFrame, 0, nullptr, nullptr);
  }
  void await_resume() const noexcept {}
};

// After the next physics step.
struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const { detail::SuspendCurrent(h, WaitKind::Fixed, 0, nullptr, nullptr); }
  void await_resume() const noexcept {}
};

// Tested at once, then once per frame until it holds. The condition must be trivially destructible (capture
// `this`, pointers or plain values): g++ 12 mishandles the destruction of a co_await temporary that owns anything
// more.
template <class F>
struct WaitUntil {
  static_assert(std::is_trivially_destructible_v<F>, "capture only this, pointers or plain values in a wait condition");
  F predicate;
  explicit WaitUntil(F f) : predicate(std::move(f)) {}
  bool await_ready() { return predicate(); }
  void await_suspend(std::coroutine_handle<> h) { detail::SuspendCurrent(h, WaitKind::Until, 0, &Test, this); }
  void await_resume() const noexcept {}
  static bool Test(void* self) { return static_cast<WaitUntil*>(self)->predicate(); }
};
template <class F>
WaitUntil(F) -> WaitUntil<F>;

template <class F>
struct WaitWhile {
  static_assert(std::is_trivially_destructible_v<F>, "capture only this, pointers or plain values in a wait condition");
  F predicate;
  explicit WaitWhile(F f) : predicate(std::move(f)) {}
  bool await_ready() { return !predicate(); }
  void await_suspend(std::coroutine_handle<> h) { detail::SuspendCurrent(h, WaitKind::Until, 0, &Test, this); }
  void await_resume() const noexcept {}
  static bool Test(void* self) { return !static_cast<WaitWhile*>(self)->predicate(); }
};
template <class F>
WaitWhile(F) -> WaitWhile<F>;

}  // namespace engine
