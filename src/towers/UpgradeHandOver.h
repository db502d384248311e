#pragma once
// What a tower of some families hands to the tower of the same family that replaces it on its node: a firewall
// its burning road tiles, a moderator its defenders' gathering point, a totem its chosen stat and the turn of its
// icon. The tower factory asks for it before the old tower goes; this header gathers the three families for it.

#include "towers/firewall/FirewallTower.h"
#include "towers/moderator/ModeratorTowerActionComponent.h"
#include "towers/moderator/ModeratorTowerEntity.h"
#include "towers/totem/TotemTower.h"
