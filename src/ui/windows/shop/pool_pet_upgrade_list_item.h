#pragma once
// The component pool of the pet window's upgrade rows.
#include "core/object_pool.h"
#include "ui/windows/shop/pet_upgrade_list_item.h"

class PoolPetUpgradeListItem : public ComponentPool<PetUpgradeListItem> {};
