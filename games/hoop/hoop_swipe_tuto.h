#pragma once
#include "toolkit/swipe_hand.h"

// The looping hand that shows the swipe on the tutorial screen.
class HoopSwipeTuto : public SwipeHand {};
