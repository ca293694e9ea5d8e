#pragma once
// The quest configs by id; the order of the entries is the order in which the quests are created.
#include "engine/assets/AssetLink.h"
#include "game/GameScripts/Configs/ConfigsContainerDictionary.h"
#include "game/GameScripts/Quests/QuestConfig.h"
#include "game/GameScripts/Quests/QuestId.h"

class QuestsConfig : public ConfigsContainerDictionary<engine::AssetLink<QuestConfig>, QuestId> {};
