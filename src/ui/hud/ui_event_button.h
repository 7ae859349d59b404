#pragma once
// A marker on the event button of the HUD templates; it carries nothing.
#include "platform/component.h"

class UiEventButton : public platform::Component {};
