#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/path/bezier_path.h"
#include "games/dino_runner/dino_trigger.h"
#include "games/dino_runner/i_reusable.h"

// One prebuilt piece of track: its lanes, the things on it (under its content) and two triggers, one asking for the
// next chunk and one retiring this one once passed. Each trigger speaks once per appearance.
class DINO_Chunk : public engine::MonoBehaviour, public IReusable {
 public:
  // The lanes, in lane-index order.
  std::vector<engine::Ref<engine::BezierPath>> pathes;
  bool isDisableOnInit = false;
  bool isActiveInScene = true;
  engine::Ref<engine::Transform> nextSpawnPoint;
  engine::Ref<DINO_Trigger> DespawnTrigger;
  engine::Ref<DINO_Trigger> SpawnNewChunkTrigger;
  // The mean length of the lanes, worked out when the chunk is made.
  float length = 0;
  engine::Ref<engine::Transform> content;
  int SettingID = -1;

  engine::Event<DINO_Chunk*> OnDespawn;
  engine::Event<> OnSpawnNewDespawn;

  int LaneCount() const { return static_cast<int>(pathes.size()); }
  float Length() const { return length; }
  engine::Transform* NextChunkSpawnPoint() const { return nextSpawnPoint.Get(); }
  engine::Transform* Content() const { return content.Get(); }
  // Lane i, or null outside the lanes.
  engine::BezierPath* GetPath(int i) const;
  void Show();
  void Hide();
  void SetSettingID(int id) { SettingID = id; }

  void Init() override;
  void Reuse() override;

 private:
  void SpawnTriggered(engine::Collider& other);
  void DespawnTriggered(engine::Collider& other);

  std::vector<engine::Ref<IReusable>> reusableComponents;
  bool despawnEn = false;
  bool spawnEn = false;
};
