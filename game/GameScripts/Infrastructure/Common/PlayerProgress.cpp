/*
 * Carries the logic of the player's saved record: lookups and changes in its parts, and the visits
 * that read and write it. PlayerProgress::VisitFields handles the plain fields and passes each
 * part to NestedRecord; parts that hold lists of shared entries go on to RecordList. Entries are
 * found by id through FindById, and the callers receive shared pointers to the live entries, so a
 * change made through one changes the record itself. Upgrade and mission changes also raise
 * events, after the new value is in place.
 */
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/events/Exceptions.h"
#include "engine/time/Random.h"

// Visits one part of the record, which may be absent. Writing skips a null part. Reading fills a
// fresh object and puts it in place only after the whole visit, so an exception midway leaves the
// old part untouched, and whoever still holds the old part keeps it unchanged.
template <class R>
void PlayerProgress::NestedRecord(engine::FieldVisitor& v, std::string_view name, std::shared_ptr<R>& record) {
    if (!v.IsReading()) {
        if (record && v.BeginRecord(name)) {
            record->VisitFields(v);
            v.EndRecord();
        }
        return;
    }
    auto read = std::make_shared<R>();
    if (!v.BeginRecord(name)) {
        // A part that the document lacks becomes null, not a default object, so code that runs
        // after a read must allow for a null part.
        record = nullptr;
        return;
    }
    read->VisitFields(v);
    v.EndRecord();
    record = std::move(read);
}

// Visits a list of shared entries. Reading resizes the list to the count from BeginList, reuses
// the objects already there and makes new ones for the empty slots: with 2 entries held and a
// count of 5, 3 are made. A smaller count cuts off the surplus, including entries that a
// constructor had put in. R must be default constructible.
template <class R>
void PlayerProgress::RecordList(engine::FieldVisitor& v, std::string_view name, std::vector<std::shared_ptr<R>>& list) {
    std::size_t count = v.BeginList(name, list.size());
    if (v.IsReading()) {
        list.resize(count);
        for (auto& entry : list) {
            if (!entry) entry = std::make_shared<R>();
        }
    }
    engine::VisitElements(v, list, [&v](std::shared_ptr<R>& entry) {
        if (entry) engine::Field(v, {}, *entry);
    });
    v.EndList();
}

namespace {

// Searches from the front and skips null entries. If two entries share an id, only the earlier one
// is ever returned. No match gives a null pointer.
template <class List, class Id>
auto FindById(const List& list, Id id) -> typename List::value_type {
    for (const auto& entry : list) {
        if (entry && entry->Id == id) return entry;
    }
    return nullptr;
}

}  // namespace

// ---- CurrenciesData

void PlayerProgress::CurrenciesData::VisitFields(engine::FieldVisitor& v) {
    // The quoted names are the keys handed to the visitor. A member can be renamed freely, but a
    // changed key no longer matches documents written under the old one.
    engine::Field(v, "BillsAmount", BillsAmount);
    engine::Field(v, "IntelAmount", IntelAmount);
    engine::Field(v, "GemsAmount", GemsAmount);
    engine::Field(v, "ExperienceAmount", ExperienceAmount);
}

// ---- PlayerUpgradesData

PlayerProgress::PlayerUpgradesData::UpgradeData::UpgradeData(UpgradeId id) : Id(id), Level(1) {}

// Takes only the level's present number; the new entry gets a reactive value of its own, apart
// from the one passed in.
PlayerProgress::PlayerUpgradesData::UpgradeData::UpgradeData(UpgradeId id, const ReactiveInt& level)
    : Id(id), Level(level.Value()) {}

void PlayerProgress::PlayerUpgradesData::UpgradeData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Id", Id);
    engine::Field(v, "Level", Level);
}

// Makes one entry at level 1 for each id from 0 to UpgradeIdCount - 1, which relies on the ids
// running without gaps from 0.
PlayerProgress::PlayerUpgradesData::PlayerUpgradesData() {
    UpgradesData.reserve(UpgradeIdCount);
    for (std::int32_t i = 0; i < UpgradeIdCount; ++i) {
        UpgradesData.push_back(std::make_shared<UpgradeData>(static_cast<UpgradeId>(i)));
    }
}

