#pragma once
// A settings button: the game's button with an icon the settings window swaps.
#include "engine/core/Ref.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

namespace engine {
class Image;
}  // namespace engine

class SettingsCasualButton : public HyperCasualButton {
public:
    engine::Image* IconField() const { return iconField.Get(); }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::Image> iconField;
};
