#pragma once
#include "toolkit/swipe_hand.h"

// The tutorial's hand: slides up a third of the screen, fading by its curve, again and again.
class SoccerSwipeTuto : public SwipeHand {};
