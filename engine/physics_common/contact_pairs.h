#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/recycled_memory.h"
#include "engine/core/ref.h"
#include "engine/physics_common/contact_kind.h"
#include "engine/physics_common/pair_key.h"

namespace engine {

// A world's touching pairs and the contact events each step makes of them. The world says which pairs touch
// (Touch and each pair's `touching`), Build turns the step's state into enter, stay and exit events in key order,
// exits before enters within a pair, and Dispatch hands them out.
//
// A pair keeps its slot from the step it starts until the build after it ends, so an event names its pair by slot
// and reaches the colliders through the pair's handles. Pairs are only made by the library's step, never while
// events are handed out, so slots stay put while handlers run.
template <class Collider, class Snapshot>
class ContactPairs {
 public:
  struct Pair {
    PairKey key;
    Ref<Collider> a, b;  // a has the lower id
    // The library's contact to read a stay from, for a world that keeps one.
    const void* contact = nullptr;
    // Touching contacts between the two, as the world counts them.
    int touching = 0;
    bool reported = false;   // an enter went out (or would have, had anyone listened)
    bool trigger = false;    // as last reported
    bool isTrigger = false;  // a side is a trigger, as the world saw the pair touch
    bool hasData = false;    // the world recorded `data` for this step's event
    // The contact as the step's event reports it.
    Snapshot data{};
  };
  struct Event {
    uint32_t slot;
    ContactKind kind;
    bool trigger;
  };

  // Room for a scene's usual few pairs from the start, so that its first contacts need no growing.
  ContactPairs() {
    for (auto* v : {&sorted_, &merged_, &added_}) v->reserve(kUsual);
    for (auto* v : {&changed_, &free_}) v->reserve(kUsual);
    slots_.reserve(kUsual);
    state_.reserve(kUsual);
    events_.reserve(kUsual);
  }

