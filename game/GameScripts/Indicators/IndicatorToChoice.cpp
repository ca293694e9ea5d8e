/*
 * Aims an indicator at the character of one choice giver spawner and ties its icons to that
 * spawner's events. SetChoiceGiverSpawner finds the spawner through the game factory's map, so the
 * factory must be injected and the map present by then. The countdown event hides the icons and
 * the ready event shows them, while Update rests as long as the timer runs.
 */
#include "game/GameScripts/Indicators/IndicatorToChoice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/render/Renderer.h"
#include "game/GameScripts/Characters/Core/Character.h"
#include "game/GameScripts/Choices/ChoiceGiverSpawner.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Quests/IQuestGiver.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/IndicatorsProvider/IIndicatorsProvider.h"
#include "game/GameScripts/UI/Common/CanvasGroupFader.h"

void IndicatorToChoice::Construct(IIndicatorsProvider* indicators, IGameFactory* factory) {
    indicatorsProvider = indicators;
    gameFactory = factory;
}

void IndicatorToChoice::SetChoiceGiverSpawner(int spawnerId) {
    // Dropped even if the lookup below fails, so the former spawner can no longer show or hide the
    // icons.
    ready.Disconnect();
    countdownStarted.Disconnect();
    ::Map* map = gameFactory ? gameFactory->Map() : nullptr;
    spawner = map ? map->GetChoiceGiverSpawner(spawnerId) : nullptr;
    if (!spawner) {
        engine::Log::Error("The to-choice indicator '{}' finds no choice giver {} in the city.", Name(), spawnerId);
        SetTarget(nullptr);
        return;
    }
    // The cast gives null for a missing character or one that is no quest giver; the spawner's
    // place with radius 0 then serves as target.
    auto* giver = dynamic_cast<IQuestGiver*>(spawner->GetCharacter());
    engine::Renderer* model = giver ? giver->Model() : nullptr;
    // Without a body to aim at, the giver's own place.
    SetTarget(model ? &model->GetTransform() : &spawner->GetTransform());
    SetTargetRadius(model ? model->GetBounds().extents.x : 0.0f);
    TryStartAttractAnimation();
    ready = spawner->OnReady.Connect([this] {
        if (Icons()) Icons()->Show();
    });
    countdownStarted = spawner->OnCountdownStarted.Connect([this] {
        if (Icons()) Icons()->Hide();
    });
}

void IndicatorToChoice::Update() {
    // The inherited step would show the icons again whenever the target lies beyond its radius,
    // undoing the countdown's Hide.
    if (spawner && spawner->IsTimerActive()) return;
    Indicator::Update();
}

void IndicatorToChoice::OnDestroy() {
    ready.Disconnect();
    countdownStarted.Disconnect();
    Indicator::OnDestroy();
}

REGISTER_INJECTION(IndicatorToChoice, void)
ENGINE_REGISTER_TYPE(IndicatorToChoice, "IndicatorToChoice", "Indicator")
