/*
 * Reads game time out of line, sparing the header GameContext's include.
 */
#include "core/cooltime_data.h"

#include "core/game_context.h"

float CooltimeClock::Now() { return GameContext::GameTime(); }
