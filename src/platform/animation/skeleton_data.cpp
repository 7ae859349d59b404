#include "platform/animation/skeleton_data.h"

#include <algorithm>

#include "platform/asset_json_read.h"

namespace platform {

void SkeletonSkin::SetAttachment(int slot, std::string attachment) {
  for (Entry& entry : entries_)
    if (entry.slot == slot) {
      entry.attachment = std::move(attachment);
      return;
    }
  entries_.push_back({slot, std::move(attachment)});
}

const std::string* SkeletonSkin::GetAttachment(int slot) const {
  for (const Entry& entry : entries_)
    if (entry.slot == slot) return &entry.attachment;
  return nullptr;
}

void SkeletonSkin::AddSkin(const SkeletonSkin& other) {
  for (const Entry& entry : other.entries_) SetAttachment(entry.slot, entry.attachment);
}

const SkeletonAttachmentData* SkeletonData::FindAttachment(const std::string& name) const {
  const auto found = attachments_.find(name);
  return found != attachments_.end() ? &found->second : nullptr;
}

void SkeletonAttachmentData::MakeSprite() {
  sprite.name = image;
  sprite.rectSize = Vector2(width, height);
  sprite.texture = texture;
  sprite.textureOrigin = position;
}

void SkeletonAnimation::IndexEvents() {
  eventsByTime.clear();
  poses = false;
  for (const SkeletonTimeline& timeline : timelines) poses = poses || timeline.PosesBone() || timeline.PosesSlot();
  for (size_t t = 0; t < timelines.size(); ++t) {
    if (timelines[t].events.empty() || !timelines[t].IsEventTimeline()) continue;
    for (size_t e = 0; e < timelines[t].events.size(); ++e)
      eventsByTime.push_back({timelines[t].events[e].time, static_cast<uint32_t>(t), static_cast<uint32_t>(e)});
  }
  std::stable_sort(eventsByTime.begin(), eventsByTime.end(),
                   [](const EventRef& a, const EventRef& b) { return a.time < b.time; });
}

const SkeletonAnimation* SkeletonData::FindAnimation(const std::string& name) const {
  for (const SkeletonAnimation& animation : animations_)
    if (animation.name == name) return &animation;
  return nullptr;
}

int SkeletonData::FindBone(const std::string& name) const {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].name == name) return static_cast<int>(i);
  return -1;
}

const SkeletonSkin* SkeletonData::FindSkin(const std::string& name) const {
  for (const SkeletonSkin& skin : skins_)
    if (skin.name() == name) return &skin;
  return nullptr;
}

namespace {

Vector2 ReadPair(const AssetJson& value, const std::string& what) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    throw AssetFormatError(what + " is not a pair of numbers");
  return Vector2(FloatValue(value[0], what), FloatValue(value[1], what));
}

// Keys of `width` values each: [[time, v...], ...], by time.
std::vector<SkeletonKey> ReadKeys(const AssetJson& line, const char* key, size_t width, const std::string& what) {
  std::vector<SkeletonKey> keys;
  const std::string where = what + ": \"" + key + "\"";
  for (const AssetJson& entry : OptionalList(line, key, what)) {
    if (!entry.is_array() || entry.size() != width + 1)
      throw AssetFormatError(where + ": a key is not a list of " + std::to_string(width + 1) + " numbers");
    for (const AssetJson& number : entry)
      if (!number.is_number()) throw AssetFormatError(where + ": a key is not a list of " + std::to_string(width + 1) + " numbers");
    SkeletonKey k;
    k.time = FloatValue(entry[0], where);
    for (size_t i = 0; i < width; ++i) k.values[i] = FloatValue(entry[i + 1], where);
    if (!keys.empty() && k.time < keys.back().time) throw AssetFormatError(where + ": keys out of time order");
    keys.push_back(k);
  }
  return keys;
}

AssetJson WriteKeys(const std::vector<SkeletonKey>& keys, size_t width) {
  AssetJson list = AssetJson::array();
  for (const SkeletonKey& k : keys) {
    AssetJson entry = AssetJson::array({k.time});
    for (size_t i = 0; i < width; ++i) entry.push_back(k.values[i]);
    list.push_back(std::move(entry));
  }
  return list;
}

float NumberOr(const AssetJson& object, const char* key, float fallback, const std::string& what) {
  return object.contains(key) ? OptionalNumber(object, key, what) : fallback;
}

std::string OptionalText(const AssetJson& object, const char* key, const std::string& what) {
  return object.contains(key) ? RequiredText(object, key, what) : std::string();
}

