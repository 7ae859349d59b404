#pragma once
// Skeleton data of the 2D skeletal-animation run time, read from JSON content: the bones with their
// setup transforms, the slots, the named skins, the bounds and the animations with their durations
// and timelines. Event timelines carry named events at times; bone timelines key a bone's turn,
// move and scale, slot timelines a slot's colour.
//   {"name": "slime", "skeleton": {
//     "bounds": {"x": -40, "y": 0, "width": 80, "height": 60},
//     "bones": [{"name": "root"}, {"name": "attack_target", "parent": "root", "x": 30, "y": 20,
//                "rotation": 0, "scaleX": 1, "scaleY": 1}],
//     "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
//     "skins": [{"name": "default", "attachments": [{"slot": "body", "name": "body", "width": 72, "height": 54,
//                "y": 27, "texture": "atlas/spine.bmp", "position": [0, 0]}]}],
//     "animations": [{"name": "attack", "duration": 1.2,
//       "timelines": [{"type": "event", "events": [{"name": "attack_damage", "time": 0.4}]},
//                     {"type": "bone", "bone": "root", "rotate": [[0, 0], [0.4, -10]],
//                      "translate": [[0, 0, 0], [0.4, 6, 0]], "scale": [[0, 1, 1], [0.4, 1.1, 0.9]]},
//                     {"type": "slot", "slot": "body", "color": [[0, 1, 1, 1, 1], [1.2, 1, 1, 1, 0]]}]}]}}
// Keys are [time, value...] by time: a turn in degrees added to the bone's setup turn, a move added
// to its setup position, a scale multiplying its setup scale, a colour (r, g, b, a) replacing the
// slot's white. Between keys the value is linear; before the first and after the last it holds.
// Bones list parents before children. An asset without "skeleton" holds no skeleton data (an asset
// whose data failed to import).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/asset.h"
#include "platform/ui/sprite_renderer.h"

namespace platform {

struct SkeletonEvent {
  std::string name;
  float time = 0.0f;
};

// One key of a timeline: its time and up to four values (a turn; x and y; r, g, b and a).
struct SkeletonKey {
  float time = 0.0f;
  float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

// One timeline of an animation. Event timelines carry events; bone timelines keys for one bone,
// slot timelines colour keys for one slot; other kinds (effects' colours) are kept by kind so that
// a walk sees them in their place.
struct SkeletonTimeline {
  std::string type;
  std::vector<SkeletonEvent> events;
  // The bone or slot keyed, -1 for none.
  int bone = -1;
  int slot = -1;
  std::vector<SkeletonKey> rotate;
  std::vector<SkeletonKey> translate;
  std::vector<SkeletonKey> scale;
  std::vector<SkeletonKey> color;
  bool IsEventTimeline() const { return type == "event"; }
  bool PosesBone() const { return bone >= 0 && !(rotate.empty() && translate.empty() && scale.empty()); }
  bool PosesSlot() const { return slot >= 0 && !color.empty(); }
};

struct SkeletonAnimation {
  std::string name;
  float duration = 0.0f;
  std::vector<SkeletonTimeline> timelines;

  // Where one event of an event timeline sits, and its time.
  struct EventRef {
    float time = 0.0f;
    uint32_t timeline = 0;
    uint32_t event = 0;
  };
  // The events of the event timelines by time, equal times in timeline order: made when the
  // animation joins its data, so that each step's playback finds the due events without a walk.
  std::vector<EventRef> eventsByTime;
  // Whether a timeline keys a bone or a slot (most clips of effects key none).
  bool poses = false;
  void IndexEvents();
};

struct SkeletonBoneData {
  std::string name;
  // Index of the parent bone, -1 for a root.
  int parent = -1;
  float x = 0.0f;
  float y = 0.0f;
  // Degrees, counter-clockwise.
  float rotation = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
};

struct SkeletonSlotData {
  std::string name;
  int bone = 0;
  // The attachment shown in the setup pose; empty for none.
  std::string attachment;
};

// What an attachment shows: the image (a sprite name; the attachment's own name when the data
// gives none) and its size, centred at an offset from its slot's bone, in skeleton units. Given in
// a skin's attachment entry: {"slot": "body", "name": "body/red", "width": 52, "height": 70, "x": 0,
// "y": 4, "image": "body/red"}; the data build adds where its picture lies, "texture" (a sheet,
// relative to the content folder) and "position" (the top-left corner of its width x height
// pixels there, rows counted downward).
struct SkeletonAttachmentData {
  std::string image;
  float width = 0.0f;
  float height = 0.0f;
  float x = 0.0f;
  float y = 0.0f;
  std::string texture = {};
  Vector2 position = {};
  // The picture as a sprite of its sheet (the image's name, the texture and the region), made when
  // the data is read; a renderer draws from it when it has a texture.
  Sprite sprite = {};
  bool operator==(const SkeletonAttachmentData& other) const {
    return image == other.image && width == other.width && height == other.height && x == other.x && y == other.y &&
           texture == other.texture && position == other.position;
  }
  // Fills the sprite from the fields above.
  void MakeSprite();
};

struct SkeletonBounds {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

// A named set of attachments by slot. Skins are combined by adding one to another.
class SkeletonSkin {
 public:
  struct Entry {
    int slot = 0;
    std::string attachment;
    bool operator==(const Entry&) const = default;
  };

