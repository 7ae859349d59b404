#pragma once
// The interface is generic and lives in core, where the registry base implements it.
#include "core/i_manager.h"