// Gives null for an upgrade the record lacks, where LevelUp throws.
std::shared_ptr<ReactiveInt> PlayerProgress::PlayerUpgradesData::GetUpgradeLevel(UpgradeId id) const {
    std::shared_ptr<UpgradeData> entry = FindById(UpgradesData, id);
    if (!entry) return nullptr;
    // Shares the entry's ownership, so a held level outlives a replaced record.
    return std::shared_ptr<ReactiveInt>(entry, &entry->Level);
}

void PlayerProgress::PlayerUpgradesData::LevelUp(UpgradeId id) {
    std::shared_ptr<UpgradeData> entry = FindById(UpgradesData, id);
    if (!entry) {
        throw engine::KeyNotFoundException("PlayerUpgradesData::LevelUp: the saved record has no level for the upgrade " +
                                           ToString(id) + ".");
    }
    entry->Level.SetValue(entry->Level.Value() + 1);
    // Raised after the level is set, so a handler that asks for the sums or averages gets the new
    // figures.
    OnAnyUpgradeLevelUp.Raise();
}

std::int32_t PlayerProgress::PlayerUpgradesData::GetAllUpgradesLevel() const {
    std::int32_t sum = 0;
    for (const auto& entry : UpgradesData) {
        if (entry) sum += entry->Level.Value();
    }
    return sum;
}

// Expects a list that is not empty, as its size is the divisor. Levels 3, 1, 1 and 1 give 6 / 4 =
// 1.5.
float PlayerProgress::PlayerUpgradesData::GetAllUpgradesAverageLevel() const {
    return static_cast<float>(GetAllUpgradesLevel()) / static_cast<float>(UpgradesData.size());
}

// Upgrades start at level 1 without a purchase, so one level for each entry is taken off: levels
// 3, 1, 1 and 1 sum to 6, and 6 - 4 leaves 2 bought.
std::int32_t PlayerProgress::PlayerUpgradesData::GetAllBoughtUpgradesLevel() const {
    return GetAllUpgradesLevel() - static_cast<std::int32_t>(UpgradesData.size());
}

// Has the same need for a list with entries; levels 3, 1, 1 and 1 give 2 / 4 = 0.5.
float PlayerProgress::PlayerUpgradesData::GetAllBoughtUpgradesAverageLevel() const {
    return static_cast<float>(GetAllBoughtUpgradesLevel()) / static_cast<float>(UpgradesData.size());
}

void PlayerProgress::PlayerUpgradesData::VisitFields(engine::FieldVisitor& v) {
    RecordList(v, "UpgradesData", UpgradesData);
}

// ---- QuestsData

PlayerProgress::QuestsData::QuestData::StageData::StageData(std::int32_t number, float completedSteps)
    : Number(number), CompletedSteps(completedSteps) {}

void PlayerProgress::QuestsData::QuestData::StageData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Number", Number);
    engine::Field(v, "CompletedSteps", CompletedSteps);
}

PlayerProgress::QuestsData::QuestData::QuestData(QuestId id) : Id(id) {}

// The pointer leads into StagesData itself, so use it before stages are next added or removed.
PlayerProgress::QuestsData::QuestData::StageData* PlayerProgress::QuestsData::QuestData::FindStage(
    std::int32_t stageNumber) {
    for (StageData& stage : StagesData) {
        if (stage.Number == stageNumber) return &stage;
    }
    return nullptr;
}

float PlayerProgress::QuestsData::QuestData::GetStageCompletedSteps(std::int32_t stageNumber) const {
    for (const StageData& stage : StagesData) {
        if (stage.Number == stageNumber) return stage.CompletedSteps;
    }
    // A stage without an entry counts as 0 steps, the same as one whose entry stands at 0.
    return 0.0f;
}

// Adds to the stage's entry or creates it, and caps the result at maximum either way: 4 steps plus
// 3 with a maximum of 5 end at 5, and a first addition of 7 is stored as 5.
void PlayerProgress::QuestsData::QuestData::AddStageCompletedSteps(std::int32_t stageNumber, float steps,
                                                                   float maximum) {
    if (StageData* stage = FindStage(stageNumber)) {
        stage->CompletedSteps += steps;
        if (stage->CompletedSteps > maximum) stage->CompletedSteps = maximum;
        return;
    }
    StagesData.emplace_back(stageNumber, std::min(steps, maximum));
}

