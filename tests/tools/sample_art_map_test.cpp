// The sample maps' art: every map's ground covers what its camera can show, under everything else;
// each field of the chapter chain has a ground of its own; every picture a map names is in the map
// atlas and painted, and the obstacles and gates stand on pictures as wide as their colliders.
#include "tools/sample_art_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data_asset.h"
#include "test_paths.h"
#include "tools/sample_art.h"

namespace {

namespace fs = std::filesystem;
using platform::AssetJson;
using tools::paint::Canvas;

AssetJson ReadJson(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return AssetJson::parse(text.str());
}

// Sizes are in pixels; dividing by pixelsPerUnit gives map units before the node's scale, so 512
// pixels at 100 per unit are 5.12 units.
struct AtlasSprite {
  float width = 0, height = 0, pixelsPerUnit = 1;
};

std::map<std::string, AtlasSprite> MapAtlas() {
  std::map<std::string, AtlasSprite> sprites;
  const AssetJson atlas = ReadJson(test_paths::SourceDir() + "/content/atlas/map.json");
  for (const AssetJson& sprite : atlas["sprites"])
    sprites[sprite["name"].get<std::string>()] = {sprite["rect"][0].get<float>(), sprite["rect"][1].get<float>(),
                                                  sprite.value("pixelsPerUnit", 100.0f)};
  return sprites;
}

// A picture of a map, where its node stands in the map.
struct Picture {
  // parent is the name of the node directly above, empty at the root; the position and scale
  // already include those of all the nodes above.
  std::string sprite, node, parent;
  float x = 0, y = 0, scaleX = 1, scaleY = 1;
  int order = 0;
};

struct Collider {
  std::string node;
  // A circle fills in radius and leaves width and height 0, a box the other way round; the
  // footprint below is chosen by that.
  float x = 0, y = 0, radius = 0, width = 0, height = 0;
  bool gate = false;
};

struct MapContent {
  std::vector<Picture> pictures;
  std::vector<Collider> colliders;  // obstacles' and gates'
  // Stays 0 wide in a map without a cam_bounding_box collider, which the ground test refuses
  // before it uses the bounds.
  Collider bounds;
};

// Falls back to otherwise when the key is absent, is no array or is too short: with a fallback of
// 1, a scale of [2] gives 2 for index 0 and 1 for index 1.
float Number(const AssetJson& node, const char* key, size_t index, float otherwise) {
  const auto it = node.find(key);
  return it != node.end() && it->is_array() && it->size() > index ? (*it)[index].get<float>() : otherwise;
}

// Gathers the pictures and colliders of a node and everything below it, carrying position and
// scale down by value so that siblings don't shift each other.
void Walk(const AssetJson& node, const std::string& parent, float x, float y, float sx, float sy, MapContent& map) {
  const std::string name = node.value("name", "");
  // The position counts in the parent's scale, so it is added before the node's own scale is
  // multiplied in. Under a parent at x 10 with scale 2, a child at 3 with scale 0.5 lands at 10 +
  // 3 * 2 = 16 with scale 1; the other order would put it at 13.
  x += Number(node, "position", 0, 0.0f) * sx;
  y += Number(node, "position", 1, 0.0f) * sy;
  sx *= Number(node, "scale", 0, 1.0f);
  sy *= Number(node, "scale", 1, 1.0f);
  bool gate = false;
  for (const AssetJson& component : node.value("components", AssetJson::array())) gate |= component["type"] == "Gate";
  for (const AssetJson& component : node.value("components", AssetJson::array())) {
    const std::string type = component["type"];
    if (type == "SpriteRenderer" && component.contains("sprite"))
      map.pictures.push_back({component["sprite"], name, parent, x, y, sx, sy, component.value("sortingOrder", 0)});
    const bool obstacle = name.rfind("obstacle_", 0) == 0;
    if (type == "BoxCollider2D" || type == "CircleCollider2D") {
      Collider collider{name, x + Number(component, "offset", 0, 0.0f), y + Number(component, "offset", 1, 0.0f),
                        component.value("radius", 0.0f), Number(component, "size", 0, 0.0f), Number(component, "size", 1, 0.0f),
                        name == "gate_on"};
      if (name == "cam_bounding_box") map.bounds = collider;
      else if (obstacle || collider.gate) map.colliders.push_back(collider);
    }
  }
  // A node with a Gate component is entered without a size, since the test only asks which picture
  // stands on it.
  if (gate) map.colliders.push_back({name, x, y, 0, 0, 0, true});
  for (const AssetJson& child : node.value("children", AssetJson::array())) Walk(child, name, x, y, sx, sy, map);
}

// Keyed by file name without its extension, such as map_field_01. Each entry of the folder is
// parsed as a map, so nothing else may lie there.
std::map<std::string, MapContent> Maps() {
  std::map<std::string, MapContent> maps;
  for (const fs::directory_entry& file : fs::directory_iterator(test_paths::SourceDir() + "/content/maps")) {
    MapContent& map = maps[file.path().stem().string()];
    Walk(ReadJson(file.path()), "", 0, 0, 1, 1, map);
  }
  return maps;
}

struct Painted {
  bool designed = false;
  double opaque = 0;  // share of pixels with any paint
  double r = 0, g = 0, b = 0;  // mean colour of those
};

// Paints the sprite at its atlas size, before any node's scale, and measures the result. A pixel
// counts fully however faint its alpha: 1024 such pixels of 64x64 give an opaque share of 0.25.
Painted Paint(const std::string& name, const AtlasSprite& sprite) {
  Canvas canvas(static_cast<int>(sprite.width), static_cast<int>(sprite.height));
  Painted painted;
  painted.designed = tools::PaintSampleSprite(name, tools::SampleLooks{}, canvas);
  size_t covered = 0;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (const auto p = canvas.At(x, y); p.a > 0) {
        ++covered;
        painted.r += p.r, painted.g += p.g, painted.b += p.b;
      }
  painted.opaque = static_cast<double>(covered) / (canvas.width() * canvas.height());
  // With nothing painted the mean stays 0 instead of becoming 0 / 0.
  if (covered > 0) painted.r /= covered, painted.g /= covered, painted.b /= covered;
  return painted;
}

TEST(SampleArtMapTest, EachMapsGroundCoversWhatItsCameraShowsUnderEverythingElse) {
  const auto atlas = MapAtlas();
  const auto maps = Maps();
  EXPECT_GE(maps.size(), 10u);
  for (const auto& [name, map] : maps) {
    SCOPED_TRACE(name);
    const Collider& bounds = map.bounds;
    ASSERT_GT(bounds.width, 0.0f);
    std::vector<const Picture*> ground;
    // Starts very high, so a map with nothing but ground passes the comparison.
    int lowestOther = 1 << 30;
    for (const Picture& picture : map.pictures) {
      if (picture.sprite.rfind("map_ground_", 0) == 0) ground.push_back(&picture);
      else lowestOther = std::min(lowestOther, picture.order);
    }
    ASSERT_FALSE(ground.empty());
    for (const Picture* tile : ground) {
      EXPECT_LT(tile->order, lowestOther) << tile->node << " is not under the props";
      EXPECT_LT(tile->order, -10) << tile->node << " is not under the characters' shadows";
    }
    // Every point the camera can show, edges included, is on a tile: the bounds, and a new player's
    // view (1400 units high, 3111 wide on a 2400x1080 phone) about their middle where it is larger.
    const float width = std::max(bounds.width, 3112.0f), height = std::max(bounds.height, 1400.0f);
    // The least view fits the grid exactly: 3112 / 8 = 389 steps run from -1556 to 1556 about the
    // middle, and 1400 / 8 = 175 steps cover the height.
    const float step = 8.0f;
    // The 0.01 keeps the sample on the far edge when the repeated additions round slightly past
    // it.
    for (float y = bounds.y - height / 2; y <= bounds.y + height / 2 + 0.01f; y += step)
      for (float x = bounds.x - width / 2; x <= bounds.x + width / 2 + 0.01f; x += step) {
        const bool covered = std::any_of(ground.begin(), ground.end(), [&](const Picture* tile) {
          const AtlasSprite& sprite = atlas.at(tile->sprite);
          // A negative scale mirrors the picture without changing what it covers, hence the
          // absolute value.
          const float hw = sprite.width / sprite.pixelsPerUnit * std::abs(tile->scaleX) / 2;
          const float hh = sprite.height / sprite.pixelsPerUnit * std::abs(tile->scaleY) / 2;
          // Edges count as covered, so two tiles that meet exactly leave no gap between them.
          return std::abs(x - tile->x) <= hw && std::abs(y - tile->y) <= hh;
        });
        ASSERT_TRUE(covered) << "no ground at " << x << "," << y;
      }
  }
}

TEST(SampleArtMapTest, EveryFieldOfTheChapterChainHasAGroundOfItsOwnAndTheTilesHaveNoHoles) {
  const auto atlas = MapAtlas();
  const auto maps = Maps();
  std::map<std::string, Painted> grounds;
  for (const auto& [name, map] : maps)
    for (const Picture& picture : map.pictures)
      if (picture.sprite.rfind("map_ground_", 0) == 0 && !grounds.count(picture.sprite))
        grounds[picture.sprite] = Paint(picture.sprite, atlas.at(picture.sprite));
  for (const auto& [sprite, painted] : grounds) {
    EXPECT_TRUE(painted.designed) << sprite;
    EXPECT_EQ(painted.opaque, 1.0) << sprite << " lets the background through";
  }
  // Points into grounds, which gains no entries from here on and whose nodes wouldn't move if it
  // did.
  std::vector<std::pair<std::string, const Painted*>> fields;
  for (const char* field : {"map_field_01", "map_field_02", "map_field_03", "map_field_04", "map_field_05"}) {
    ASSERT_TRUE(maps.count(field)) << field;
    const auto& pictures = maps.at(field).pictures;
    const auto tile = std::find_if(pictures.begin(), pictures.end(),
                                   [](const Picture& p) { return p.sprite.rfind("map_ground_", 0) == 0; });
    ASSERT_NE(tile, pictures.end()) << field;
    // Can't miss: the loop above painted each ground sprite that any map names.
    fields.push_back({field, &grounds.at(tile->sprite)});
  }
  // Mean colours far enough apart that a player sees the chapter change.
  for (size_t i = 0; i < fields.size(); ++i)
    for (size_t j = i + 1; j < fields.size(); ++j) {
      const Painted& a = *fields[i].second;
      const Painted& b = *fields[j].second;
      // Sums the differences of the three channels: (120, 160, 90) against (100, 150, 85) gives 20
      // + 10 + 5 = 35, too close.
      EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 40.0)
          << fields[i].first << " and " << fields[j].first << " look alike";
    }
}

