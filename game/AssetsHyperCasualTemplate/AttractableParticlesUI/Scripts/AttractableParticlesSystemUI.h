#pragma once
// Icons that burst from a point of the UI canvas, spread into a splash and fly into a target, on unscaled
// time (so they fly while the world is paused). Each flight takes its own icons from a pool that grows when
// they run short; the icons are never destroyed after the pool is built, which happens once, at the first
// frame or at the first play if that comes sooner.
//
// A flight takes splashDuration (half splashing, half flying in), plus up to one frame a half, then returns
// its icons, plays a light haptic when asked to, calls back and raises OnCompleted. Deactivating the system
// ends its flights: their icons go back to the pool and their callbacks never come.
#include <functional>
#include <vector>

#include "engine/assets/AssetLink.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class AttractableParticleUI;
class ICameraManager;
class IUIFactory;
class IVibrationController;

class AttractableParticlesSystemUI : public engine::Behaviour, public IInjectable {
public:
    using Callback = std::function<void()>;

    // World points are turned into points of the UI root's canvas as its UI camera sees them; a missing target
    // is the attractor. A negative amount flies no icon.
    void Play(const engine::Vector3& from, int amount, Callback onComplete);
    void Play(const engine::Vector3& from, Callback onComplete);
    void Play(const engine::Vector3& from, const engine::Vector3& to, Callback onComplete);
    void Play(const engine::Vector3& from, const engine::Vector3& to, int amount, Callback onComplete);
    void Play(const engine::Vector3& from, const engine::Vector3& to, int amount, float duration, Callback onComplete);
    // Canvas points.
    void PlayUI(engine::Vector2 from, engine::Vector2 to, int amount, float duration, Callback onComplete);
    void PlayUI(engine::Vector2 from, Callback onComplete);
    void PlayUI(engine::Vector2 from, engine::Vector2 to, Callback onComplete);
    void PlayUI(engine::Vector2 from, engine::Vector2 to, int amount, Callback onComplete);
    void PlayUI(engine::Vector2 from, int amount, Callback onComplete);
    // Every icon in flight back to the pool.
    void Stop();

    void SetIcons(std::vector<engine::AssetLink<engine::Sprite>> icons) { sprites = std::move(icons); }
    void SetAttractor(engine::Transform* target) { attractor = target; }
    void SetVibrations(bool on) { useVibrations = on; }
    engine::Transform* Attractor() const { return attractor.Get(); }
    bool UseVibrations() const { return useVibrations; }
    const std::vector<engine::AssetLink<engine::Sprite>>& Icons() const { return sprites; }

    // Destroys whatever the container holds and builds poolSize icons in it.
    void CreatePool();
    void CreateParticles(int count);
    void ActivateParticle(AttractableParticleUI& particle);
    void DeactivateParticle(AttractableParticleUI& particle);
    int PooledCount() const { return static_cast<int>(pooledParticles.size()); }
    int ActiveCount() const { return static_cast<int>(activeParticles.size()); }
    const std::vector<engine::Ref<AttractableParticleUI>>& ActiveParticles() const { return activeParticles; }
    int PoolSize() const { return poolSize; }
    int DefaultAmount() const { return splashParticlesDefaultAmount; }
    float SplashDuration() const { return splashDuration; }
    float SplashRadius() const { return splashRadius; }

    engine::Event<> OnCompleted;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IUIFactory> factory, engine::Ref<IVibrationController> vibration,
                   ICameraManager* cameras);

    void EnsurePool();
    engine::Vector2 ToCanvas(const engine::Vector3& world) const;
    // Logs the missing attractor.
    bool HasAttractor() const;
    AttractableParticleUI* TakeParticle(int flight);
    engine::Routine Flight(engine::Vector2 from, engine::Vector2 to, int amount, float duration, Callback onComplete);
    engine::Routine Phase(std::vector<engine::Ref<AttractableParticleUI>> particles, int flight, float half, bool easeOut);

    engine::Ref<engine::Transform> attractor;
    engine::Ref<AttractableParticleUI> particleTemplate;
    engine::Ref<engine::Transform> container;
    std::vector<engine::AssetLink<engine::Sprite>> sprites;
    int poolSize = 64;
    int splashParticlesDefaultAmount = 20;
    float splashDuration = 1;
    float splashRadius = 20;
    bool useVibrations = false;
    std::vector<engine::Ref<AttractableParticleUI>> pooledParticles;
    std::vector<engine::Ref<AttractableParticleUI>> activeParticles;
    engine::Ref<IUIFactory> uiFactory;
    engine::Ref<IVibrationController> vibrationController;
    ICameraManager* cameraManager = nullptr;
    bool poolBuilt = false;
    int lastFlight = 0;
};
