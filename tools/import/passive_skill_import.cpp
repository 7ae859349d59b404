/*
 * Registers the passive skill table without a row function of its own.
 */
#include "data/table/table_importers.h"
#include "model/skills/passive_skill_info.h"

void RegisterPassiveSkillImporters() { TableImporters::Register<PassiveSkillTableInAsset>(); }
