#pragma once
// The JSON form of the action data records and of the hit payload, as a hero's started actions
// travel to the other players of a room: one object per record, its fields in declaration order
// under their own names; numbers and booleans as themselves, enumerations as their integers,
// vectors as {"x", "y", "z"}, an absent optional as null. A reader fills the members it finds
// (absent or null ones keep their defaults) and raises nlohmann's errors for a member of the wrong
// kind. DashData's jump curve is written as null and never read.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "battle/combat/action_data.h"
#include "battle/combat/projectile_hit_data.h"

void to_json(nlohmann::ordered_json& j, const ActionDataEmpty& r);
void to_json(nlohmann::ordered_json& j, const MoveData& r);
void to_json(nlohmann::ordered_json& j, const MoveToTargetPositionData& r);
void to_json(nlohmann::ordered_json& j, const KnockbackData& r);
void to_json(nlohmann::ordered_json& j, const SkillActionData& r);
void to_json(nlohmann::ordered_json& j, const DashData& r);
void to_json(nlohmann::ordered_json& j, const RotateData& r);
void to_json(nlohmann::ordered_json& j, const ProjectileHitData& r);
void to_json(nlohmann::ordered_json& j, const ProjectileHitData::Damage& r);
void to_json(nlohmann::ordered_json& j, const ProjectileHitData::HitResult& r);

// The same readers over nlohmann's plain (map-keyed) documents, which find members faster.
void from_json(const nlohmann::json& j, ActionDataEmpty& r);
void from_json(const nlohmann::json& j, MoveData& r);
void from_json(const nlohmann::json& j, MoveToTargetPositionData& r);
void from_json(const nlohmann::json& j, KnockbackData& r);
void from_json(const nlohmann::json& j, SkillActionData& r);
void from_json(const nlohmann::json& j, DashData& r);
void from_json(const nlohmann::json& j, RotateData& r);
void from_json(const nlohmann::json& j, ProjectileHitData& r);
void from_json(const nlohmann::json& j, ProjectileHitData::Damage& r);
void from_json(const nlohmann::json& j, ProjectileHitData::HitResult& r);

// The compact text of a record, written straight from its fields: the same members and values as
// to_json's document dumped.
std::string ActionDataJson(const ActionDataEmpty& r);
std::string ActionDataJson(const MoveData& r);
std::string ActionDataJson(const MoveToTargetPositionData& r);
std::string ActionDataJson(const KnockbackData& r);
std::string ActionDataJson(const SkillActionData& r);
std::string ActionDataJson(const DashData& r);
std::string ActionDataJson(const RotateData& r);
std::string ActionDataJson(const ProjectileHitData& r);

// The wire text read straight into a record, with the readers' rules; false (the record half
// filled, to be dropped) for a text that is no JSON object or has a member of the wrong kind.
bool ReadActionDataJson(std::string_view text, ActionDataEmpty& r);
bool ReadActionDataJson(std::string_view text, MoveData& r);
bool ReadActionDataJson(std::string_view text, MoveToTargetPositionData& r);
bool ReadActionDataJson(std::string_view text, KnockbackData& r);
bool ReadActionDataJson(std::string_view text, SkillActionData& r);
bool ReadActionDataJson(std::string_view text, DashData& r);
bool ReadActionDataJson(std::string_view text, RotateData& r);
bool ReadActionDataJson(std::string_view text, ProjectileHitData& r);

void from_json(const nlohmann::ordered_json& j, ActionDataEmpty& r);
void from_json(const nlohmann::ordered_json& j, MoveData& r);
void from_json(const nlohmann::ordered_json& j, MoveToTargetPositionData& r);
void from_json(const nlohmann::ordered_json& j, KnockbackData& r);
void from_json(const nlohmann::ordered_json& j, SkillActionData& r);
void from_json(const nlohmann::ordered_json& j, DashData& r);
void from_json(const nlohmann::ordered_json& j, RotateData& r);
void from_json(const nlohmann::ordered_json& j, ProjectileHitData& r);
void from_json(const nlohmann::ordered_json& j, ProjectileHitData::Damage& r);
void from_json(const nlohmann::ordered_json& j, ProjectileHitData::HitResult& r);
