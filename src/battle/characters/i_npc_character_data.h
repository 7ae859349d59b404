#pragma once
// The data of a character kind with custom skills tells its look which clip each skill plays.
#include <string>

class INpcCharacterData {
 public:
  virtual ~INpcCharacterData() = default;
  // The clip of custom skill 0 to 3.
  virtual std::string GetCustomSkillClipName(int skillIndex) const = 0;
};
