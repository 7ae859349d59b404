// nlohmann::json, compiled once (see json_instances.h).
#include "core/json_instances.h"

RPG_JSON_INSTANCES(, std::map)
