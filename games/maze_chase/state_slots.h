#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <tuple>
#include <utility>

// Storage for the states of one state machine: two places per state type, so that a new state is built (its
// constructor doing its entry work) while the state it replaces, possibly of the same type, is still current. Places
// are used in turn and the current state's is never rebuilt, so a switch allocates nothing and a state that has just
// been replaced stays alive until its type is built twice more.
template <class Base, class... States>
class StateSlots {
 public:
  template <class T, class... A>
  T& Build(const Base* current, A&&... args) {
    auto& places = std::get<Places<T>>(slots_);
    size_t& last = std::get<Last<T>>(last_).index;
    size_t i = 1 - last;
    if (places[i] && static_cast<const Base*>(&*places[i]) == current) i = last;
    places[i].reset();
    places[i].emplace(std::forward<A>(args)...);
    last = i;
    return *places[i];
  }

 private:
  template <class T>
  using Places = std::array<std::optional<T>, 2>;
  template <class T>
  struct Last {
    size_t index = 1;
  };
  std::tuple<Places<States>...> slots_;
  std::tuple<Last<States>...> last_;
};
