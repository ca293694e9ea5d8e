/*
 * Hands the owning object to the scene manager at Awake, which keeps it through scene loads.
 */
#include "game/GameScripts/Common/DontDestroyOnLoad.h"

#include "engine/data/TypeRegistry.h"
#include "engine/core/SceneManager.h"

void DontDestroyOnLoad::Awake() { engine::SceneManager::DontDestroyOnLoad(GetGameObject()); }

ENGINE_REGISTER_TYPE(DontDestroyOnLoad, "DontDestroyOnLoad", "Behaviour")
