#pragma once

namespace Vinebrook {

enum class ApeCollectableType { None = 0, Banana = 1, ToiletPaper = 2, Beer = 3 };

// The signature of the item-count event: (kind, new count).
using CollectableEventHanlder = void(ApeCollectableType collectableType, int amount);

}  // namespace Vinebrook
