/*
 * Holds the one explicit instantiation that the header's extern declaration refers to.
 */
#include "ui/framework/reward_item_scroll.h"

template class UI::InfinityScrollRect<UIRewardIcon, Item::RewardItemData, UIRewardIconPool>;
