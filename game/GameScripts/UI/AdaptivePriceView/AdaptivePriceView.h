#pragma once
// A price as a row of items, one per currency: with the currency's icon, or with the currency drawn as an
// inline sprite of the text. Every fill rebuilds the row from the item template; items never survive a fill.
// Experience is left out when the currencies config says so, but for FillNoIconWithExperience.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

class AdaptivePriceViewItem;
class CurrenciesConfig;
class IConfigsProvider;
class Price;

class AdaptivePriceView : public engine::Behaviour, public IInjectable {
public:
    using SpriteAndText = std::pair<engine::Sprite*, std::string>;

    void Fill(const Price& price);
    void FillNoIcon(const Price& price);
    void FillNoIconWithExperience(const Price& price);
    void Fill(const std::vector<SpriteAndText>& items);
    void Fill(const std::vector<std::string>& texts);
    // Destroys every child of the content (at the end of the frame) but the item template.
    void Clear();
    void SetTextColor(const engine::Color& color);
    // The live items, in row order.
    const std::vector<engine::Ref<AdaptivePriceViewItem>>& Items() const { return items; }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(IConfigsProvider* provider) { configsProvider = provider; }

    // The currencies of the price in its order, less Experience when the config hides it from views.
    template <class Spawn>
    void FillByCurrency(const Price& price, bool withExperience, Spawn spawn);
    // Each currency as an inline sprite of its item's text.
    void FillInline(const Price& price, bool withExperience);
    CurrenciesConfig* Currencies() const;
    AdaptivePriceViewItem* InstantiateItem();

    engine::Ref<AdaptivePriceViewItem> itemTemplate;
    engine::Ref<engine::RectTransform> content;
    std::vector<engine::Ref<AdaptivePriceViewItem>> items;
    IConfigsProvider* configsProvider = nullptr;
};
