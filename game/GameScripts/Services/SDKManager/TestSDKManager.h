#pragma once
// A publisher SDK service for running without the SDK: ready one real second after its start. Not registered;
// its state-change logging is there for whoever subscribes it.
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/SDKManager/ISDKManager.h"

class GameStateMachine;
class IState;

class TestSDKManager : public ISDKManager {
public:
    static constexpr float ReadyDelay = 1.0f;

    ~TestSDKManager() override;

    // Never raised.
    engine::Event<> OnLoaded;

    void Construct(engine::Ref<GameStateMachine> machine);

    bool IsReady() const override { return isReady; }
    void Initialize(Action onComplete) override;
    // Logs the level start, completion or failure that each play, completed or failed state stands for.
    void SubscribeEvents();

private:
    void OnStateChanged(IState* state);

    engine::Ref<GameStateMachine> gameStateMachine;
    engine::ScopedConnection stateChanged;
    engine::Tween ready;
    std::shared_ptr<TestSDKManager*> self = std::make_shared<TestSDKManager*>(this);
    bool isReady = false;
};
