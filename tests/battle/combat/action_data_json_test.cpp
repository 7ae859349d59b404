// The JSON form of the action data records and of the hit payload that a hero's started actions
// travel in: members in declaration order, enumerations as numbers, vectors as x, y, z, optionals
// as null; a reader that fills what it finds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/characters/character_photon_sync.h"
#include "battle/combat/action_data_json.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;

// Gives a value to each member that kFullHit names, both optionals included, so the round trip
// covers the whole payload. The expected text is written by hand, so a value changed here must be
// changed there too.
ProjectileHitData FullHit() {
  ProjectileHitData hit;
  hit.ownerID = 7;
  hit.ownerCharacterType = 1;
  hit.ownerLevel = 45;
  hit.ownerPartyID = 2;
  hit.direction = CharacterDirectionType::Left;
  hit.ownerPosition = {1.5f, -2, 0};
  hit.startPosition = {0.1f, 0.25f, 0};
  hit.moveDirection = platform::Vector3{1, 0, 0};
  hit.penetration = 0.5f;
  // Filled by position: finalDamage 120, damageBase 100, criticalDamageRate 1.5, criticalRate
  // 2500, isCritical true. Reordering the struct's members would shift these values and the JSON
  // order together.
  hit.physicalDamage = {120, 100, 1.5, 2500, true};
  hit.spellDamage = {0, 30, 1.25, 0, false};
  hit.targetID = 9;
  hit.splashDistance = 40;
  hit.knockbackPower = 3;
  hit.retargetingRange = 100;
  hit.absorbHpValue = 0.05f;
  hit.absorbHpResult = 0.05f;
  hit.absorbHpRate = 10000;
  hit.absorbMpValue = 0;
  hit.absorbMpResult = 0;
  hit.absorbMpRate = 0;
  hit.absorbHpByDamage = 0.1f;
  hit.bossDamageBonus = 1.2f;
  hit.skillNo = 12;
  hit.hitEffectImg = "normal_hit";
  hit.applyBuffNo = 3;
  hit.applyBuffLevel = 2;
  hit.applyBuffIsHostile = true;
  hit.targetHpDamage = 0;
  hit.targetMaxHpDamage = 0.02f;
  hit.skillDamageType = SkillDamageType::SpellDamage;
  // Also positional: type, isHit, damage 150, mpBarrierDamage 5, recoveryHP 0, recovertyMP 0,
  // isBlocking, blockingDamage 20. The type HitCritical comes out as 2 in the text.
  hit.result = ProjectileHitData::HitResult{ProjectileHitData::HitResult::Type::HitCritical, true, 150, 5, 0, 0, true, 20};
  return hit;
}

// The comparison is by exact text, so the number format counts too: a whole float keeps its ".0"
// (40.0), an integer has none (120), and 0.1f is written as 0.1 and not as its widened double
// value. Key spellings such as recovertyMP are part of the format.
constexpr const char* kFullHit =
    R"({"ownerID":7,"ownerCharacterType":1,"ownerLevel":45,"ownerPartyID":2,"direction":0,)"
    R"("ownerPosition":{"x":1.5,"y":-2.0,"z":0.0},"startPosition":{"x":0.1,"y":0.25,"z":0.0},)"
    R"("moveDirection":{"x":1.0,"y":0.0,"z":0.0},"penetration":0.5,)"
    R"("physicalDamage":{"finalDamage":120,"damageBase":100,"criticalDamageRate":1.5,"criticalRate":2500,"isCritical":true},)"
    R"("spellDamage":{"finalDamage":0,"damageBase":30,"criticalDamageRate":1.25,"criticalRate":0,"isCritical":false},)"
    R"("targetID":9,"splashDistance":40.0,"knockbackPower":3.0,"retargetingRange":100.0,"absorbHpValue":0.05,)"
    R"("absorbHpResult":0.05,"absorbHpRate":10000,"absorbMpValue":0.0,"absorbMpResult":0.0,"absorbMpRate":0,)"
    R"("absorbHpByDamage":0.1,"bossDamageBonus":1.2,"skillNo":12,"hitEffectImg":"normal_hit","applyBuffNo":3,)"
    R"("applyBuffLevel":2,"applyBuffIsHostile":true,"targetHpDamage":0.0,"targetMaxHpDamage":0.02,)"
    R"("skillDamageType":1,"result":{"type":2,"isHit":true,"damage":150,"mpBarrierDamage":5,"recoveryHP":0,)"
    R"("recovertyMP":0,"isBlocking":true,"blockingDamage":20}})";

