#pragma once
// The arguments of "CombatDefeat" live beside its view.
#include "ui/views/combat/UIViewCombatDefeat.h"