void PlayerProgress::QuestsData::QuestData::RemoveStageCompletedSteps(std::int32_t stageNumber, float steps) {
    auto it = std::find_if(StagesData.begin(), StagesData.end(),
                           [&](const StageData& stage) { return stage.Number == stageNumber; });
    if (it == StagesData.end()) return;
    // Taking more than is there drops the entry, so the stage reads as 0 and never goes negative
    // through this call. With 3 steps done, removing 5 erases the entry, while removing exactly 3
    // keeps it at 0.
    if (it->CompletedSteps - steps < 0.0f) {
        StagesData.erase(it);
        return;
    }
    it->CompletedSteps -= steps;
}

void PlayerProgress::QuestsData::QuestData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Id", Id);
    engine::Field(v, "State", State);
    engine::Field(v, "CurrentStageNumber", CurrentStageNumber);
    engine::Field(v, "StagesData", StagesData);
}

std::shared_ptr<PlayerProgress::QuestsData::QuestData> PlayerProgress::QuestsData::GetQuestData(QuestId id) const {
    return FindById(QuestsDataList, id);
}

// Appends without looking for an existing entry. Call it only when GetQuestData gives null, since
// lookups would keep finding the older entry of a pair.
std::shared_ptr<PlayerProgress::QuestsData::QuestData> PlayerProgress::QuestsData::AddQuestData(QuestId id) {
    auto data = std::make_shared<QuestData>(id);
    QuestsDataList.push_back(data);
    return data;
}

void PlayerProgress::QuestsData::VisitFields(engine::FieldVisitor& v) {
    RecordList(v, "QuestsDataList", QuestsDataList);
}

// ---- BackpackData

PlayerProgress::BackpackData::BackpackDataItem::BackpackDataItem(CharacterId id, std::int32_t count)
    : Id(id), Count(count) {}

void PlayerProgress::BackpackData::BackpackDataItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Id", Id);
    engine::Field(v, "Count", Count);
}

std::shared_ptr<PlayerProgress::BackpackData::BackpackDataItem> PlayerProgress::BackpackData::GetItem(
    CharacterId id) const {
    return FindById(Items, id);
}

// Keeps one entry for each character id: the first addition creates it with a count of 1, later
// ones raise that count. The result is the live entry, not a copy.
std::shared_ptr<PlayerProgress::BackpackData::BackpackDataItem> PlayerProgress::BackpackData::AddItem(CharacterId id) {
    if (std::shared_ptr<BackpackDataItem> item = GetItem(id)) {
        ++item->Count;
        return item;
    }
    auto item = std::make_shared<BackpackDataItem>(id, 1);
    Items.push_back(item);
    return item;
}

// Takes away one piece and returns the entry, or null if there was none. The local pointer shares
// ownership, so the entry outlives its removal from the list, and a count of 0 tells the caller
// that the last piece went.
std::shared_ptr<PlayerProgress::BackpackData::BackpackDataItem> PlayerProgress::BackpackData::RemoveItem(
    CharacterId id) {
    std::shared_ptr<BackpackDataItem> item = GetItem(id);
    if (!item) return nullptr;
    --item->Count;
    // The search compares pointers, and the item was just found in this same list, so it cannot
    // miss and erase gets a valid position.
    if (item->Count <= 0) Items.erase(std::find(Items.begin(), Items.end(), item));
    return item;
}

bool PlayerProgress::BackpackData::Contains(CharacterId id, std::int32_t& count) const {
    std::shared_ptr<BackpackDataItem> item = GetItem(id);
    // Written in both cases, so the caller's old value never survives a failed lookup.
    count = item ? item->Count : 0;
    return item != nullptr;
}

void PlayerProgress::BackpackData::VisitFields(engine::FieldVisitor& v) { RecordList(v, "Items", Items); }

// ---- ChoicesData

void PlayerProgress::ChoicesData::SetAvailableChoices(const std::vector<ChoiceId>& choices) {
    AvailableChoices = choices;
}

// Removes the first match only; an id that is not in the list changes nothing.
void PlayerProgress::ChoicesData::RemoveAvailableChoice(ChoiceId id) {
    auto it = std::find(AvailableChoices.begin(), AvailableChoices.end(), id);
    if (it != AvailableChoices.end()) AvailableChoices.erase(it);
}

// Guards the index-based choice methods. With an empty list no index passes, so taking a choice
// from it throws the range exception and does not read past the end.
std::size_t PlayerProgress::ChoicesData::CheckedIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= AvailableChoices.size()) {
        throw engine::ArgumentOutOfRangeException("index", std::to_string(index));
    }
    return static_cast<std::size_t>(index);
}

