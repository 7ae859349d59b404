#pragma once
// The scene-level home of the event system; it holds nothing itself.
#include "core/mono_singleton.h"

class EventManager : public MonoSingleton<EventManager> {};
