// nlohmann::ordered_json for the tests, compiled once (see json_instances.h).
#include "support/json_instances.h"

RPG_JSON_INSTANCES(, nlohmann::ordered_map)