template <class T>
std::string Text(const T& record) {
  return CharacterPhotonSync::SerializeActionData(record);
}

// The record's text, and the record read back gives the same text.
template <class T>
std::function<std::pair<std::string, std::string>()> Case(T record) {
  // The record is captured by value because the lambda runs after Case has returned. The
  // std::function return type hides T, which lets rows of different record types share one array.
  // Comparing texts means the records need no equality operator.
  return [record] {
    const std::string text = Text(record);
    return std::pair{text, Text(CharacterPhotonSync::DeserializeActionData<T>(text))};
  };
}

TEST(ActionDataJson, EachRecordIsItsMembersInOrderAndReadsBackTheSame) {
  // jumpCurve is left unset, so the expected text has null for it, while the nested hitData
  // differs from an empty hit in one member only.
  DashData dash;
  dash.targetID = 4;
  dash.skillNo = 5;
  dash.skillLevel = 2;
  dash.jumpHeight = 30;
  dash.hitData.hitEffectImg = "dash";
  RotateData rotate;
  rotate.skillNo = 8;
  rotate.weaponFxName = "spin";
  struct Row {
    const char* name;
    std::function<std::pair<std::string, std::string>()> run;
    std::string expected;
  };
  // Shows the defaults a new hit starts from. Most are zero, but direction is 1, and the three
  // optionals moveDirection, skillDamageType and result are written as null.
  const std::string emptyHit =
      R"({"ownerID":0,"ownerCharacterType":0,"ownerLevel":0,"ownerPartyID":0,"direction":1,)"
      R"("ownerPosition":{"x":0.0,"y":0.0,"z":0.0},"startPosition":{"x":0.0,"y":0.0,"z":0.0},"moveDirection":null,)"
      R"("penetration":0.0,"physicalDamage":{"finalDamage":0,"damageBase":0,"criticalDamageRate":0.0,"criticalRate":0,)"
      R"("isCritical":false},"spellDamage":{"finalDamage":0,"damageBase":0,"criticalDamageRate":0.0,"criticalRate":0,)"
      R"("isCritical":false},"targetID":0,"splashDistance":0.0,"knockbackPower":0.0,"retargetingRange":0.0,)"
      R"("absorbHpValue":0.0,"absorbHpResult":0.0,"absorbHpRate":0,"absorbMpValue":0.0,"absorbMpResult":0.0,)"
      R"("absorbMpRate":0,"absorbHpByDamage":0.0,"bossDamageBonus":0.0,"skillNo":0,"hitEffectImg":"",)"
      R"("applyBuffNo":0,"applyBuffLevel":0,"applyBuffIsHostile":false,"targetHpDamage":0.0,"targetMaxHpDamage":0.0,)"
      R"("skillDamageType":null,"result":null})";
  std::string dashHit = emptyHit;
  // 17 is the length of "hitEffectImg":"" with its quotes: 14 for the key, 1 for the colon and 2
  // for the empty string. The edit keeps the dash row in step with emptyHit.
  dashHit.replace(dashHit.find(R"("hitEffectImg":"")"), 17, R"("hitEffectImg":"dash")");
  // The leading {} in MoveData, KnockbackData and the like initialises the base part of the
  // aggregate; the record's own members follow it. The key dirction is spelled as the member is.
  const Row rows[] = {
      {"ActionDataEmpty", Case(ActionDataEmpty{}), "{}"},
      {"MoveData", Case(MoveData{{}, {-0.6f, 0.8f, 0}, true}), R"({"dirction":{"x":-0.6,"y":0.8,"z":0.0},"isMove":true})"},
      {"MoveToTargetPositionData", Case(MoveToTargetPositionData{{}, {300, 12.5f, 0}}),
       R"({"position":{"x":300.0,"y":12.5,"z":0.0}})"},
      {"KnockbackData", Case(KnockbackData{{}, {-250, 0, 0}, 3}), R"({"power":{"x":-250.0,"y":0.0,"z":0.0},"ccLockId":3})"},
      {"SkillActionData", Case(SkillActionData{{}, 21}), R"({"skillNo":21})"},
      {"DashData", Case(dash),
       R"({"targetID":4,"skillNo":5,"skillLevel":2,"jumpHeight":30.0,"jumpCurve":null,"hitData":)" + dashHit + "}"},
      {"RotateData", Case(rotate), R"({"skillNo":8,"weaponFxName":"spin","hitData":)" + emptyHit + "}"},
      {"ProjectileHitData", Case(FullHit()), kFullHit},
      {"ProjectileHitData::empty", Case(ProjectileHitData{}), emptyHit},
  };
  for (const Row& row : rows) {
    const auto [text, again] = row.run();
    // This checks the writer alone; the next check passes through the reader as well. A member the
    // reader dropped would show up in the FullHit row, where it is not at its default, but not in
    // the empty row.
    EXPECT_EQ(text, row.expected) << row.name;
    EXPECT_EQ(again, row.expected) << row.name << " read back";
  }
}