  SkeletonSkin() = default;
  explicit SkeletonSkin(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  const std::vector<Entry>& entries() const { return entries_; }
  // Replaces the slot's attachment when the skin has one for it.
  void SetAttachment(int slot, std::string attachment);
  // The slot's attachment, or nullptr.
  const std::string* GetAttachment(int slot) const;
  // Every attachment of the other skin, replacing this skin's on the same slots.
  void AddSkin(const SkeletonSkin& other);
  void Clear() { entries_.clear(); }

 private:
  std::string name_;
  std::vector<Entry> entries_;
};

class SkeletonData {
 public:
  const std::vector<SkeletonAnimation>& animations() const { return animations_; }
  const std::vector<SkeletonBoneData>& bones() const { return bones_; }
  const std::vector<SkeletonSlotData>& slots() const { return slots_; }
  const std::vector<SkeletonSkin>& skins() const { return skins_; }
  const SkeletonBounds& bounds() const { return bounds_; }

  // The animation of that name, or nullptr.
  const SkeletonAnimation* FindAnimation(const std::string& name) const;
  // Index of the bone or slot of that name, -1 when missing.
  int FindBone(const std::string& name) const;
  int FindSlot(const std::string& name) const;
  // The skin of that name, or nullptr.
  const SkeletonSkin* FindSkin(const std::string& name) const;
  // The image and size of the attachment of that name, or nullptr when the data gives it none.
  const SkeletonAttachmentData* FindAttachment(const std::string& name) const;

  void AddAnimation(SkeletonAnimation animation) {
    animation.IndexEvents();
    animations_.push_back(std::move(animation));
  }
  // A parent index must name a bone added before.
  void AddBone(SkeletonBoneData bone) { bones_.push_back(std::move(bone)); }
  void AddSlot(SkeletonSlotData slot) { slots_.push_back(std::move(slot)); }
  void AddSkin(SkeletonSkin skin) { skins_.push_back(std::move(skin)); }
  void SetBounds(SkeletonBounds bounds) { bounds_ = bounds; }
  // Gives (or replaces) the attachment's image and size.
  void SetAttachmentData(const std::string& name, SkeletonAttachmentData attachment) {
    attachment.MakeSprite();
    attachments_[name] = std::move(attachment);
  }

 private:
  std::vector<SkeletonAnimation> animations_;
  std::vector<SkeletonBoneData> bones_;
  std::vector<SkeletonSlotData> slots_;
  std::vector<SkeletonSkin> skins_;
  SkeletonBounds bounds_;
  std::unordered_map<std::string, SkeletonAttachmentData> attachments_;
};

class SkeletonDataAsset : public Asset {
 public:
  static constexpr const char* TYPE_NAME = "SkeletonDataAsset";

  // The asset's own name (its "name", else the address it was loaded under).
  const std::string& assetName() const { return assetName_.empty() ? name() : assetName_; }
  // The skeleton data, or nullptr when the asset holds none.
  const SkeletonData* GetSkeletonData() const { return skeleton_.get(); }

  void ReadAsset(const AssetJson& json) override;
  std::string WriteAssetText() override;

  // Tests and tools build assets directly.
  void SetAssetName(std::string name) { assetName_ = std::move(name); }
  void SetSkeletonData(std::unique_ptr<SkeletonData> data) { skeleton_ = std::move(data); }

 private:
  std::string assetName_;
  std::unique_ptr<SkeletonData> skeleton_;
};

}  // namespace platform
