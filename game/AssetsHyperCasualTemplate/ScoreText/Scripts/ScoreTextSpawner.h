#pragma once
// Sits beneath the services locator. Shows score texts from its two templates and refuses new ones while more
// than maxTextsCount are alive (so one more than that may live at once). A text leaves the list when it is
// destroyed, whatever destroys it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class IUIFactory;
class ScoreText;
class ScoreTextUI;
class ScoreTextWorld;

class ScoreTextSpawner : public engine::Behaviour, public IService {
public:
    // Each form returns the text it shows, or none when it refuses (or has no template to clone).
    ScoreTextWorld* ShowWorldText(const engine::Vector3& worldPosition);
    ScoreTextWorld* ShowWorldText(const engine::Vector3& worldPosition, const std::string& text);
    ScoreTextWorld* ShowWorldText(const engine::Vector3& worldPosition, const std::string& text,
                                  const engine::Color& color);
    ScoreTextUI* ShowUIText(const engine::Vector3& worldPosition);
    ScoreTextUI* ShowUIText(const engine::Vector3& worldPosition, const std::string& text);
    ScoreTextUI* ShowUIText(const engine::Vector3& worldPosition, const std::string& text, const engine::Color& color);
    ScoreTextUI* ShowUIText(const engine::Vector3& worldPosition, const std::string& text, float duration);

    int LiveCount() const { return static_cast<int>(scoreTexts.size()); }

    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IUIFactory> factory);

    bool IsFull() const;
    ScoreTextWorld* SpawnWorld();
    ScoreTextUI* SpawnUI();
    void OnScoreTextDestroyed(ScoreText* text);

    engine::Ref<ScoreTextWorld> scoreTextWorldTemplate;
    engine::Ref<ScoreTextUI> scoreTextUITemplate;
    int maxTextsCount = 32;
    engine::Ref<IUIFactory> uiFactory;
    std::vector<engine::Ref<ScoreText>> scoreTexts;
    engine::EventToken destroyedToken;
};
