#pragma once
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/recycled_memory.h"

namespace engine {

void ReportHandlerFailure(const char* where, std::exception_ptr error);

// Multicast event. Handlers run in subscription order over the list as it stood when the raise began;
// removing a handler (itself included) during a raise is safe, and no raise allocates.
template <class... Args>
class Event {
 public:
  using Id = unsigned;

  Id Add(std::function<void(Args...)> fn) {
    Push({nextId_, nullptr, nullptr, std::move(fn)});
    return nextId_++;
  }
  // Member handler, removable by the same object and method.
  template <auto Method, class T>
  Id Add(T* obj) {
    Push({nextId_, obj, reinterpret_cast<const void*>(&Thunk<Method, T>),
          [obj](Args... a) { (obj->*Method)(a...); }});
    return nextId_++;
  }
  void Remove(Id id) {
    for (RecycledVector<Entry>* list : {&entries_, &added_})
      for (auto& e : *list)
        if (e.id == id) e.alive = false;
    Compact();
  }
  template <auto Method, class T>
  void Remove(T* obj) {
    // Like a delegate's removal: the last matching subscription goes.
    for (RecycledVector<Entry>* list : {&added_, &entries_})
      for (size_t i = list->size(); i-- > 0;) {
        auto& e = (*list)[i];
        if (e.alive && e.obj == obj && e.key == reinterpret_cast<const void*>(&Thunk<Method, T>)) {
          e.alive = false;
          Compact();
          return;
        }
      }
  }
  void Clear() {
    for (auto& e : entries_) e.alive = false;
    for (auto& e : added_) e.alive = false;
    Compact();
  }
  bool Empty() const { return Count() == 0; }
  size_t Count() const {
    size_t n = 0;
    for (auto& e : entries_) n += e.alive ? 1 : 0;
    for (auto& e : added_) n += e.alive ? 1 : 0;
    return n;
  }

  void Invoke(Args... args) {
    ++depth_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      if (!entries_[i].alive) continue;
      try {
        entries_[i].fn(args...);
      } catch (...) {
        ReportHandlerFailure("event handler", std::current_exception());
      }
    }
    --depth_;
    Compact();
  }

 private:
  struct Entry {
    Id id;
    const void* obj;
    const void* key;
    std::function<void(Args...)> fn;
    bool alive = true;
  };
  template <auto Method, class T>
  static void Thunk() {}

  // While a raise runs, the list is neither shrunk nor grown, so a running handler may add or remove any.
  void Push(Entry e) {
    if (depth_ > 0)
      added_.push_back(std::move(e));
    else
      entries_.push_back(std::move(e));
  }
  void Compact() {
    if (depth_ != 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
    for (auto& e : added_)
      if (e.alive) entries_.push_back(std::move(e));
    added_.clear();
  }

  // Events live on objects that spawn while a match plays: their lists' memory is recycled with them.
  RecycledVector<Entry> entries_;
  RecycledVector<Entry> added_;
  Id nextId_ = 1;
  int depth_ = 0;
};

}  // namespace engine
