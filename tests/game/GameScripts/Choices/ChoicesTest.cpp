/*
 * Checks how the next choice is drawn for a player and whether the designed choice data is usable.
 * The first test drives ChoicePicker with a small config built in memory and one pool of available
 * ids that passes through successive picks, so each step relies on what the step before left in
 * the pool. The second loads the configs label through the Catalogue, finds the ChoicesConfig
 * among the results and collects every fault it meets before asserting, so one run reports them
 * all.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "EngineFixture.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/FrameCallbacks.h"
#include "engine/time/Random.h"
#include "game/GameScripts/Choices/ChoicePicker.h"
#include "game/GameScripts/Choices/ChoicesConfig.h"

namespace {

using Operation = PriceOperations::PriceOperation::OperationType;

// Only the Id of each entry is set, which is enough for picking. An empty list gives a config
// without entries, and the caller owns the result.
std::unique_ptr<ChoicesConfig> ConfigOf(const std::vector<ChoiceId>& ids) {
    auto config = engine::MakeObject<ChoicesConfig>();
    for (ChoiceId id : ids) {
        ChoiceConfig entry;
        entry.Id = id;
        config->Configs().Add(id, entry);
    }
    return config;
}

}  // namespace

class ChoicesTest : public EngineTest {};

TEST_F(ChoicesTest, SequentialAndRandomGiversDrawFromOneRefilledPoolAndAFixedGiverLeavesItAlone) {
    const auto owned = ConfigOf({ChoiceId::SmugglingIntel, ChoiceId::BribeSenator, ChoiceId::BuyingOffJudge});
    const ChoicesConfig& config = *owned;
    // Nothing in the test fills this pool, so the three ids seen after the first pick were put
    // there by Pick itself.
    PlayerProgress::ChoicesData pool;

    EXPECT_EQ(ChoicePicker::Pick(ChoiceId::Sequential, pool, config), ChoiceId::SmugglingIntel) << "key order";
    EXPECT_EQ(pool.AvailableChoices, (std::vector<ChoiceId>{ChoiceId::SmugglingIntel, ChoiceId::BribeSenator,
                                                             ChoiceId::BuyingOffJudge}))
        << "the pick stays in the pool";
    // Pick leaves the drawn id in place and the caller removes it once answered. Without this call
    // a sequential pick would return SmugglingIntel again.
    pool.RemoveAvailableChoice(ChoiceId::SmugglingIntel);
    EXPECT_EQ(ChoicePicker::Pick(ChoiceId::Sequential, pool, config), ChoiceId::BribeSenator);

    EXPECT_EQ(ChoicePicker::Pick(ChoiceId::ManipulatingMedia, pool, config), ChoiceId::ManipulatingMedia);
    EXPECT_EQ(pool.AvailableChoices.size(), 2u) << "a fixed event does not touch the pool";

    // The seed makes a run repeatable, but the checks below hold whichever of the two remaining
    // ids is drawn.
    engine::Random::InitState(7);
    for (int answered = 0; answered < 2; ++answered) {
        const std::vector<ChoiceId> before = pool.AvailableChoices;
        const ChoiceId picked = ChoicePicker::Pick(ChoiceId::Random, pool, config);
        // Stops the test here if the id is foreign, because the erase below would otherwise be
        // handed the end iterator.
        ASSERT_NE(std::find(before.begin(), before.end(), picked), before.end());
        pool.RemoveAvailableChoice(picked);
        std::vector<ChoiceId> expected = before;
        expected.erase(std::find(expected.begin(), expected.end(), picked));
        EXPECT_EQ(pool.AvailableChoices, expected) << "exactly the answered id left";
    }
    EXPECT_TRUE(pool.AvailableChoices.empty());
    EXPECT_NE(ChoicePicker::Pick(ChoiceId::Random, pool, config), ChoiceId::None) << "an empty pool is refilled";
    EXPECT_EQ(pool.AvailableChoices.size(), 3u);

    PlayerProgress::ChoicesData untouched;
    EXPECT_EQ(ChoicePicker::Pick(ChoiceId::Sequential, untouched, *ConfigOf({})), ChoiceId::None)
        << "nothing configured, nothing to offer";
}

// The designers' events: each error names the config, the entry and the field.
TEST_F(ChoicesTest, EveryDesignedEventHasATitleACountdownAndAtLeastTwoAnswersThatOnlyAddOrSubtract) {
    // The manifest has to be set before the load, since the label is looked up through the
    // Catalogue.
    engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
    auto handle = engine::Catalogue::LoadAssetsAsync<engine::Object>("configs");
    handle.WaitForCompletion();
    const ChoicesConfig* config = nullptr;
    for (engine::Object* o : handle.Results()) {
        // The label may hold other objects too, so the cast selects the config. With several
        // matches the last one would win.
        if (auto* c = dynamic_cast<ChoicesConfig*>(o)) config = c;
    }
    ASSERT_NE(config, nullptr) << "ChoicesConfig is in the configs label";

    std::vector<std::string> errors;
    // Walks the ids rather than the entries, because an id without an entry would never show up in
    // the loop over Configs below.
    for (int raw = static_cast<int>(ChoiceId::BribeSenator); raw < ChoiceIdCount; ++raw) {
        const auto id = static_cast<ChoiceId>(raw);
        if (!config->Contains(id)) errors.push_back(fmt::format("ChoicesConfig {}: no entry", ToString(id)));
    }
    for (const auto& [id, entry] : config->Configs()) {
        const std::string where = fmt::format("ChoicesConfig {}", ToString(id));
        if (id == ChoiceId::None || id == ChoiceId::Random || id == ChoiceId::Sequential)
            errors.push_back(where + ": a way of drawing, not an event");
        if (entry.Id != id) errors.push_back(where + " Id: " + ToString(entry.Id));
        if (entry.Title.empty()) errors.push_back(where + " Title: empty");
        // The negated form reports zero and negative countdowns, and would report a NaN as well,
        // for which any ordering comparison is false.
        if (!(entry.Countdown > 0)) errors.push_back(fmt::format("{} Countdown: {}", where, entry.Countdown));
        if (entry.Choices.size() < 2) errors.push_back(fmt::format("{} Choices: {}", where, entry.Choices.size()));
        for (std::size_t i = 0; i < entry.Choices.size(); ++i) {
            const auto& choice = entry.Choices[i];
            const std::string answer = fmt::format("{} Choices[{}]", where, i);
            if (choice.Description.empty() || choice.Outcome.empty()) errors.push_back(answer + ": a text is empty");
            for (const auto& op : choice.RewardOperations.Operations) {
                if (op.Operation() != Operation::Add && op.Operation() != Operation::Subtract)
                    errors.push_back(answer + " RewardOperations: only Add and Subtract");
            }
        }
    }
    EXPECT_TRUE(errors.empty()) << fmt::format("{}", fmt::join(errors, "\n"));
    const ChoiceConfig& senator = config->Configs().At(ChoiceId::BribeSenator);
    EXPECT_EQ(senator.Title, "Bribe the senator?");
    EXPECT_EQ(senator.Choices.size(), 3u);
}
