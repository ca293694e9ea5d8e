/*
 * Rebuilds a row of price items from a template. The price fills go through FillByCurrency, which
 * clears the row, reads the currencies config and hands each new item to a callback that sets its
 * data; the list fills do the same without a config. InstantiateItem records each clone in items,
 * the list that SetTextColor walks, so a colour has to be set after a fill to reach the new items.
 */
#include "game/GameScripts/UI/AdaptivePriceView/AdaptivePriceView.h"

#include "engine/core/GameObject.h"
#include "engine/data/Cloning.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/Common/Price.h"
#include "game/GameScripts/Currency/CurrenciesConfig.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/UI/AdaptivePriceView/AdaptivePriceViewItem.h"
#include "game/GameScripts/Utilities/Extensions/TextExtensions.h"

CurrenciesConfig* AdaptivePriceView::Currencies() const {
    if (!configsProvider) {
        engine::Log::Error("The price view '{}' has no configs provider to read the currencies config from.", Name());
        return nullptr;
    }
    return configsProvider->GetConfig<CurrenciesConfig>();
}

template <class Spawn>
void AdaptivePriceView::FillByCurrency(const Price& price, bool withExperience, Spawn spawn) {
    // Cleared before the config is checked, so without a config the row ends up empty rather than
    // showing an old price.
    Clear();
    CurrenciesConfig* config = Currencies();
    if (!config) return;
    for (const Currency& currency : price.Currencies) {
        // With HideExperienceInViews set, a price of Experience and one other currency gives one
        // item from Fill or FillNoIcon and two from FillNoIconWithExperience.
        if (currency.Id() == CurrencyId::Experience && !withExperience && config->HideExperienceInViews) continue;
        AdaptivePriceViewItem* item = InstantiateItem();
        if (item) spawn(*config, currency, *item);
    }
}

void AdaptivePriceView::Fill(const Price& price) {
    FillByCurrency(price, false, [](CurrenciesConfig& config, const Currency& currency, AdaptivePriceViewItem& item) {
        CurrencyConfig& entry = config.GetConfig(currency.Id());
        item.SetData(entry.Icon.Get(), TextExtensions::GetNumberWithAbbreviation(currency.Amount()));
    });
}

void AdaptivePriceView::FillInline(const Price& price, bool withExperience) {
    FillByCurrency(price, withExperience, [](CurrenciesConfig&, const Currency& currency, AdaptivePriceViewItem& item) {
        item.SetData(currency.Id(), TextExtensions::GetNumberWithAbbreviation(currency.Amount()));
    });
}

void AdaptivePriceView::FillNoIcon(const Price& price) { FillInline(price, false); }

void AdaptivePriceView::FillNoIconWithExperience(const Price& price) { FillInline(price, true); }

// Needs no configs provider, so it works before injection too. A missing template or content logs
// an error for each entry.
void AdaptivePriceView::Fill(const std::vector<SpriteAndText>& entries) {
    Clear();
    for (const auto& [sprite, text] : entries) {
        if (AdaptivePriceViewItem* item = InstantiateItem()) item->SetData(sprite, text);
    }
}

void AdaptivePriceView::Fill(const std::vector<std::string>& texts) {
    Clear();
    for (const std::string& text : texts) {
        if (AdaptivePriceViewItem* item = InstantiateItem()) item->SetData(text);
    }
}

void AdaptivePriceView::Clear() {
    // Forgotten at once, while the objects live on until the end of the frame, so Items and
    // SetTextColor no longer see the old row.
    items.clear();
    if (!content) return;
    // The template may itself be a child of the content; destroying it would leave later fills
    // nothing to clone.
    const engine::GameObject* keep = itemTemplate ? &itemTemplate->GetGameObject() : nullptr;
    const auto& children = content->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::GameObject& child = (*it)->GetGameObject();
        if (&child == keep) continue;
        engine::Object::Destroy(&child);
    }
}

AdaptivePriceViewItem* AdaptivePriceView::InstantiateItem() {
    if (!itemTemplate || !content) {
        // The template is tested first, so when both are missing the message names the template.
        engine::Log::Error("The price view '{}' has no {} to show a price with.", Name(),
                           itemTemplate ? "content" : "item template");
        return nullptr;
    }
    AdaptivePriceViewItem* item = engine::Instantiate(*itemTemplate, content.Get());
    if (!item) return nullptr;
    // A template kept inactive out of sight gives items that show.
    item->GetGameObject().SetActive(true);
    items.emplace_back(item);
    return item;
}

void AdaptivePriceView::SetTextColor(const engine::Color& color) {
    for (auto& item : items) {
        if (item) item->SetTextColor(color);
    }
}

void AdaptivePriceView::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "itemTemplate", itemTemplate);
    engine::Field(v, "content", content);
}

REGISTER_INJECTION(AdaptivePriceView, void)
ENGINE_REGISTER_TYPE(AdaptivePriceView, "AdaptivePriceView", "Behaviour")
