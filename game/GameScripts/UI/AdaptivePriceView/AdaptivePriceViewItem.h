#pragma once
// One entry of a price row: an icon and a text, resized to fit by the fitters on it and beneath it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "game/GameScripts/Currency/CurrencyId.h"

namespace engine {
class Image;
class Sprite;
class TextLabel;
}  // namespace engine

class FitToChildrenSize;
class FitToTextSize;

class AdaptivePriceViewItem : public engine::Behaviour {
public:
    void Initialize();
    void SetData(engine::Sprite* sprite, const std::string& text);
    // The currency drawn as an inline sprite before the text, with the icon hidden.
    void SetData(CurrencyId currencyId, const std::string& text);
    // A text alone: the icon is hidden.
    void SetData(const std::string& text);
    void SetTextColor(const engine::Color& color);

    void Awake() override { Initialize(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void SetText(const std::string& text);

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::TextLabel> text;
    engine::Ref<FitToTextSize> fitToTextSize;
    engine::Ref<FitToChildrenSize> fitToChildrenSize;
    bool isInitialized = false;
};