ChoiceId PlayerProgress::ChoicesData::GetFirstChoice() const { return AvailableChoices[CheckedIndex(0)]; }

ChoiceId PlayerProgress::ChoicesData::DequeueFirstChoice() {
    std::size_t index = CheckedIndex(0);
    // Copied before the erase, which moves the remaining choices one place forward.
    ChoiceId id = AvailableChoices[index];
    AvailableChoices.erase(AvailableChoices.begin());
    return id;
}

ChoiceId PlayerProgress::ChoicesData::GetRandomChoice() const {
    // The random index also goes through CheckedIndex, which is what turns an empty list into an
    // exception.
    return AvailableChoices[CheckedIndex(engine::Random::Range(0, static_cast<int>(AvailableChoices.size())))];
}

ChoiceId PlayerProgress::ChoicesData::DequeueRandomChoice() {
    std::size_t index = CheckedIndex(engine::Random::Range(0, static_cast<int>(AvailableChoices.size())));
    ChoiceId id = AvailableChoices[index];
    // Erases by position, not by id, so a second copy of the same choice stays, and the others
    // keep their order.
    AvailableChoices.erase(AvailableChoices.begin() + static_cast<std::ptrdiff_t>(index));
    return id;
}

void PlayerProgress::ChoicesData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "AvailableChoices", AvailableChoices);
}

// ---- AreasData

PlayerProgress::AreasData::AreaData::AreaData(AreaId id, Area::AreaState state) : Id(id), State(state) {}

void PlayerProgress::AreasData::AreaData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Id", Id);
    engine::Field(v, "State", State);
}

// A new record starts with this one area unlocked. Other areas gain an entry when SetState first
// names them, and until then they count as neither unlocked nor captured.
PlayerProgress::AreasData::AreasData() {
    AreasDataList.push_back(std::make_shared<AreaData>(AreaId::Arizona, Area::AreaState::Unlocked));
}

std::shared_ptr<PlayerProgress::AreasData::AreaData> PlayerProgress::AreasData::GetAreaData(AreaId id) const {
    return FindById(AreasDataList, id);
}

// An area holds a single state, so a captured one gives false here; test both methods to learn
// whether it is open in either way.
bool PlayerProgress::AreasData::IsAreaUnlocked(AreaId id) const {
    std::shared_ptr<AreaData> data = GetAreaData(id);
    return data && data->State == Area::AreaState::Unlocked;
}

bool PlayerProgress::AreasData::IsAreaCaptured(AreaId id) const {
    std::shared_ptr<AreaData> data = GetAreaData(id);
    return data && data->State == Area::AreaState::Captured;
}

// Updates the area's entry or adds one, which keeps a single entry for each id. The last call
// wins: registering a captured area as unlocked replaces Captured and lowers the captured count.
void PlayerProgress::AreasData::SetState(AreaId id, Area::AreaState state) {
    if (std::shared_ptr<AreaData> data = GetAreaData(id)) {
        data->State = state;
        return;
    }
    AreasDataList.push_back(std::make_shared<AreaData>(id, state));
}

void PlayerProgress::AreasData::RegisterCapturedArea(AreaId id) { SetState(id, Area::AreaState::Captured); }

void PlayerProgress::AreasData::RegisterUnlockedArea(AreaId id) { SetState(id, Area::AreaState::Unlocked); }

std::int32_t PlayerProgress::AreasData::GetCapturedAreasCount() const {
    return static_cast<std::int32_t>(std::count_if(AreasDataList.begin(), AreasDataList.end(), [](const auto& data) {
        return data && data->State == Area::AreaState::Captured;
    }));
}

void PlayerProgress::AreasData::VisitFields(engine::FieldVisitor& v) {
    RecordList(v, "AreasDataList", AreasDataList);
    engine::Field(v, "IsFirstAreaStarted", IsFirstAreaStarted);
}

// ---- MissionsData

PlayerProgress::MissionsData::MissionData::MissionData(MissionId id, std::int32_t completedSteps)
    : Id(id), CompletedSteps(completedSteps) {}

void PlayerProgress::MissionsData::MissionData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "Id", Id);
    engine::Field(v, "CompletedSteps", CompletedSteps);
}

std::shared_ptr<PlayerProgress::MissionsData::MissionData> PlayerProgress::MissionsData::GetMissionData(
    MissionId id) const {
    return FindById(MissionsDataList, id);
}

