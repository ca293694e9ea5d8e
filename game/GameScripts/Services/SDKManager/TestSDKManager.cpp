/*
 * Imitates the SDK's start-up with a timer: Initialize schedules a delayed call that marks the
 * service ready and runs onComplete. Separately, SubscribeEvents listens to the state machine, and
 * OnStateChanged logs the states it recognises. Initialize does not subscribe, so that logging
 * needs its own call.
 */
#include "game/GameScripts/Services/SDKManager/TestSDKManager.h"

#include <memory>

#include "engine/events/Log.h"
#include "engine/tween/Tweens.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/LevelCompletedState.h"
#include "game/GameScripts/Infrastructure/States/LevelFailedState.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"

REGISTER_INJECTION(TestSDKManager, void)

TestSDKManager::~TestSDKManager() { ready.Kill(); }

void TestSDKManager::Construct(engine::Ref<GameStateMachine> machine) { gameStateMachine = machine; }

void TestSDKManager::Initialize(Action onComplete) {
    std::weak_ptr<TestSDKManager*> alive = self;
    // The handle is kept so that the destructor can kill a call still waiting.
    ready = engine::Tweens::DelayedCall(ReadyDelay, [alive, onComplete] {
        auto manager = alive.lock();
        if (!manager) return;
        (*manager)->isReady = true;
        engine::Log::Info("TestSDKManager is ready.");
        if (onComplete) onComplete();
    }, true);
}

void TestSDKManager::SubscribeEvents() {
    // Must follow Construct: without a state machine nothing is connected, and later changes go
    // unlogged.
    if (!gameStateMachine) return;
    stateChanged = gameStateMachine->OnStateChanged.Connect([this](IState* state) { OnStateChanged(state); });
}

void TestSDKManager::OnStateChanged(IState* state) {
    // A dynamic_cast of a null pointer gives null, so a null state, like an unrecognised one, logs
    // nothing.
    if (dynamic_cast<LevelLoopState*>(state)) {
        engine::Log::Info("TestSDKManager.OnLevelStart();");
    } else if (dynamic_cast<LevelCompletedState*>(state)) {
        engine::Log::Info("TestSDKManager.OnLevelComplete();");
    } else if (dynamic_cast<LevelFailedState*>(state)) {
        engine::Log::Info("TestSDKManager.OnLevelFail();");
    }
}