TEST(ActionDataJson, AReaderFillsWhatItFindsAndATextThatYieldsNoRecordGivesDefaults) {
  // Missing and null members keep their defaults; the nested records are filled member by member.
  const ProjectileHitData hit = CharacterPhotonSync::DeserializeActionData<ProjectileHitData>(
      R"({"ownerID":3,"direction":0,"physicalDamage":{"damageBase":40},"moveDirection":null,"result":{"isHit":true},"extra":1})");
  EXPECT_EQ(hit.ownerID, 3);
  // Left is 0 while the default direction is 1, so this passes only if the number was really read.
  EXPECT_EQ(hit.direction, CharacterDirectionType::Left);
  EXPECT_EQ(hit.physicalDamage.damageBase, 40);
  // The text names only damageBase inside physicalDamage, so its sibling must still hold the
  // default after the nested object is read.
  EXPECT_EQ(hit.physicalDamage.criticalRate, 0);
  EXPECT_FALSE(hit.moveDirection.has_value());
  ASSERT_TRUE(hit.result.has_value());
  EXPECT_TRUE(hit.result->isHit);
  // An object with just isHit is enough to create the optional result; the members it leaves out
  // take the HitResult defaults, here Miss.
  EXPECT_EQ(hit.result->type, ProjectileHitData::HitResult::Type::Miss);
  EXPECT_EQ(hit.targetID, 0);
  EXPECT_EQ(hit.hitEffectImg, "");
  const MoveData partial = CharacterPhotonSync::DeserializeActionData<MoveData>(R"({"dirction":{"y":1}})");
  EXPECT_EQ(partial.dirction, (platform::Vector3{0, 1, 0}));

  // Escapes are decoded, unknown members of any shape passed over, a whole float read as an integer.
  const RotateData rotate = CharacterPhotonSync::DeserializeActionData<RotateData>(
      R"({"weaponFxName":"sp\u00e9\ud83d\ude00n \"q\"","extra":{"a":[1,{"b":[]}],"c":null},"skillNo":4.0,"hitData":{"penetration":1e-1}})");
  EXPECT_EQ(rotate.weaponFxName, "sp\u00e9\U0001F600n \"q\"");
  EXPECT_EQ(rotate.skillNo, 4);
  EXPECT_FLOAT_EQ(rotate.hitData.penetration, 0.1f);

  struct Bad {
    const char* text;
    const char* log;
  };
  // In order: text after the closing brace, a leading zero, an array where a number belongs, a
  // trailing comma, half a surrogate pair, and a string that never closes.
  for (const char* text : {R"({"skillNo":1} x)", R"({"skillNo":01})", R"({"skillNo":[1]})", R"({"skillNo":1,})",
                           R"({"weaponFxName":"\ud83d"})", R"({"weaponFxName":"open)"}) {
    platform::LogCapture capture;
    const RotateData data = CharacterPhotonSync::DeserializeActionData<RotateData>(text);
    // The capture is created afresh for each text, so the count is exactly one error per failed
    // read.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << text;
    // The first and fourth texts hold a well-formed skillNo of 1 ahead of the mistake. Getting 0
    // shows that a failed read yields a default record and not a half-filled one.
    EXPECT_EQ(data.skillNo, 0) << text;
  }
  // The message must name the record type and repeat the input unchanged. The second and third
  // texts are valid JSON, but one has a string for a bool and the other is an array where the
  // record needs an object.
  for (const Bad& bad : {Bad{"not json", "DeserializeObject fail!!! type: MoveData jsonString: not json"},
                         Bad{R"({"isMove":"yes"})", R"(DeserializeObject fail!!! type: MoveData jsonString: {"isMove":"yes"})"},
                         Bad{"[1,2]", "DeserializeObject fail!!! type: MoveData jsonString: [1,2]"}}) {
    platform::LogCapture capture;
    const MoveData data = CharacterPhotonSync::DeserializeActionData<MoveData>(bad.text);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, bad.log)) << bad.text;
    EXPECT_FALSE(data.isMove) << bad.text;
    EXPECT_EQ(data.dirction, platform::Vector3{}) << bad.text;
  }
}

}  // namespace
