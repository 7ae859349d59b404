/*
 * Puts the shared label state back to its defaults, runs the resource load to its end and adds a
 * plate under the UI root, after which a case can read templates and make pools from them. The
 * shared state is static and outlives a case, so it is reset again at the end.
 */
#include "ui/hud/floating_numbers_fixture.h"

#include "resources/resource_manager.h"
#include "app/scenes/battle_scene.h"
#include "platform/template_asset.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_renderer.h"
#include "ui/hud/ui_damage_font.h"
#include "ui/hud/ui_damage_font_ch.h"
#include "ui/hud/ui_goods_get_label.h"
#include "ui/hud/ui_hit_label.h"

namespace hud_test {

namespace {

void ResetShared() {
  UIHitLabel::SettingScale = {1.0f, 1.0f, 1.0f};
  UIHitLabel::SettingDisplayType = 0;
  UIGoodsGetLabel::ResetColorTable();
  BattleScene::IsSleepMode = false;
}

}  // namespace

FloatingNumbersTest::FloatingNumbersTest() {
  ResetShared();
  platform::Assets::SetContentFolder(built);
  platform::RoutineHandle load = resources->StartRoutine(resources->Load(nullptr));
  // The load advances with the frames; the limit of 60 turns a stuck load into a failure, not an
  // endless loop.
  for (int i = 0; i < 60 && load.IsRunning(); ++i) Frames(1);
  EXPECT_FALSE(load.IsRunning());
  plate = engine->CreateNode("Plate", uiRoot);
}

FloatingNumbersTest::~FloatingNumbersTest() { ResetShared(); }

const platform::SceneNode* FloatingNumbersTest::Template(const std::string& address) {
  std::string error;
  // The list owns each template through a pointer, so the address returned stays valid when the
  // list grows.
  prefabs.push_back(platform::ReadTemplateFile(built + "/templates/" + address + ".json", error));
  EXPECT_NE(prefabs.back(), nullptr) << address << ": " << error;
  return prefabs.back().get();
}

std::string FloatingNumbersTest::Drawn(const UIDamageFont& font) {
  std::string drawn;
  for (const UIDamageFontCh* image : font.Images()) {
    const platform::Sprite* sprite = image->img != nullptr ? image->img->sprite() : nullptr;
    // The prefix is nine characters long, so "dmg_font_7" reads back as "7".
    drawn += sprite != nullptr && sprite->name.starts_with("dmg_font_") ? sprite->name.substr(9) : "?";
  }
  return drawn;
}

}  // namespace hud_test
