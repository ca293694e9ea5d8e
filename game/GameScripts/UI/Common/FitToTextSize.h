#pragma once
// Sizes its own rectangle to the bounds of the text on its object, plus the text's margins, along the chosen
// axes. A text that covers next to nothing (an empty one) leaves the rectangle alone.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"

namespace engine {
class RectTransform;
class TextLabel;
}  // namespace engine

class FitToTextSize : public engine::Behaviour {
public:
    enum class OrientationType { Both = 0, Horizontal = 1, Vertical = 2 };
    // The smallest text extent that counts.
    static constexpr float Error = 0.001f;

    void UpdateSize();

    void Awake() override { TryInitialize(); }
    // With autoUpdate, only when the text or the font size changed.
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void TryInitialize();

    OrientationType orientation = OrientationType::Both;
    bool autoUpdate = false;
    bool isInitialized = false;
    engine::Ref<engine::TextLabel> textLabel;
    engine::Ref<engine::RectTransform> rectTransform;
    std::string lastText;
    float lastFontSize = 0;
};

template <>
struct engine::EnumTraits<FitToTextSize::OrientationType> : engine::EnumRange<0, 2> {};
