#pragma once
// The game's access to the save store, and the moment of saving: the loss of focus, which is the last moment
// a phone gives an app before it may stop it.
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/storage/SaveStore.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class GameStateMachine;
class IPlayerProgressManager;
class ServicesLocator;

class SaveLoadManager : public engine::Behaviour, public IService {
public:
    // Writes the value under the key into the save store's default file.
    template <class T>
    void Save(const std::string& key, const T& value) {
        engine::SaveStore::Default().Save(key, value);
    }
    // The value stored under the key, or the default when the key is absent.
    template <class T>
    T Load(const std::string& key, T defaultValue) {
        return engine::SaveStore::Default().Load(key, std::move(defaultValue));
    }

    // Deletes the save file and every preference, and starts a new record in memory.
    void ClearAllSaves();

    // Losing focus saves every saveable, unless start-up is still initialising (nothing is complete then).
    void OnApplicationFocus(bool hasFocus) override;

private:
    INJECTION_ACCESS
    void Construct(ServicesLocator* locator, IPlayerProgressManager* progressManager, GameStateMachine* machine);

    engine::Ref<ServicesLocator> servicesLocator;
    IPlayerProgressManager* playerProgressManager = nullptr;
    engine::Ref<GameStateMachine> gameStateMachine;
};
