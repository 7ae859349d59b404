#pragma once
// A marker on the shop list of the HUD templates; it carries nothing.
#include "platform/component.h"

class UIShopList : public platform::Component {};
