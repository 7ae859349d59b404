// Sprites by atlas and name through the cache: the other atlases' search, the fallback image, the
// late-binding requests and the real sprite size.
#include "resources/sprite_atlas_resource_cache.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "platform/asset_catalog.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "support/content_folder.h"

namespace {

using platform::Assets;
using platform::LogCapture;
using platform::LogLevel;
using platform::Sprite;
using platform::SpriteAtlas;

// The library turns a list of pairs that begin with strings into an object, and {32, 32} into an
// array, so each sprite has a name and a rect.
nlohmann::json SpriteJson(const std::string& name) { return {{"name", name}, {"rect", {32, 32}}}; }

// Three small atlases are enough for each kind of lookup: "icon_gold" is in two of them, "banner"
// and "hp_bar" in one each, and the fallback "undefined_image" only in the common one.
class SpriteCacheTest : public platform_test::EngineTest {
 protected:
  // Addresses and atlas names differ on purpose, "atlas/ui/common" against "ui_common", so a
  // lookup that mixed them up would fail. Nothing is loaded yet; each test picks its atlases and
  // their order.
  SpriteCacheTest() : content(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    RegisterContentTypes();
    Assets::SetContentFolder(content.path());
    Assets::HoldRequests(false);
    AddAtlas("atlas/ui/common", "ui_common", {"undefined_image", "icon_gold", "icon_ticket(Clone)"});
    AddAtlas("atlas/ui/event", "ui_event", {"icon_gold", "banner"});
    AddAtlas("atlas/ui/battle", "ui_battle", {"hp_bar"});
    resources = ResourceManager::Instance();
  }
  ~SpriteCacheTest() override {
    Assets::FailHeldRequests("test over");
    Assets::HoldRequests(false);
  }
  // The list starts as an explicit array because a default JSON value is null and would stay null
  // for an atlas without sprites.
  void AddAtlas(const std::string& address, const std::string& name, const std::vector<std::string>& sprites) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& sprite : sprites) list.push_back(SpriteJson(sprite));
    content.Add(address, address + ".json", SpriteAtlas::TYPE_NAME, nlohmann::json{{"name", name}, {"sprites", list}}.dump());
  }
  // Returns once the manager is idle, or after 100 frames so a stuck load cannot hang the test.
  // Two calls in a row therefore fix which atlases arrive first, while addresses within one call
  // load together.
  void LoadAtlases(std::initializer_list<const char*> addresses) {
    for (const char* address : addresses) resources->LoadAtals(address);
    for (int i = 0; i < 100 && resources->IsLoading(); ++i) Frames(1);
  }
  // Counts lines whose level and whole text both match, which lets a test prove that a message
  // came once and not merely that it came.
  static size_t Count(const LogCapture& log, LogLevel level, const std::string& text) {
    size_t n = 0;
    for (const auto& line : log.Lines()) n += line.level == level && line.text == text ? 1 : 0;
    return n;
  }

  test_support::ContentFolder content;
  ResourceManager* resources = nullptr;
};

TEST_F(SpriteCacheTest, SpritesAreFoundByTheirAtlasAndNameWithoutTheCloneEnding) {
  // The first atlas to arrive with a name is the one recorded for it.
  LoadAtlases({"atlas/ui/common"});
  // A second call, so the common atlas is certain to have arrived before the event atlas that
  // shares a sprite name with it.
  LoadAtlases({"atlas/ui/event", "atlas/ui/battle"});
  EXPECT_EQ(resources->AtlasNameOf("atlas/ui/common"), "ui_common");
  // The cache matches without the "(Clone)" ending, but the sprite handed back keeps its stored
  // name.
  const Sprite* ticket = resources->GetUISprite("icon_ticket");
  ASSERT_NE(ticket, nullptr);
  EXPECT_EQ(ticket->name, "icon_ticket(Clone)");
  // Both atlases keep their own sprite of a shared name.
  const Sprite* commonGold = resources->GetSprite("atlas/ui/common", "icon_gold");
  const Sprite* eventGold = resources->GetSprite("atlas/ui/event", "icon_gold");
  ASSERT_NE(commonGold, nullptr);
  ASSERT_NE(eventGold, nullptr);
  EXPECT_NE(commonGold, eventGold);
  // A third atlas without it finds the first atlas's sprite.
  LogCapture log;
  // The battle atlas has only "hp_bar", so the search goes on to the others. Both the common and
  // the event atlas could answer, and the earlier arrival wins.
  EXPECT_EQ(resources->GetUIBattleSprite("icon_gold"), commonGold);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "FindSprite!! ui_common::icon_gold"));
}

