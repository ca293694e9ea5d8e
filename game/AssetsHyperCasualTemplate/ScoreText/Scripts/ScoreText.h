#pragma once
// A short text that rises from a point, then shrinks and fades, and destroys its object. Its tweens run on
// scaled time under its transform as id; a new Play replaces a running one.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace engine {
class TextLabel;
}  // namespace engine

class ScoreText : public engine::Behaviour {
public:
    // Raised by every text when it is destroyed, however that comes about.
    static engine::Event<ScoreText*>& OnDestroyed();

    virtual void Play(const engine::Vector3& worldPosition) = 0;
    void Play(const engine::Vector3& worldPosition, const std::string& text);
    void Play(const engine::Vector3& worldPosition, const std::string& text, const engine::Color& color);
    void SetDuration(float value) { duration = value; }
    float Duration() const { return duration; }
    engine::TextLabel* TextField() const { return textField.Get(); }

    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // From wherever the text stands: active, its running tweens killed, the rise over duration, and from
    // fadingStartOffset of it the shrink joined by the label's fade and the fades JoinFades adds; then the
    // object is destroyed.
    void Animate();
    virtual void JoinFades(engine::Sequence& fading, float fadeDuration) = 0;

    engine::Ref<engine::TextLabel> textField;
    float moveUpDistance = 2;
    float duration = 0.5f;
    float finalScale = 0.5f;
    float fadingStartOffset = 0.5f;
};
