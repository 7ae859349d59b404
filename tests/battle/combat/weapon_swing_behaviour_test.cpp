// The spacing of swing trails.
#include "battle/combat/weapon_swing_behaviour.h"

#include <gtest/gtest.h>

#include "model/items/item_data.h"

namespace {

TEST(WeaponSwingBehaviour, TrailsAreSpacedByTheEmitTermWhileASwingRuns) {
  WeaponSwingBehaviour swing(nullptr, nullptr, false, true, 0.0f, nullptr);
  EXPECT_FLOAT_EQ(swing.EmitTerm(), 0.033333335f);
  const Item::ItemData item(100, 1, false);
  swing.Refresh(&item);
  ASSERT_TRUE(swing.Enable());

  swing.Start(1.5f, true);
  EXPECT_EQ(swing.EmitCount(), 1) << "a start with emission draws one at once";
  EXPECT_FLOAT_EQ(swing.AnimationSpeed(), 1.5f);
  for (int i = 0; i < 10; ++i) swing.OnUpdate(0.01f);
  EXPECT_EQ(swing.EmitCount(), 3) << "at 0.04 and 0.08 s, one term after the one before";

  swing.Stop(false);
  EXPECT_EQ(swing.EmitCount(), 3);
  for (int i = 0; i < 10; ++i) swing.OnUpdate(0.01f);
  EXPECT_EQ(swing.EmitCount(), 3) << "nothing once stopped";
  swing.Stop(true);
  EXPECT_EQ(swing.EmitCount(), 3) << "a last trail only while a swing runs";

  swing.Start(1.0f, false);
  EXPECT_EQ(swing.EmitCount(), 3);
  swing.Stop(true);
  EXPECT_EQ(swing.EmitCount(), 4);
}

TEST(WeaponSwingBehaviour, WithoutAnItemAndAtAnotherSpeed) {
  WeaponSwingBehaviour swing(nullptr, nullptr, false, true, 0.0f, nullptr);
  swing.Refresh(nullptr);
  EXPECT_FALSE(swing.Enable());
  swing.Start(1.0f, false);
  for (int i = 0; i < 10; ++i) swing.OnUpdate(0.01f);
  EXPECT_EQ(swing.EmitCount(), 0) << "a swing without an item draws no trails as it runs";

  swing.SetEmitTermSpeed(2.0f);
  EXPECT_FLOAT_EQ(swing.EmitTerm(), 0.033333335f / 2.0f);
}

}  // namespace
