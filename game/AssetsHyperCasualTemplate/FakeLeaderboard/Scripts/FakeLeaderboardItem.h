#pragma once
// One row of the fake leaderboard: a flag, a name and a rank counter, with its visible content apart so that
// the row can keep its place while hidden.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/AssetsHyperCasualTemplate/FakeLeaderboard/Scripts/PlayerInfo.h"

namespace engine {
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

class Counter;

namespace Orvannet::FakeLeaderboard::Src::UI {

class FakeLeaderboardItem : public engine::Behaviour {
public:
    Counter* RankCounter() const { return rankCounter.Get(); }

    void Initialize(const PlayerInfo& info, std::int32_t rank);
    void SetPlayerInfo(const PlayerInfo& info);
    void SetIconColor(const engine::Color& color);
    void HideContent();
    void ShowContent();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::TextLabel> username;
    engine::Ref<Counter> rankCounter;
};

}  // namespace Orvannet::FakeLeaderboard::Src::UI
