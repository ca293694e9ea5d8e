/*
 * Turns every play request into one coroutine that moves pooled icons over the UI canvas. The Play
 * overloads convert world points to canvas points, the shorter forms fill in the configured
 * defaults, and all of them end in the longest PlayUI, which starts Flight. Flight takes icons,
 * runs Phase once for the splash and once for the approach, then hands the icons back and reports.
 * An icon moves between pooledParticles and activeParticles, and carries the number of the flight
 * that took it, so that overlapping flights leave each other's icons alone.
 */
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/AttractableParticlesSystemUI.h"

#include <algorithm>

#include "engine/data/Cloning.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/AttractableParticleUI.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/Services/VibrationController/IVibrationController.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/Utilities/Easing/EasingFunctionsSingle.h"
#include "game/GameScripts/Utilities/Extensions/UIExtensions.h"

namespace {

// Icons start each flight at scale 0, grow to SplashScale while they spread, and shrink to
// ArrivalScale on the way to the target.
constexpr float SplashScale = 1.0f;
constexpr float ArrivalScale = 0.5f;

// Finds the icon by address and takes out the first match; an icon that is not in the list changes
// nothing.
void Remove(std::vector<engine::Ref<AttractableParticleUI>>& list, const AttractableParticleUI& particle) {
    auto it = std::find(list.begin(), list.end(), &particle);
    if (it != list.end()) list.erase(it);
}

}  // namespace

// The factory and the vibration controller may be null: ToCanvas and Flight check them before use.
void AttractableParticlesSystemUI::Construct(engine::Ref<IUIFactory> factory, engine::Ref<IVibrationController> vibration,
                                             ICameraManager* cameras) {
    uiFactory = std::move(factory);
    vibrationController = std::move(vibration);
    cameraManager = cameras;
}

void AttractableParticlesSystemUI::OnEnable() { Stop(); }

void AttractableParticlesSystemUI::Start() { EnsurePool(); }

void AttractableParticlesSystemUI::OnDisable() { Stop(); }

void AttractableParticlesSystemUI::EnsurePool() {
    // Built once: building it again would destroy the icons of a flight under way.
    if (poolBuilt) return;
    // Set before the build, so a build that fails for want of a template or container is not
    // repeated on each play; TakeParticle still tries to add icons one by one.
    poolBuilt = true;
    CreatePool();
}

void AttractableParticlesSystemUI::CreatePool() {
    if (container) {
        engine::Transform& parent = *container;
        // Counting down keeps the remaining indices valid even if a destroyed child leaves its
        // parent at once.
        for (int i = parent.ChildCount() - 1; i >= 0; --i) engine::Object::Destroy(&parent.GetChild(i)->GetGameObject());
    }
    // Both lists are emptied because their icons may have been among the children just destroyed.
    pooledParticles.clear();
    activeParticles.clear();
    CreateParticles(poolSize);
}

void AttractableParticlesSystemUI::CreateParticles(int count) {
    if (!particleTemplate || !container) {
        engine::Log::Error("The flying icons '{}' have no particle template or no container to build icons in.", Name());
        return;
    }
    for (int i = 0; i < count; ++i) {
        AttractableParticleUI* particle = engine::Instantiate(*particleTemplate, container.Get());
        // A failed clone ends the loop, so the pool may hold fewer icons than asked for.
        if (!particle) return;
        particle->Initialize();
        pooledParticles.emplace_back(particle);
    }
}

void AttractableParticlesSystemUI::ActivateParticle(AttractableParticleUI& particle) {
    // Without this check a second call would list the icon as active twice. DeactivateParticle has
    // the matching check, which keeps an icon from entering the pool twice.
    if (particle.IsActive()) return;
    activeParticles.emplace_back(&particle);
    Remove(pooledParticles, particle);
    particle.Activate();
}

void AttractableParticlesSystemUI::DeactivateParticle(AttractableParticleUI& particle) {
    if (!particle.IsActive()) return;
    Remove(activeParticles, particle);
    pooledParticles.emplace_back(&particle);
    // Flight numbers start at 1, so 0 marks an icon that no flight owns, and a routine still
    // running passes it by.
    particle.SetFlight(0);
    particle.Deactivate();
}

// Only returns the icons and does not end the routines. A flight still running after a direct call
// finds none of its icons under its number, waits out its time and still calls back.
void AttractableParticlesSystemUI::Stop() {
    // A copy: each deactivation takes its icon off the list.
    std::vector<engine::Ref<AttractableParticleUI>> active = activeParticles;
    for (const auto& particle : active) {
        if (particle) DeactivateParticle(*particle);
    }
    // The loop skips null entries, so they are still listed here and would otherwise count in
    // ActiveCount.
    std::erase(activeParticles, nullptr);
}

