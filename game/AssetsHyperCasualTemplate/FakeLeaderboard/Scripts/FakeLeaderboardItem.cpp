/*
 * Fills one leaderboard row from a player and a rank. Initialize sets the flag and name through
 * SetPlayerInfo before the rank goes to the counter. A missing widget is skipped; of these only
 * the counter is reported, since a row without it cannot show its place.
 */
#include "game/AssetsHyperCasualTemplate/FakeLeaderboard/Scripts/FakeLeaderboardItem.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/AssetsHyperCasualTemplate/FakeLeaderboard/Scripts/Counter.h"

namespace Orvannet::FakeLeaderboard::Src::UI {

void FakeLeaderboardItem::Initialize(const PlayerInfo& info, std::int32_t rank) {
    SetPlayerInfo(info);
    if (rankCounter) {
        rankCounter->SetCountQuiet(rank);
    } else {
        engine::Log::Error("The leaderboard row '{}' has no rank counter to show {} on.", Name(), rank);
    }
}

// A reused row takes both values over, so a player without a flag sets a null sprite rather than
// keeping the former one.
void FakeLeaderboardItem::SetPlayerInfo(const PlayerInfo& info) {
    if (icon) icon->SetSprite(info.Country.Get());
    if (username) username->SetText(info.Username);
}

void FakeLeaderboardItem::SetIconColor(const engine::Color& color) {
    if (icon) icon->SetColor(color);
}

void FakeLeaderboardItem::HideContent() {
    if (content) content->SetActive(false);
}

void FakeLeaderboardItem::ShowContent() {
    if (content) content->SetActive(true);
}

void FakeLeaderboardItem::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "content", content);
    engine::Field(v, "icon", icon);
    engine::Field(v, "username", username);
    // The key is capitalised, unlike the member, and has to match the name in the stored data.
    engine::Field(v, "RankCounter", rankCounter);
}

}  // namespace Orvannet::FakeLeaderboard::Src::UI

ENGINE_REGISTER_TYPE(Orvannet::FakeLeaderboard::Src::UI::FakeLeaderboardItem, "FakeLeaderboardItem", "Behaviour")
