// nlohmann::ordered_json, compiled once (see json_instances.h).
#include "core/json_instances.h"

RPG_JSON_INSTANCES(, nlohmann::ordered_map)