engine::Vector2 AttractableParticlesSystemUI::ToCanvas(const engine::Vector3& world) const {
    ::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    if (!ui || !ui->CanvasRectTransform() || !ui->UICamera()) {
        engine::Log::Error("The flying icons '{}' have no UI root with a canvas and a UI camera: they fly from and to "
                           "the canvas's centre.",
                           Name());
        return engine::Vector2::Zero;
    }
    return UIExtensions::WorldToCanvasPosition(*ui->CanvasRectTransform(), *ui->UICamera(), world);
}

bool AttractableParticlesSystemUI::HasAttractor() const {
    if (attractor) return true;
    engine::Log::Error("The flying icons '{}' have no attractor: they fly back to where they start.", Name());
    return false;
}

void AttractableParticlesSystemUI::Play(const engine::Vector3& from, int amount, Callback onComplete) {
    // Without an attractor the start doubles as the target, so the icons splash out and return.
    Play(from, HasAttractor() ? attractor->Position() : from, amount, splashDuration, std::move(onComplete));
}

void AttractableParticlesSystemUI::Play(const engine::Vector3& from, Callback onComplete) {
    Play(from, splashParticlesDefaultAmount, std::move(onComplete));
}

void AttractableParticlesSystemUI::Play(const engine::Vector3& from, const engine::Vector3& to, Callback onComplete) {
    Play(from, to, splashParticlesDefaultAmount, splashDuration, std::move(onComplete));
}

void AttractableParticlesSystemUI::Play(const engine::Vector3& from, const engine::Vector3& to, int amount,
                                        Callback onComplete) {
    Play(from, to, amount, splashDuration, std::move(onComplete));
}

void AttractableParticlesSystemUI::Play(const engine::Vector3& from, const engine::Vector3& to, int amount,
                                        float duration, Callback onComplete) {
    // Both points are converted once, at the start: a target that moves during the flight is not
    // followed.
    PlayUI(ToCanvas(from), ToCanvas(to), amount, duration, std::move(onComplete));
}

void AttractableParticlesSystemUI::PlayUI(engine::Vector2 from, Callback onComplete) {
    PlayUI(from, splashParticlesDefaultAmount, std::move(onComplete));
}

void AttractableParticlesSystemUI::PlayUI(engine::Vector2 from, int amount, Callback onComplete) {
    // The attractor stands in the world like any transform: its canvas point is where the UI camera sees it.
    engine::Vector2 to = HasAttractor() ? ToCanvas(attractor->Position()) : from;
    PlayUI(from, to, amount, splashDuration, std::move(onComplete));
}

void AttractableParticlesSystemUI::PlayUI(engine::Vector2 from, engine::Vector2 to, Callback onComplete) {
    PlayUI(from, to, splashParticlesDefaultAmount, splashDuration, std::move(onComplete));
}

void AttractableParticlesSystemUI::PlayUI(engine::Vector2 from, engine::Vector2 to, int amount, Callback onComplete) {
    PlayUI(from, to, amount, splashDuration, std::move(onComplete));
}

void AttractableParticlesSystemUI::PlayUI(engine::Vector2 from, engine::Vector2 to, int amount, float duration,
                                          Callback onComplete) {
    // Checked before anything is taken from the pool. The request is dropped whole, so onComplete
    // is not called either.
    if (!GetGameObject().ActiveInHierarchy()) {
        engine::Log::Error("The flying icons '{}' are inactive: the flight does not start.", Name());
        return;
    }
    // A play can come before Start, when the pool is not built yet.
    EnsurePool();
    // A negative amount becomes 0, since Flight casts it to an unsigned size for reserve. Such a
    // flight still runs both phases and calls back.
    StartRoutine(Flight(from, to, std::max(0, amount), duration, std::move(onComplete)), "flight of '" + Name() + "'");
}

// Takes the icon returned last and adds one when the pool is empty. Null comes back only if that
// icon could not be built.
AttractableParticleUI* AttractableParticlesSystemUI::TakeParticle(int flight) {
    std::erase(pooledParticles, nullptr);
    if (pooledParticles.empty()) CreateParticles(1);
    if (pooledParticles.empty()) return nullptr;
    AttractableParticleUI* particle = pooledParticles.back().Get();
    pooledParticles.pop_back();
    activeParticles.emplace_back(particle);
    particle->SetFlight(flight);
    particle->Activate();
    return particle;
}