void ReadPoseData(const AssetJson& skeleton, SkeletonData& data, const std::string& what) {
  if (skeleton.contains("bounds")) {
    const AssetJson& b = skeleton["bounds"];
    if (!b.is_object()) throw AssetFormatError(what + ": \"bounds\" is not an object");
    const std::string where = what + ": bounds";
    data.SetBounds({OptionalNumber(b, "x", where), OptionalNumber(b, "y", where), OptionalNumber(b, "width", where),
                    OptionalNumber(b, "height", where)});
  }
  for (const AssetJson& entry : OptionalList(skeleton, "bones", what)) {
    SkeletonBoneData bone;
    bone.name = RequiredText(entry, "name", what + ": a bone");
    const std::string where = what + ": bone " + bone.name;
    const std::string parent = OptionalText(entry, "parent", where);
    if (!parent.empty()) {
      bone.parent = data.FindBone(parent);
      if (bone.parent < 0) throw AssetFormatError(where + ": parent " + parent + " is not an earlier bone");
    }
    bone.x = OptionalNumber(entry, "x", where);
    bone.y = OptionalNumber(entry, "y", where);
    bone.rotation = OptionalNumber(entry, "rotation", where);
    bone.scaleX = NumberOr(entry, "scaleX", 1.0f, where);
    bone.scaleY = NumberOr(entry, "scaleY", 1.0f, where);
    data.AddBone(std::move(bone));
  }
  for (const AssetJson& entry : OptionalList(skeleton, "slots", what)) {
    SkeletonSlotData slot;
    slot.name = RequiredText(entry, "name", what + ": a slot");
    const std::string where = what + ": slot " + slot.name;
    const std::string bone = RequiredText(entry, "bone", where);
    slot.bone = data.FindBone(bone);
    if (slot.bone < 0) throw AssetFormatError(where + ": no bone " + bone);
    slot.attachment = OptionalText(entry, "attachment", where);
    data.AddSlot(std::move(slot));
  }
  for (const AssetJson& entry : OptionalList(skeleton, "skins", what)) {
    SkeletonSkin skin(RequiredText(entry, "name", what + ": a skin"));
    const std::string where = what + ": skin " + skin.name();
    for (const AssetJson& attachment : OptionalList(entry, "attachments", where)) {
      const std::string slotName = RequiredText(attachment, "slot", where + ": an attachment");
      const int slot = data.FindSlot(slotName);
      if (slot < 0) throw AssetFormatError(where + ": no slot " + slotName);
      const std::string name = RequiredText(attachment, "name", where + ": an attachment");
      if (attachment.contains("width") || attachment.contains("height")) {
        const std::string at = where + ": attachment " + name;
        SkeletonAttachmentData shown{OptionalText(attachment, "image", at), OptionalNumber(attachment, "width", at),
                                     OptionalNumber(attachment, "height", at), OptionalNumber(attachment, "x", at),
                                     OptionalNumber(attachment, "y", at)};
        if (shown.width < 0.0f || shown.height < 0.0f) throw AssetFormatError(at + ": a negative size");
        if (shown.image.empty()) shown.image = name;
        // Where the data build put its picture: a sheet and the region's corner in it.
        shown.texture = OptionalText(attachment, "texture", at);
        if (!shown.texture.empty()) {
          if (!attachment.contains("position")) throw AssetFormatError(at + ": a texture without a \"position\"");
          shown.position = ReadPair(attachment["position"], at + ": \"position\"");
        } else if (attachment.contains("position")) {
          throw AssetFormatError(at + ": a \"position\" without a texture");
        }
        data.SetAttachmentData(name, std::move(shown));
      }
      skin.SetAttachment(slot, name);
    }
    data.AddSkin(std::move(skin));
  }
}

AssetJson WritePoseData(const SkeletonData& data) {
  AssetJson json = AssetJson::object();
  const SkeletonBounds& b = data.bounds();
  json["bounds"] = {{"x", b.x}, {"y", b.y}, {"width", b.width}, {"height", b.height}};
  AssetJson bones = AssetJson::array();
  for (const SkeletonBoneData& bone : data.bones()) {
    AssetJson entry = {{"name", bone.name}, {"x", bone.x}, {"y", bone.y}, {"rotation", bone.rotation},
                       {"scaleX", bone.scaleX}, {"scaleY", bone.scaleY}};
    if (bone.parent >= 0) entry["parent"] = data.bones()[static_cast<size_t>(bone.parent)].name;
    bones.push_back(std::move(entry));
  }
  json["bones"] = std::move(bones);
  AssetJson slots = AssetJson::array();
  for (const SkeletonSlotData& slot : data.slots())
    slots.push_back({{"name", slot.name}, {"bone", data.bones()[static_cast<size_t>(slot.bone)].name},
                     {"attachment", slot.attachment}});
  json["slots"] = std::move(slots);
  AssetJson skins = AssetJson::array();
  for (const SkeletonSkin& skin : data.skins()) {
    AssetJson attachments = AssetJson::array();
    for (const SkeletonSkin::Entry& entry : skin.entries()) {
      AssetJson written = {{"slot", data.slots()[static_cast<size_t>(entry.slot)].name}, {"name", entry.attachment}};
      if (const SkeletonAttachmentData* shown = data.FindAttachment(entry.attachment)) {
        written["image"] = shown->image;
        written["width"] = shown->width;
        written["height"] = shown->height;
        written["x"] = shown->x;
        written["y"] = shown->y;
        if (!shown->texture.empty()) {
          written["texture"] = shown->texture;
          written["position"] = {shown->position.x, shown->position.y};
        }
      }
      attachments.push_back(std::move(written));
    }
    skins.push_back({{"name", skin.name()}, {"attachments", std::move(attachments)}});
  }
  json["skins"] = std::move(skins);
  return json;
}

