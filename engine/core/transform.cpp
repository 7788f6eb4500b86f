/*
 * Stores position, rotation and scale relative to the parent and works out world values on demand
 * by walking up the parents. World setters convert their value into the parent's space and store
 * the local result through Write. Changing the parent also keeps the child lists, watcher counts,
 * owning scene and active state in step.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {

Transform::Transform() : Component(*this) { SetEnabledSwitchless(); }

// A loop up the parents rather than a call per level: positions are read for every body every step.
Vector3 Transform::TransformPoint(Vector3 p) const {
  // Each level scales, rotates, then shifts. Without rotation, x = 1 in a child at 3 under a
  // parent at 10 with scale 2 becomes 4, then 18.
  for (const Transform* t = this; t; t = t->parent_)
    p = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, p);
  return p;
}

void Transform::TransformPoints(Vector3* points, int n) const {
  for (const Transform* t = this; t; t = t->parent_)
    for (int i = 0; i < n; ++i)
      points[i] = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, points[i]);
}

// Undoes the levels from the root down, each in reverse order: 18 becomes (18 - 10) / 2 = 4, then
// 4 - 3 = 1. An axis with scale 0 cannot be undone and gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  Vector3 r = parent_ ? parent_->InverseTransformPoint(p) : p;
  Vector3 q = Quaternion::Inverse(localRotation_) * (r - localPosition_);
  auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  return {div(q.x, localScale_.x), div(q.y, localScale_.y), div(q.z, localScale_.z)};
}

Vector3 Transform::TransformVector(Vector3 v) const {
  Vector3 r = localRotation_ * Vector3::Scale(localScale_, v);
  return parent_ ? parent_->TransformVector(r) : r;
}

void Transform::SetPosition(Vector3 p) { Write(localPosition_, parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion q) {
  // Normalizing keeps rounding errors from building up over repeated turns.
  Write(localRotation_, (parent_ ? Quaternion::Inverse(parent_->Rotation()) * q : q).normalized());
}

// Multiplies axis by axis and ignores rotation: a child turned 90 degrees about z under a parent
// scaled (2, 1, 1) still reports (2, 1, 1).
Vector3 Transform::LossyScale() const {
  return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

void Transform::Translate(Vector3 d, Space space) {
  SetPosition(Position() + (space == Space::Self ? TransformDirection(d) : d));
}

void Transform::Rotate(Vector3 euler, Space space) {
  Quaternion q = Quaternion::Euler(euler);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  SetPosition(point + q * (Position() - point));
  SetRotation(q * Rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  Vector3 d = target - Position();
  // A target at the object's own position gives no direction, so the rotation stays.
  if (d.sqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A cycle would make every walk up the parents endless.
  if (parent && (parent == this || parent->IsChildOf(*this))) {
    Rt().log.Error("Cannot make an object a child of itself or of its own children: " + gameObject.name);
    return;
  }
  // Read before relinking, because world values depend on the current parent.
  Vector3 wp = Position();
  Quaternion wr = Rotation();
  Vector3 ws = LossyScale();
  if (parent_) {
    std::erase(parent_->children_, this);
    // Each ancestor's count includes this subtree's, so a subtree with 3 watchers takes 3 from
    // every old ancestor and adds 3 to every new one.
    for (Transform* t = parent_; t; t = t->parent_) t->watchers_ -= watchers_;
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    for (Transform* t = parent_; t; t = t->parent_) t->watchers_ += watchers_;
  }
  Touch();
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vector3 ps = parent_ ? parent_->LossyScale() : Vector3::one();
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    // World scale 6 under a parent scale of 2 becomes local 3. Under a parent scale of 0 the world
    // value is stored as it is.
    Write(localScale_, Vector3{div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
  }
  // The scene owning the parent must own the child too. An object that becomes a root stays in its
  // present scene.
  if (parent_ && &parent_->gameObject.GetScene() != &gameObject.GetScene())
    gameObject.GetScene().MoveSubtree(gameObject, parent_->gameObject.GetScene());
  gameObject.UpdateActiveInHierarchy(parent_ ? parent_->gameObject.ActiveInHierarchy() : true);
}

void Transform::StampSubtree() {
  changedAt_ = changeClock_;
  // Branches without watchers are skipped, so their stamps are not refreshed here.
  for (Transform* c : children_)
    if (c->watchers_ > 0 && c->changedAt_ != changeClock_) c->StampSubtree();
}

// Local values stay as they are, so unlike SetParent with worldPositionStays the world pose may
// change. A dead parent's list and counts are left alone.
void Transform::Unlink() {
  if (parent_ && parent_->IsAlive()) {
    std::erase(parent_->children_, this);
    for (Transform* t = parent_; t; t = t->parent_) t->watchers_ -= watchers_;
  }
  parent_ = nullptr;
  Touch();
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

int Transform::GetSiblingIndex() const {
  // Roots are numbered among the scene's live roots.
  if (!parent_) {
    int i = 0;
    for (GameObject* o : gameObject.GetScene().GetRootGameObjects()) {
      if (o == &gameObject) return i;
      ++i;
    }
    return 0;
  }
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  std::erase(sib, this);
  // The index counts places with this object already removed: moving A to 1 in A, B, C gives B, A,
  // C.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren() {
  // Copied because SetParent removes each child from the list being walked.
  auto copy = children_;
  for (Transform* c : copy) c->SetParent(nullptr, true);
}

// An object counts as its own child here, which also helps SetParent refuse cycles.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

// Each part names a direct child of the last match, and the first child of that name is taken
// without trying later ones. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject.name == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

// Searches depth first, so a match deep under the first child comes before the second child
// itself.
Transform* Transform::FindDeep(std::string_view name) {
  if (gameObject.name == name) return this;
  for (Transform* c : children_)
    if (Transform* t = c->FindDeep(name)) return t;
  return nullptr;
}

}  // namespace engine