engine::Routine AttractableParticlesSystemUI::Flight(engine::Vector2 from, engine::Vector2 to, int amount,
                                                     float duration, Callback onComplete) {
    // Raised before use, so the first flight is number 1 and none gets the 0 of a free icon.
    const int flight = ++lastFlight;
    std::vector<engine::Ref<AttractableParticleUI>> taken;
    taken.reserve(static_cast<std::size_t>(amount));
    for (int i = 0; i < amount; ++i) {
        AttractableParticleUI* particle = TakeParticle(flight);
        // When no more icons can be built the flight goes on with those it has, even with none, so
        // its callback still comes.
        if (!particle) break;
        taken.emplace_back(particle);
        if (!sprites.empty()) {
            const auto& icon = sprites[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())))];
            // A missing icon keeps the template's picture rather than showing a blank square.
            if (icon) particle->SetSprite(icon.Get());
        }
        particle->TeleportTo(from);
        particle->SetScale(0);
    }
    // No null check is needed here, as nothing suspends the routine between taking the icons and
    // this loop. After a phase they may be gone, so the later loops check.
    for (const auto& particle : taken) {
        // Each icon gets its own point in a circle around the start; with splashRadius 20 it lies
        // at most 20 canvas units away.
        particle->SetTargetScreenPoint(from + engine::Random::InsideUnitCircle() * splashRadius);
        particle->SetTargetScale(SplashScale);
    }
    const float half = duration * 0.5f;
    co_await Phase(taken, flight, half, true);
    for (const auto& particle : taken) {
        // If Stop freed an icon of flight 1 and flight 2 took it, its number is now 2, and flight
        // 1 must neither redirect it nor return it to the pool.
        if (!particle || particle->Flight() != flight) continue;
        particle->SetTargetScreenPoint(to);
        particle->SetTargetScale(ArrivalScale);
    }
    co_await Phase(taken, flight, half, false);
    for (const auto& particle : taken) {
        if (particle && particle->Flight() == flight) DeactivateParticle(*particle);
    }
    if (useVibrations && vibrationController) vibrationController->TriggerLightImpact();
    // The caller's own callback runs before the listeners of OnCompleted.
    if (onComplete) onComplete();
    OnCompleted.Raise();
}

// The list is passed by value, so the coroutine keeps its own copy across the frames it waits.
engine::Routine AttractableParticlesSystemUI::Phase(std::vector<engine::Ref<AttractableParticleUI>> particles,
                                                    int flight, float half, bool easeOut) {
    float elapsed = 0;
    while (elapsed <= half) {
        // Time is added before the move, so the last pass overshoots and lands exactly on the
        // target. With half 0.5 and frames of 0.2 s, elapsed is 0.2, 0.4 and 0.6, and share is
        // 0.4, 0.8 and 1.
        elapsed += engine::Time::UnscaledDeltaTime();
        // A phase without time ends at once at its target, and the ease is read on 0..1 only.
        const float share = half > 0 ? engine::Math::Clamp01(elapsed / half) : 1.0f;
        // The splash starts fast and slows down, the approach starts slowly and speeds up, so the
        // icons seem to hang for a moment between the two.
        const float t = easeOut ? EasingFunctionsSingle::EaseOutSine(share) : EasingFunctionsSingle::EaseInSine(share);
        for (const auto& particle : particles) {
            if (!particle || particle->Flight() != flight) continue;
            particle->MoveToTargetScreenPoint(t);
            particle->MoveToTargetScale(t);
        }
        co_await engine::NextFrame{};
    }
}

// Only the settings are visited; the pool lists, the injected services and the flight counter are
// run-time state.
void AttractableParticlesSystemUI::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "attractor", attractor);
    engine::Field(v, "particleTemplate", particleTemplate);
    engine::Field(v, "container", container);
    engine::Field(v, "sprites", sprites);
    engine::Field(v, "poolSize", poolSize);
    engine::Field(v, "splashParticlesDefaultAmount", splashParticlesDefaultAmount);
    engine::Field(v, "splashDuration", splashDuration);
    engine::Field(v, "splashRadius", splashRadius);
    engine::Field(v, "useVibrations", useVibrations);
}

REGISTER_INJECTION(AttractableParticlesSystemUI, void)
ENGINE_REGISTER_TYPE(AttractableParticlesSystemUI, "AttractableParticlesSystemUI", "Behaviour")