TEST(SampleArtMapTest, EveryPictureAMapNamesIsPaintedAndObstaclesAndGatesStandOnTheirOwn) {
  const auto atlas = MapAtlas();
  std::set<std::string> checked;
  for (const auto& [name, map] : Maps()) {
    SCOPED_TRACE(name);
    for (const Picture& picture : map.pictures) {
      const auto sprite = atlas.find(picture.sprite);
      ASSERT_NE(sprite, atlas.end()) << picture.node << " names " << picture.sprite << ", which the map atlas lacks";
      // A sprite is painted once however many maps use it; the atlas lookup above still runs for
      // each picture.
      if (!checked.insert(picture.sprite).second) continue;
      const Painted painted = Paint(picture.sprite, sprite->second);
      EXPECT_TRUE(painted.designed) << picture.sprite;
      EXPECT_GT(painted.opaque, 0.15) << picture.sprite << " is nearly empty";
    }
    for (const Collider& collider : map.colliders) {
      // gate_on needs no picture itself; a gate's look is checked on the node that has the Gate
      // component.
      if (collider.node == "gate_on") continue;
      // The picture standing on it: a child of the obstacle's or gate's node.
      const auto look = std::find_if(map.pictures.begin(), map.pictures.end(), [&](const Picture& p) {
        // The match is by name and the first hit is taken, so an obstacle is judged by its own
        // picture only if its name is unique within the map.
        return p.parent == collider.node && p.sprite.rfind("map_prop_", 0) == 0;
      });
      ASSERT_NE(look, map.pictures.end()) << collider.node << " has no picture";
      EXPECT_LT(look->order, -10) << collider.node << "'s picture would hide the characters";
      // Gates stop here: their size is 0, so the width limits below could not hold.
      if (collider.gate) {
        EXPECT_NE(look->sprite.find("portal"), std::string::npos) << collider.node;
        continue;
      }
      const AtlasSprite& sprite = atlas.at(look->sprite);
      const float width = sprite.width / sprite.pixelsPerUnit * std::abs(look->scaleX);
      // The footprint is the horizontal extent only. A circle of radius 60 has 120, so its picture
      // must be 108 to 420 wide and centred within 60 of the collider.
      const float footprint = collider.radius > 0 ? 2 * collider.radius : collider.width;
      EXPECT_GE(width, footprint * 0.9f) << collider.node << ": " << look->sprite << " is narrower than its collider";
      EXPECT_LE(width, footprint * 3.5f) << collider.node << ": " << look->sprite << " is far wider than its collider";
      EXPECT_LE(std::abs(look->x - collider.x), footprint / 2) << collider.node << ": " << look->sprite << " stands aside";
    }
  }
}

// The designs fit any size: a prop made for one footprint is its kind's design, and an unknown name
// has none.
TEST(SampleArtMapTest, SizedPropsAreTheirKindsDesignAndUnknownNamesHaveNone) {
  Canvas kind(40, 40), sized(40, 40), unknown(40, 40);
  EXPECT_TRUE(tools::PaintMapSprite("map_prop_crate", kind));
  EXPECT_TRUE(tools::PaintMapSprite("map_prop_crate_40x40", sized));
  // All 40 * 40 = 1600 pixels must agree, so the size suffix may not alter anything at the same
  // canvas size.
  size_t same = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) same += kind.At(x, y) == sized.At(x, y);
  EXPECT_EQ(same, 1600u);
  EXPECT_FALSE(tools::PaintMapSprite("map_prop_castle", unknown));
  EXPECT_FALSE(tools::PaintMapSprite("map_ground_lava", unknown));
  EXPECT_FALSE(tools::PaintMapSprite("ground_spring", unknown));
}

}  // namespace
