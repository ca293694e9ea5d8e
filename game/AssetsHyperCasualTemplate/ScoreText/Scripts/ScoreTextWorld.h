#pragma once
// A score text in the world itself, at the world point; the sprites of images fade with the label.
#include <vector>

#include "engine/core/Ref.h"
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreText.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

class ScoreTextWorld : public ScoreText {
public:
    using ScoreText::Play;
    void Play(const engine::Vector3& worldPosition) override;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void JoinFades(engine::Sequence& fading, float fadeDuration) override;

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> images;
};
