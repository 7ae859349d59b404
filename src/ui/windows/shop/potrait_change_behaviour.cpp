/*
 * Moves one feature of a portrait a step onward and returns the selectors affected. ChangeNext
 * turns the direction into a signed step and lets GetNext wrap it inside that feature's range.
 */
#include "ui/windows/shop/potrait_change_behaviour.h"

// An overshoot lands on the opposite end without carrying a remainder: in [0, 3], 3 plus 1 gives 0
// and 0 minus 1 gives 3. For int32_t vectors this overload is preferred to the template, which
// would take the two bounds for a list of two choices.
int32_t PotraitChangeBehaviour::GetNext(const std::vector<int32_t>& range, int32_t current, int32_t changeDir) {
  if (range.size() != 2) return -1;
  const int32_t value = current + changeDir;
  if (value < range[0]) return range[1];
  if (value > range[1]) return range[0];
  return value;
}

const std::vector<PotraitChangeBehaviour::SkinSelectType>& PotraitChangeBehaviour::ChangeNext(
    HeroPortraitData& portrait, SkinSelectType skinType, ChanageDirection dir) {
  changeTypeList.clear();
  changeTypeList.push_back(skinType);
  const int32_t step = static_cast<int32_t>(dir);
  switch (skinType) {
    case SkinSelectType::Race:
      // Faces and tones differ by race: a new race starts from the first of each.
      portrait.race = GetNext(raceRange, portrait.race, step);
      // The low bound of each range is its first entry. Hair and facial hair are kept across
      // races.
      portrait.face = faceRange[0];
      portrait.tone = toneRange[0];
      changeTypeList.push_back(SkinSelectType::FaceType);
      changeTypeList.push_back(SkinSelectType::SkinTone);
      break;
    case SkinSelectType::FaceType:
      portrait.face = GetNext(faceRange, portrait.face, step);
      break;
    case SkinSelectType::SkinTone:
      portrait.tone = GetNext(toneRange, portrait.tone, step);
      break;
    case SkinSelectType::HairType:
      portrait.hair.no = GetNext(hairRange, portrait.hair.no, step);
      break;
    case SkinSelectType::HairColor:
      // Colours go through the list overload, so the order of hairColorList decides the sequence,
      // not the numeric values. The portrait stores a plain number, hence the casts both ways.
      portrait.hair.color = static_cast<int32_t>(
          GetNext(hairColorList, static_cast<FacialColor>(portrait.hair.color), step));
      break;
    case SkinSelectType::FacialHair:
      portrait.hair.facial = GetNext(facialRange, portrait.hair.facial, step);
      break;
  }
  return changeTypeList;
}