// On false, data has been overwritten with null, whatever it held before.
bool PlayerProgress::MissionsData::TryGetMissionData(MissionId id, std::shared_ptr<MissionData>& data) const {
    data = GetMissionData(id);
    return data != nullptr;
}

void PlayerProgress::MissionsData::IncrementMissionCompletedSteps(MissionId id, std::int32_t steps) {
    std::shared_ptr<MissionData> data = GetMissionData(id);
    if (data) {
        // Saturates: steps are 32-bit, and experience counted as steps can pass their range.
        const std::int64_t sum = static_cast<std::int64_t>(data->CompletedSteps.Value()) + steps;
        // The sum is formed in 64 bits because a 32-bit addition could overflow before the clamp
        // saw it. For example, 2147483000 plus 1000 is 2147484000, above the limit, so 2147483647
        // is stored.
        data->CompletedSteps.SetValue(static_cast<std::int32_t>(
            std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
    } else {
        data = std::make_shared<MissionData>(id, steps);
        // Added to the list before the event is raised, so a handler can already find the new
        // mission by its id.
        MissionsDataList.push_back(data);
    }
    OnMissionDataChanged.Raise(data);
}

void PlayerProgress::MissionsData::IncrementMissionCompletedStep(MissionId id) { IncrementMissionCompletedSteps(id, 1); }

// Replaces the count where IncrementMissionCompletedSteps adds to it, with no limit applied. The
// event is raised even when the number stays the same.
void PlayerProgress::MissionsData::SetMissionCompletedSteps(MissionId id, std::int32_t steps) {
    std::shared_ptr<MissionData> data = GetMissionData(id);
    if (data) {
        data->CompletedSteps.SetValue(steps);
    } else {
        data = std::make_shared<MissionData>(id, steps);
        MissionsDataList.push_back(data);
    }
    OnMissionDataChanged.Raise(data);
}

void PlayerProgress::MissionsData::VisitFields(engine::FieldVisitor& v) {
    RecordList(v, "MissionsDataList", MissionsDataList);
}

// ---- CamoSkillData

void PlayerProgress::CamoSkillData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "IsUnlocked", IsUnlocked);
    engine::Field(v, "CamouflageTime", CamouflageTime);
    engine::Field(v, "RecoveryTime", RecoveryTime);
    engine::Field(v, "CamoModelIndex", CamoModelIndex);
    engine::Field(v, "RecoveryStartTime", RecoveryStartTime);
}

// ---- PlayerProgress

PlayerProgress::PlayerProgress(std::int32_t currentLevelNumber)
    : CurrentLevelNumber(currentLevelNumber),
      Currencies(std::make_shared<CurrenciesData>()),
      PlayerUpgrades(std::make_shared<PlayerUpgradesData>()),
      Quests(std::make_shared<QuestsData>()),
      Backpack(std::make_shared<BackpackData>()),
      Choices(std::make_shared<ChoicesData>()),
      Areas(std::make_shared<AreasData>()),
      Missions(std::make_shared<MissionsData>()),
      CamoSkill(std::make_shared<CamoSkillData>()) {}

void PlayerProgress::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "CurrentLevelNumber", CurrentLevelNumber);
    engine::Field(v, "CurrentLevelIndex", CurrentLevelIndex);
    engine::Field(v, "IsVibroEnabled", IsVibroEnabled);
    engine::Field(v, "IsSoundEnabled", IsSoundEnabled);
    engine::Field(v, "IsIntroPlayed", IsIntroPlayed);
    engine::Field(v, "PlayerPosition", PlayerPosition);
    engine::Field(v, "PlayerRotation", PlayerRotation);
    engine::Field(v, "CurrentHealth", CurrentHealth);
    // Reading gives each part a new object or null, so a pointer to a part taken before the read
    // still refers to the old one and must be fetched again.
    NestedRecord(v, "Currencies", Currencies);
    NestedRecord(v, "PlayerUpgrades", PlayerUpgrades);
    NestedRecord(v, "Quests", Quests);
    NestedRecord(v, "Backpack", Backpack);
    NestedRecord(v, "Choices", Choices);
    NestedRecord(v, "Areas", Areas);
    NestedRecord(v, "Missions", Missions);
    NestedRecord(v, "CamoSkill", CamoSkill);
}