// The fallback is itself a sprite of the common atlas, so that atlas has to be loaded for a
// missing sprite to get a picture.
TEST_F(SpriteCacheTest, AMissingSpriteGivesTheFallbackImageAndIsLoggedOnce) {
  LoadAtlases({"atlas/ui/common", "atlas/ui/battle"});
  const Sprite* fallback = resources->GetUISprite("undefined_image");
  ASSERT_NE(fallback, nullptr);
  LogCapture log;
  EXPECT_EQ(resources->GetUIBattleSprite("nothing"), fallback);
  EXPECT_EQ(resources->GetUIBattleSprite("nothing"), fallback);
  // Asked twice but logged once: the second answer comes from what the first one stored.
  EXPECT_EQ(Count(log, LogLevel::Error, "존재하지 않는 이미지 입니다. 임시 이미지로 대체 합니다. ui_battle::nothing"), 1u);
  // The direct lookup past the cache answers the same.
  EXPECT_EQ(resources->LoadSprite(SpriteKey{"ui_battle", "nothing"}), fallback);
}

// A null given before the atlas arrives must not be remembered, or the same request would go on
// failing after the load below.
TEST_F(SpriteCacheTest, AnAddressNotArrivedYetIsAnErrorAndCachesNothing) {
  LogCapture log;
  EXPECT_EQ(resources->GetUISprite("icon_gold"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "로딩되지 않은 아틀라스 주소 입니다. atlas/ui/common"));
  LoadAtlases({"atlas/ui/common"});
  EXPECT_NE(resources->GetUISprite("icon_gold"), nullptr);
  EXPECT_EQ(resources->GetHeroSkinSprite("hero"), nullptr) << "the main batch has not loaded";
}

// Requests made by atlas name wait until an atlas of that name arrives, although the load itself
// goes by address.
TEST_F(SpriteCacheTest, LateBindingRequestsAreAnsweredWhenTheAtlasArrives) {
  std::vector<std::string> bound;
  const auto bind = [&bound](SpriteAtlas* atlas) { bound.push_back(atlas != nullptr ? atlas->atlasName() : "null"); };
  platform::SpriteAtlasManager::RequestAtlas("ui_event", bind);
  // The same request again is kept as a second one, so the arrival calls the callback twice.
  platform::SpriteAtlasManager::RequestAtlas("ui_event", bind);
  EXPECT_TRUE(bound.empty());
  LoadAtlases({"atlas/ui/event"});
  EXPECT_EQ(bound, (std::vector<std::string>{"ui_event", "ui_event"}));
  // Already bound: answered at once.
  platform::SpriteAtlasManager::RequestAtlas("ui_event", bind);
  EXPECT_EQ(bound.size(), 3u);
}

// The size comes from the mesh's extent and not from the 40 by 20 rectangle: 0.28 units across and
// 0.15 up, times 100 pixels per unit, give 28 by 15.
TEST(SpriteSizeTest, TheRealSizeIsThePixelBoundingBoxOfTheMesh) {
  Sprite sprite;
  sprite.rectSize = platform::Vector2(40, 20);
  sprite.pixelsPerUnit = 100;
  // Pixels 2 to 30 across and 0 to 15 up, around the rectangle's centre (20, 10).
  sprite.vertices = {{-0.18f, -0.10f}, {0.10f, -0.10f}, {0.10f, 0.05f}, {-0.18f, 0.05f}};
  const platform::Vector2 size = ResourceManager::ComuteRealSpriteSize(sprite);
  EXPECT_FLOAT_EQ(size.x, 28.0f);
  EXPECT_FLOAT_EQ(size.y, 15.0f);
}

TEST(SpriteKeyTest, KeysHashAndPrintByBothNames) {
  const SpriteKey a{"ui_common", "icon_gold"};
  EXPECT_EQ(a, (SpriteKey{"ui_common", "icon_gold"}));
  // The sprite name alone does not make a key, or the "icon_gold" of two atlases would share one
  // cache entry.
  EXPECT_FALSE(a == (SpriteKey{"ui_event", "icon_gold"}));
  // Equal keys must hash alike, or a hashed lookup with a freshly built key would miss the stored
  // entry.
  EXPECT_EQ(a.GetHashCode(), (SpriteKey{"ui_common", "icon_gold"}).GetHashCode());
  EXPECT_EQ((SpriteKey{"", "icon_gold"}).GetHashCode(), -1);
  EXPECT_EQ(a.ToString(), "SpriteKey: atlas-ui_common, name-icon_gold");
}

}  // namespace
