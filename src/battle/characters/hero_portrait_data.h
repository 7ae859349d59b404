#pragma once
// The hero's portrait record. The body colour is also the colour an armour row gives the body.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/characters/look_type.h"
#include "platform/enum_names.h"

class HeroPortraitData {
 public:
  enum class BodyColor : int32_t {
    none = 0,
    black = 1,
    blue = 2,
    brown = 3,
    gold = 4,
    green = 5,
    gray = 6,
    metal = 7,
    orange = 8,
    pink = 9,
    purple = 10,
    red = 11,
    yellow = 12,
  };

  friend constexpr auto DescribeEnum(BodyColor) {
    using enum BodyColor;
    return platform::MakeEnumTable<BodyColor>("BodyColor", {
        {"none", none}, {"black", black}, {"blue", blue}, {"brown", brown}, {"gold", gold},
        {"green", green}, {"gray", gray}, {"metal", metal}, {"orange", orange}, {"pink", pink},
        {"purple", purple}, {"red", red}, {"yellow", yellow},
    });
  }

  // Hair and beard colour.
  enum class FacialColor : int32_t { none = 0, black = 1, blonde = 2, blue = 3, brown = 4 };
  friend constexpr auto DescribeEnum(FacialColor) {
    using enum FacialColor;
    return platform::MakeEnumTable<FacialColor>(
        "FacialColor", {{"none", none}, {"black", black}, {"blonde", blonde}, {"blue", blue}, {"brown", brown}});
  }

  class Hair {
   public:
    int32_t Color() const { return color; }
    void SetColor(int32_t value) { color = value; }
    void SetDefault() { color = facial = no = 1; }

    int32_t color = 1;
    // 0: no facial hair.
    int32_t facial = 1;
    // 0: bald.
    int32_t no = 1;
  };

  static constexpr int32_t TONE_MAX = 4;
  static constexpr int32_t FACE_MAX = 8;
  static constexpr int32_t HAIR_MAX = 16;
  static constexpr int32_t FACIAL_MAX = 16;
  static constexpr int32_t PORTRAIT_LENGTH = 6;
  static constexpr char SEPERATOR = '_';

  // Every look type, ascending: the types a hero's skin set is worked out for.
  static constexpr std::array<LookType, 10> skinTypes = {
      LookType::Body, LookType::Head,       LookType::HandLeft, LookType::HandRight, LookType::Hair,
      LookType::FacialHair, LookType::Hat,  LookType::Cloth,    LookType::WeaponMain, LookType::WeaponSub};

  // The words of skin names.
  struct Keyword {
    static constexpr const char* Body = "body";
    static constexpr const char* Skin = "skin";
    static constexpr const char* Head = "head";
    static constexpr const char* Hand = "hand";
    static constexpr const char* SkinTone = "skintone";
    static constexpr const char* Facial = "facial";
    static constexpr const char* Hair = "hair";
    static constexpr const char* Idle = "idle";
  };

  // colour + "_body_" + the animation's name (black_body_walk) for the hero's body animations idle,
  // walk and run; null for any other pair. TAnimation is Character::BodyAnimationType.
  template <class TAnimation>
  static const std::string* GetBodyAnimationName(BodyColor bodyColor, TAnimation animationType) {
    return BodyAnimationName(bodyColor, static_cast<int32_t>(animationType));
  }
  static const std::string* BodyAnimationName(BodyColor bodyColor, int32_t animationType);

  void Reset() {
    race = 0;
    tone = 1;
    face = 1;
    hair.SetDefault();
  }
  void CopyTo(HeroPortraitData* target) const {
    if (target == nullptr) return;
    target->race = race;
    target->tone = tone;
    target->face = face;
    target->hair = hair;
  }
  // [tone, face, hair, hair colour, facial hair, race].
  std::vector<int32_t> ToServerData() const {
    std::vector<int32_t> array;
    ToServerData(array);
    return array;
  }
  void ToServerData(std::vector<int32_t>& array) const {
    array.assign({tone, face, hair.no, hair.color, hair.facial, race});
  }
  // Defaults for a missing array or one of four values or fewer; race 0 without a sixth value.
  void CopyFrom(const std::vector<int32_t>* serverData) {
    Reset();
    if (serverData == nullptr || serverData->size() <= 4) return;
    const std::vector<int32_t>& data = *serverData;
    tone = data[0];
    face = data[1];
    hair.no = data[2];
    hair.color = data[3];
    hair.facial = data[4];
    race = data.size() > 5 ? data[5] : 0;
  }
  int32_t GetHashCode() const {
    // Wide fields overlap the next ones; unsigned so that no shift overflows.
    const auto bits = [](int32_t value, int shift) { return static_cast<uint32_t>(value) << shift; };
    return static_cast<int32_t>(bits(tone, 0) | bits(hair.color, 4) | bits(hair.facial, 8) | bits(hair.no, 16) |
                                bits(face, 24) | bits(race, 28));
  }
  bool Equals(const HeroPortraitData* other) const { return other != nullptr && other->GetHashCode() == GetHashCode(); }

  // A RaceType.
  int32_t race = 0;
  int32_t tone = 1;
  int32_t face = 1;
  Hair hair;
};
