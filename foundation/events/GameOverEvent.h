#pragma once
#include "foundation/events/IEvent.h"

// The end of a game, as a bus event; it carries nothing.
struct GameOverEvent : IEvent {};
