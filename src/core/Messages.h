#pragma once
// Message records published on the event bus (MessageBroker). They are small values, copied
// on delivery and never stored; every field is set by the constructor. Handlers receive them
// as const references, so a subscriber cannot change what the next subscriber sees.
//
// Each area's messages have a header of their own (include the one you use):
#include "core/ViewMessages.h"
#include "core/AppMessages.h"
#include "core/NoticeMessages.h"
#include "core/SkillMessages.h"
#include "core/ItemMessages.h"
#include "core/CombatMessages.h"
