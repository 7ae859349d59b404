#pragma once
// The look changer: steps one part of a portrait forwards or backwards inside fixed ranges,
// wrapping at both ends, and tells which selectors must be redrawn. A plain object each window
// that changes a look makes for itself.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/characters/hero_portrait_data.h"
#include "ui/windows/shop/ui_skin_group.h"

class PotraitChangeBehaviour {
 public:
  using SkinSelectType = UISkinGroup::SkinSelectType;
  using ChanageDirection = UISkinGroup::ChanageDirection;
  using FacialColor = HeroPortraitData::FacialColor;

  PotraitChangeBehaviour() { changeTypeList.reserve(3); }

  // Changes the portrait in place; the parts whose selectors must be redrawn, the changed one
  // first. The list is reused: the next call overwrites it.
  const std::vector<SkinSelectType>& ChangeNext(HeroPortraitData& portrait, SkinSelectType skinType, ChanageDirection dir);

  // One step inside [min, max] (both included), wrapping to the other end when the step leaves
  // it; -1 for a range that is not exactly two numbers.
  static int32_t GetNext(const std::vector<int32_t>& range, int32_t current, int32_t changeDir);
  // One step through a list, wrapping at both ends; a value not in the list starts from index
  // changeDir. An empty list gives the current value back.
  template <class T>
  static T GetNext(const std::vector<T>& list, T current, int32_t changeDir) {
    if (list.empty()) return current;
    const auto found = std::find(list.begin(), list.end(), current);
    const int32_t count = static_cast<int32_t>(list.size());
    int32_t i = found == list.end() ? changeDir : static_cast<int32_t>(found - list.begin()) + changeDir;
    if (i < 0) i = count - 1;
    if (i >= count) i = 0;
    return list[static_cast<size_t>(i)];
  }

  std::vector<int32_t> raceRange{0, 3};
  std::vector<int32_t> faceRange{1, 8};
  std::vector<int32_t> toneRange{1, 4};
  std::vector<int32_t> hairRange{0, 16};
  std::vector<int32_t> facialRange{0, 16};
  std::vector<FacialColor> hairColorList{FacialColor::black, FacialColor::blonde, FacialColor::blue,
                                               FacialColor::brown};

 private:
  std::vector<SkinSelectType> changeTypeList;
};