// A bone timeline's turn, move and scale keys or a slot timeline's colour keys, with what they key.
void ReadPoseKeys(const AssetJson& line, const SkeletonData& data, SkeletonTimeline& timeline, const std::string& what) {
  const std::string bone = OptionalText(line, "bone", what);
  const std::string slot = OptionalText(line, "slot", what);
  const std::string where = what + ": " + timeline.type + " timeline";
  if (!bone.empty()) {
    timeline.bone = data.FindBone(bone);
    if (timeline.bone < 0) throw AssetFormatError(where + ": no bone " + bone);
  }
  if (!slot.empty()) {
    timeline.slot = data.FindSlot(slot);
    if (timeline.slot < 0) throw AssetFormatError(where + ": no slot " + slot);
  }
  timeline.rotate = ReadKeys(line, "rotate", 1, where);
  timeline.translate = ReadKeys(line, "translate", 2, where);
  timeline.scale = ReadKeys(line, "scale", 2, where);
  timeline.color = ReadKeys(line, "color", 4, where);
  const bool boneKeys = !(timeline.rotate.empty() && timeline.translate.empty() && timeline.scale.empty());
  if (boneKeys && timeline.bone < 0) throw AssetFormatError(where + ": keys without a \"bone\"");
  if (!timeline.color.empty() && timeline.slot < 0) throw AssetFormatError(where + ": colour keys without a \"slot\"");
}

}  // namespace

void SkeletonDataAsset::ReadAsset(const AssetJson& json) {
  if (!json.is_object()) throw AssetFormatError("skeleton data: not an object");
  assetName_ = json.contains("name") ? RequiredText(json, "name", "skeleton data") : std::string();
  skeleton_.reset();
  if (!json.contains("skeleton") || json["skeleton"].is_null()) return;
  const std::string what = "skeleton data " + assetName();
  auto data = std::make_unique<SkeletonData>();
  ReadPoseData(json["skeleton"], *data, what);
  for (const AssetJson& entry : OptionalList(json["skeleton"], "animations", what)) {
    SkeletonAnimation animation;
    animation.name = RequiredText(entry, "name", what + ": an animation");
    const std::string where = what + ": animation " + animation.name;
    animation.duration = OptionalNumber(entry, "duration", where);
    for (const AssetJson& line : OptionalList(entry, "timelines", where)) {
      SkeletonTimeline timeline;
      timeline.type = RequiredText(line, "type", where + ": a timeline");
      for (const AssetJson& event : OptionalList(line, "events", where))
        timeline.events.push_back({RequiredText(event, "name", where + ": an event"), OptionalNumber(event, "time", where)});
      ReadPoseKeys(line, *data, timeline, where);
      animation.timelines.push_back(std::move(timeline));
    }
    data->AddAnimation(std::move(animation));
  }
  skeleton_ = std::move(data);
}

std::string SkeletonDataAsset::WriteAssetText() {
  AssetJson json = AssetJson::object();
  json["name"] = assetName();
  if (!skeleton_) return json.dump();
  AssetJson animations = AssetJson::array();
  for (const SkeletonAnimation& animation : skeleton_->animations()) {
    AssetJson timelines = AssetJson::array();
    for (const SkeletonTimeline& timeline : animation.timelines) {
      AssetJson events = AssetJson::array();
      for (const SkeletonEvent& event : timeline.events) events.push_back({{"name", event.name}, {"time", event.time}});
      AssetJson written = {{"type", timeline.type}, {"events", events}};
      if (timeline.bone >= 0) written["bone"] = skeleton_->bones()[static_cast<size_t>(timeline.bone)].name;
      if (timeline.slot >= 0) written["slot"] = skeleton_->slots()[static_cast<size_t>(timeline.slot)].name;
      if (!timeline.rotate.empty()) written["rotate"] = WriteKeys(timeline.rotate, 1);
      if (!timeline.translate.empty()) written["translate"] = WriteKeys(timeline.translate, 2);
      if (!timeline.scale.empty()) written["scale"] = WriteKeys(timeline.scale, 2);
      if (!timeline.color.empty()) written["color"] = WriteKeys(timeline.color, 4);
      timelines.push_back(std::move(written));
    }
    animations.push_back({{"name", animation.name}, {"duration", animation.duration}, {"timelines", timelines}});
  }
  AssetJson skeleton = WritePoseData(*skeleton_);
  skeleton["animations"] = std::move(animations);
  json["skeleton"] = std::move(skeleton);
  return json.dump();
}

}  // namespace platform
