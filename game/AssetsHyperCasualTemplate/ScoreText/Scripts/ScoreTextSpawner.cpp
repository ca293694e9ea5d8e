/*
 * Each ShowWorldText and ShowUIText form takes a clone from SpawnWorld or SpawnUI and passes it,
 * or null, to Played, which starts its animation. Both kinds share one list, scoreTexts, whose
 * size is checked against maxTextsCount before a clone is made. Entries leave the list through the
 * static ScoreText::OnDestroyed event, so the count is right only while the subscription made in
 * Construct stands. UI texts also need the injected factory, which gives them their canvas and
 * later their screen position.
 */
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextSpawner.h"

#include <algorithm>

#include "engine/data/Cloning.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/ui/Canvas.h"
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextUI.h"
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextWorld.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"

void ScoreTextSpawner::Construct(engine::Ref<IUIFactory> factory) {
    uiFactory = std::move(factory);
    // Injection may run more than once: one subscription stays.
    ScoreText::OnDestroyed().Unsubscribe(destroyedToken);
    // The event is static and can outlive this spawner, so the callback holds a handle instead of
    // a bare this and does nothing once the spawner is gone.
    engine::Ref<ScoreTextSpawner> self(this);
    destroyedToken = ScoreText::OnDestroyed().Subscribe([self](ScoreText* text) {
        if (ScoreTextSpawner* spawner = self.Get()) spawner->OnScoreTextDestroyed(text);
    });
}

void ScoreTextSpawner::OnDestroy() {
    ScoreText::OnDestroyed().Unsubscribe(destroyedToken);
    destroyedToken = {};
}

void ScoreTextSpawner::OnScoreTextDestroyed(ScoreText* text) {
    // The event fires for every score text, including ones this spawner did not make; those match
    // no entry. Handles that have already gone empty are swept out in the same pass, so they can't
    // hold a place in LiveCount.
    std::erase_if(scoreTexts, [text](const engine::Ref<ScoreText>& live) { return !live || live.Get() == text; });
}

// The comparison is strict: with maxTextsCount at 32, a spawn at 32 live texts still goes through
// and makes 33, and the next one is refused. World and UI texts count together.
bool ScoreTextSpawner::IsFull() const { return maxTextsCount < LiveCount(); }

ScoreTextWorld* ScoreTextSpawner::SpawnWorld() {
    if (IsFull()) return nullptr;
    if (!scoreTextWorldTemplate) {
        engine::Log::Error("The score text spawner '{}' has no world text template.", Name());
        return nullptr;
    }
    ScoreTextWorld* text = engine::Instantiate(*scoreTextWorldTemplate);
    // Only a clone that was really made is listed, since a null entry would count as live until
    // the next text is destroyed.
    if (text) scoreTexts.emplace_back(text);
    return text;
}

ScoreTextUI* ScoreTextSpawner::SpawnUI() {
    if (IsFull()) return nullptr;
    if (!scoreTextUITemplate) {
        engine::Log::Error("The score text spawner '{}' has no UI text template.", Name());
        return nullptr;
    }
    ::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    if (!ui || !ui->Canvas()) {
        engine::Log::Error("The score text spawner '{}' has no UI root with a canvas to show a UI text on.", Name());
        return nullptr;
    }
    // The clone is made directly under the canvas transform because ScoreTextUI::Play sets a local
    // position worked out in that canvas's space.
    ScoreTextUI* text = engine::Instantiate(*scoreTextUITemplate, &ui->Canvas()->GetTransform());
    if (!text) return nullptr;
    // This has to come before Play, which asks the factory for the canvas and the UI camera.
    text->SetUIFactory(uiFactory);
    scoreTexts.emplace_back(text);
    return text;
}

namespace {

// The text, once shown with the arguments of its Play form; none stays none.
template <class Text, class... Args>
Text* Played(Text* text, const engine::Vector3& worldPosition, const Args&... args) {
    if (text) text->Play(worldPosition, args...);
    return text;
}

}  // namespace

ScoreTextWorld* ScoreTextSpawner::ShowWorldText(const engine::Vector3& worldPosition) {
    return Played(SpawnWorld(), worldPosition);
}

ScoreTextWorld* ScoreTextSpawner::ShowWorldText(const engine::Vector3& worldPosition, const std::string& text) {
    return Played(SpawnWorld(), worldPosition, text);
}

ScoreTextWorld* ScoreTextSpawner::ShowWorldText(const engine::Vector3& worldPosition, const std::string& text,
                                                const engine::Color& color) {
    return Played(SpawnWorld(), worldPosition, text, color);
}

ScoreTextUI* ScoreTextSpawner::ShowUIText(const engine::Vector3& worldPosition) {
    return Played(SpawnUI(), worldPosition);
}

ScoreTextUI* ScoreTextSpawner::ShowUIText(const engine::Vector3& worldPosition, const std::string& text) {
    return Played(SpawnUI(), worldPosition, text);
}

ScoreTextUI* ScoreTextSpawner::ShowUIText(const engine::Vector3& worldPosition, const std::string& text,
                                          const engine::Color& color) {
    return Played(SpawnUI(), worldPosition, text, color);
}

ScoreTextUI* ScoreTextSpawner::ShowUIText(const engine::Vector3& worldPosition, const std::string& text,
                                          float duration) {
    ScoreTextUI* shown = SpawnUI();
    // The duration is set before Play because the animation started there is built from it; a
    // later change would miss the tweens already running.
    if (shown) shown->SetDuration(duration);
    return Played(shown, worldPosition, text);
}

void ScoreTextSpawner::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "scoreTextWorldTemplate", scoreTextWorldTemplate);
    engine::Field(v, "scoreTextUITemplate", scoreTextUITemplate);
    engine::Field(v, "maxTextsCount", maxTextsCount);
}

REGISTER_INJECTION(ScoreTextSpawner, void)
ENGINE_REGISTER_TYPE(ScoreTextSpawner, "ScoreTextSpawner", "Behaviour")
