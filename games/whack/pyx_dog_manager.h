#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class PYX_Dog;

// The hole pool: free holes and busy ones. A bad hit without the power costs a life here.
class PYX_DogManager : public engine::MonoBehaviour {
 public:
  // The free holes, as the scene lists them at first; returned holes go to the end.
  std::vector<engine::Ref<PYX_Dog>> currentDogs;
  std::vector<engine::Ref<PYX_Dog>> dogsInUse;

  const std::vector<engine::Ref<PYX_Dog>>& Dogs() const { return currentDogs; }

  void Init();
  // A uniformly random free hole, now busy; null when every hole is busy.
  PYX_Dog* GetFreeRandom();
  void ReturnDog(PYX_Dog* hole);
  void InitHammers(int characterIndex);

 private:
  void OnDogPressed(PYX_Dog* hole) {}
  void OnDamageDogPressed(PYX_Dog* hole);
  // Every hole the scene gave, free or busy.
  std::vector<engine::Ref<PYX_Dog>> all_;
};
