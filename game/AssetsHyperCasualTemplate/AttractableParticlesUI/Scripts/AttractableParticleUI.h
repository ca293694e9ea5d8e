#pragma once
// One pooled icon of a flying-icons system: it moves in canvas coordinates from a start point and scale to a
// target. Its speed factor, drawn in [0.9, 1.1], spreads a flight out: above 1 it arrives early and waits,
// below 1 it stops short by the missing share.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

class AttractableParticleUI : public engine::Behaviour {
public:
    // Takes the image of its object, deactivates it and draws its speed factor.
    void Initialize();
    void Activate();
    void Deactivate();
    bool IsActive() const { return GetGameObject().ActiveSelf(); }

    // Places it at once; the next move starts there.
    void TeleportTo(engine::Vector2 point);
    void SetScale(float scale);
    // The next move runs from where it stands now to the target.
    void SetTargetScreenPoint(engine::Vector2 point);
    void SetTargetScale(float scale);
    // t is the share of the move, 0 to 1, before the speed factor.
    void MoveToTargetScreenPoint(float t);
    void MoveToTargetScale(float t);
    void SetSprite(engine::Sprite* sprite);
    void GenerateRandomization();

    // The flight that moves it (0: none). A flight lets go of icons that Stop took back, even when a later
    // flight has taken them since.
    int Flight() const { return flight; }
    void SetFlight(int value) { flight = value; }
    float Randomization() const { return randomization; }
    void SetRandomization(float value) { randomization = value; }
    engine::Image* Image() const { return image.Get(); }

private:
    float Progress(float t) const;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> image;
    engine::Vector2 initialScreenPoint;
    engine::Vector2 targetScreenPoint;
    engine::Vector3 initialScale;
    engine::Vector3 targetScale;
    float randomization = 1;
    int flight = 0;
};
