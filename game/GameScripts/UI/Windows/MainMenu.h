#pragma once
// A start menu (the UI root holds none): a press of play and a click of settings each raise their event once
// per opening.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/UI/Windows/UIWindow.h"

namespace engine {
class TextLabel;
}  // namespace engine

class HyperCasualButton;

class MainMenu : public UIWindow {
public:
    engine::Event<> OnTapToPlayButtonClicked;
    engine::Event<> OnSettingsButtonClicked;

    void SetLevel(std::int32_t level);

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void SignEvents() override;
    void RemoveEvents() override;

private:
    engine::Ref<HyperCasualButton> tapToPlayButton;
    engine::Ref<HyperCasualButton> settingsButton;
    engine::Ref<engine::TextLabel> levelText;
    engine::ScopedConnection play;
    engine::ScopedConnection settings;
};