  // The live pair of two colliders, made fresh when there is none. Touch and Find tell the next build that the
  // pair may have changed.
  Pair& Touch(Collider& x, Collider& y) {
    PairKey key = PairKey::Of(x.GetInstanceID(), y.GetInstanceID());
    uint32_t slot;
    if (!Lookup(key, slot)) {
      if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
      } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        state_.push_back(0);
      }
      slots_[slot].key = key;
      added_.push_back({key, slot});
    }
    if (!(state_[slot] & kLive)) Reset(slot, x, y);
    MarkChanged(slot);
    Pair& p = slots_[slot];
    // Kept short so that looking a pair up stays cheap when many start in one step.
    if (added_.size() >= kAddedLimit) Merge(false);
    return p;
  }

  Pair* Find(const PairKey& key) {
    uint32_t slot;
    if (!Lookup(key, slot) || !(state_[slot] & kLive)) return nullptr;
    MarkChanged(slot);
    return &slots_[slot];
  }

  // A collider left the world: its pairs end without events.
  void Forget(int64_t id) {
    for (const Entry& e : sorted_)
      if (e.key.Has(id)) End(e.slot);
    for (const Entry& e : added_)
      if (e.key.Has(id)) End(e.slot);
  }

  // Makes this step's events. heard(Collider&) says whether a side listens; fill(Pair&, ContactKind) sets `data`
  // for a solid pair's enter or stay. With perStep, `touching` counts this step's touches only and starts again
  // from 0. A pair nobody hears keeps its state but makes no events; when nobody in the world listens (anyHeard
  // false), no collider is read, and when counts carry over only the pairs told of since the last build are.
  template <class Heard, class Fill>
  void Build(Heard&& heard, Fill&& fill, bool perStep, bool anyHeard) {
    events_.clear();
    Merge(true);
    if (!perStep && !anyHeard) {
      for (uint32_t slot : changed_) {
        state_[slot] &= static_cast<uint8_t>(~kChanged);
        if (state_[slot] & kLive) Unheard(slot, slots_[slot].touching > 0);
      }
      changed_.clear();
      return;
    }
    for (uint32_t slot : changed_) state_[slot] &= static_cast<uint8_t>(~kChanged);
    changed_.clear();
    for (size_t i = 0; i < sorted_.size(); ++i) {
      const Entry& e = sorted_[i];
      if (i + kAhead < sorted_.size()) Prefetch(&slots_[sorted_[i + kAhead].slot]);
      if (!(state_[e.slot] & kLive)) continue;
      Pair& p = slots_[e.slot];
      bool now = p.touching > 0;
      if (perStep) p.touching = 0;
      // Live pairs' colliders are alive and in the world: leaving it forgets them.
      if (!anyHeard || (!heard(*p.a.RawUnchecked()) && !heard(*p.b.RawUnchecked()))) {
        Unheard(e.slot, now);
        continue;
      }
      bool trigger = p.isTrigger;
      if (p.reported && now && trigger != p.trigger) {
        events_.push_back({e.slot, ContactKind::Exit, p.trigger});
        p.reported = false;
      }
      if (now) {
        ContactKind kind = p.reported ? ContactKind::Stay : ContactKind::Enter;
        if (!trigger) fill(p, kind);
        events_.push_back({e.slot, kind, trigger});
        p.reported = true;
        p.trigger = trigger;
        p.hasData = false;
      } else {
        if (p.reported) events_.push_back({e.slot, ContactKind::Exit, p.trigger});
        End(e.slot);
      }
    }
  }

  // deliver(a, b, kind, trigger, data) for each event in order; exits and triggers carry no contact data.
  template <class Deliver>
  void Dispatch(Deliver&& deliver) {
    static const Snapshot kNone{};
    for (size_t i = 0; i < events_.size(); ++i) {
      const Event& e = events_[i];
      if (i + kAhead < events_.size()) Prefetch(&slots_[events_[i + kAhead].slot]);
      const Pair& p = slots_[e.slot];
      bool solid = !e.trigger && e.kind != ContactKind::Exit;
      deliver(p.a, p.b, e.kind, e.trigger, solid ? p.data : kNone);
    }
    events_.clear();
  }

 private:
  struct Entry {
    PairKey key;
    uint32_t slot;
  };
  enum : uint8_t { kLive = 1, kChanged = 2 };
  static constexpr size_t kAddedLimit = 32;
  static constexpr size_t kUsual = 256;
  // Pairs are walked in key order but stored as they came: fetched a few ahead.
  static constexpr size_t kAhead = 8;
  static void Prefetch(const Pair* p) {
    __builtin_prefetch(p);
    __builtin_prefetch(reinterpret_cast<const char*>(p) + 64);
  }

  void Reset(uint32_t slot, Collider& x, Collider& y) {
    Pair& p = slots_[slot];
    state_[slot] |= kLive;
    bool xFirst = x.GetInstanceID() < y.GetInstanceID();
    p.a = Ref<Collider>(xFirst ? x : y);
    p.b = Ref<Collider>(xFirst ? y : x);
    p.contact = nullptr;
    p.touching = 0;
    p.reported = p.trigger = p.isTrigger = p.hasData = false;
  }

  // A pair nobody hears: one that touches counts as reported, so that a listener added later hears it stay.
  void Unheard(uint32_t slot, bool now) {
    Pair& p = slots_[slot];
    if (!now) {
      End(slot);
      return;
    }
    p.reported = true;
    p.trigger = p.isTrigger;
    p.hasData = false;
  }

  void End(uint32_t slot) {
    state_[slot] &= static_cast<uint8_t>(~kLive);
    ended_ = true;
  }

  void MarkChanged(uint32_t slot) {
    if (state_[slot] & kChanged) return;
    state_[slot] |= kChanged;
    changed_.push_back(slot);
  }

  bool Lookup(const PairKey& key, uint32_t& slot) const {
    auto it = std::lower_bound(sorted_.begin(), sorted_.end(), key,
                               [](const Entry& e, const PairKey& k) { return e.key < k; });
    if (it != sorted_.end() && it->key == key) {
      slot = it->slot;
      return true;
    }
    for (const Entry& e : added_)
      if (e.key == key) {
        slot = e.slot;
        return true;
      }
    return false;
  }

  // The pairs made since into the sorted index; with dropDead, ended pairs leave it and free their slots.
  void Merge(bool dropDead) {
    if (added_.empty() && !(dropDead && ended_)) return;
    std::sort(added_.begin(), added_.end(), [](const Entry& x, const Entry& y) { return x.key < y.key; });
    merged_.clear();
    // Grown by doubling: the list swaps with the sorted one, and a crowd that gathers slowly would otherwise take
    // a new block at nearly every step.
    if (const size_t need = sorted_.size() + added_.size(); merged_.capacity() < need)
      merged_.reserve(std::max(need, 2 * merged_.capacity()));
    auto keep = [&](const Entry& e) {
      if (!dropDead || (state_[e.slot] & kLive)) {
        merged_.push_back(e);
        return;
      }
      slots_[e.slot].a = nullptr;
      slots_[e.slot].b = nullptr;
      state_[e.slot] = 0;
      free_.push_back(e.slot);
    };
    size_t i = 0, j = 0;
    while (i < sorted_.size() || j < added_.size()) {
      if (j == added_.size() || (i < sorted_.size() && sorted_[i].key < added_[j].key))
        keep(sorted_[i++]);
      else
        keep(added_[j++]);
    }
    added_.clear();
    std::swap(sorted_, merged_);
    if (dropDead) ended_ = false;
  }

  RecycledVector<Pair> slots_;
  RecycledVector<uint8_t> state_;  // per slot: kLive, kChanged
  RecycledVector<uint32_t> changed_;
  RecycledVector<uint32_t> free_;
  RecycledVector<Entry> sorted_;  // every slot in use, by key
  RecycledVector<Entry> added_;   // made since the last merge
  RecycledVector<Entry> merged_;  // reused by the merge
  RecycledVector<Event> events_;
  bool ended_ = false;  // some pair in the index has ended
};

}  // namespace engine
