/*
 * Update picks a person, StartRecruiting reserves room with a temporary backpack item and gives
 * the person a completion callback, and Complete swaps the reservation for a real item and a place
 * in the gang. Membership of currentRecruits marks a recruiting as in progress, and StopRecruiting
 * is where a single one is ended, whether by completion, loss or deactivation. The detection area
 * must be set before OnEnable for losses to be heard, and Start must have found the player before
 * Update recruits.
 */
#include "game/GameScripts/Characters/Modules/CharacterRecruiter.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Characters/Core/Player.h"
#include "game/GameScripts/Characters/Core/Recruit.h"
#include "game/GameScripts/Characters/Core/RequiredPart.h"
#include "game/GameScripts/Characters/Modules/Backpack.h"
#include "game/GameScripts/Characters/Views/BackpackView.h"
#include "game/GameScripts/Characters/Modules/CharacterDetectionArea.h"
#include "game/GameScripts/Characters/Modules/Gang.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"

ENGINE_REGISTER_TYPE(CharacterRecruiter, "CharacterRecruiter", "Behaviour")
REGISTER_INJECTION(CharacterRecruiter, void)

namespace {
BackpackView* BackpackViewOf(Player* owner) {
    ::Backpack* backpack = owner ? owner->Backpack() : nullptr;
    return backpack ? backpack->View() : nullptr;
}
}  // namespace

void CharacterRecruiter::Construct(PlayerUpgradesHelper* helper) { upgradesHelper = helper; }

Player& CharacterRecruiter::RequirePlayer(const char* operation) const {
    return RequiredPart(player, *this, "CharacterRecruiter", operation, "player on its object");
}

void CharacterRecruiter::Start() { player = GetComponent<Player>(); }

void CharacterRecruiter::OnEnable() {
    CharacterDetectionArea* area = detectionArea.Get();
    // Without an area nothing is subscribed, and setting one later takes effect only at the next
    // enabling.
    if (!area) return;
    engine::Ref<CharacterRecruiter> self(this);
    lost = area->OnLost.Connect([self](IDetectable* detectable) {
        if (self) self->OnLost(detectable);
    });
}

// Assigning an empty connection ends the subscription.
void CharacterRecruiter::OnDisable() { lost = {}; }

void CharacterRecruiter::Activate() {
    isActive = true;
    RequiredPart(detectionArea, *this, "CharacterRecruiter", "Activate", "detection area").Activate();
}

void CharacterRecruiter::Deactivate() {
    isActive = false;
    RequiredPart(detectionArea, *this, "CharacterRecruiter", "Deactivate", "detection area").Deactivate();
    // The area's Deactivate does not raise its own OnLost, so the handler here never hears of
    // those people and they have to be stopped explicitly.
    StopAll();
    ForgetNonFitting();
}

bool CharacterRecruiter::IsCurrent(const Recruit& recruit) const {
    return std::any_of(currentRecruits.begin(), currentRecruits.end(),
                       [&](const engine::Ref<Recruit>& r) { return r.Get() == &recruit; });
}

void CharacterRecruiter::Update() {
    // Not injected (a template cloned without services): it recruits nobody.
    if (!isActive || !upgradesHelper) return;
    CharacterDetectionArea& area = RequiredPart(detectionArea, *this, "CharacterRecruiter", "Update", "detection area");
    const auto& detectables = area.Detectables();
    if (detectables.empty()) return;
    // Destroyed people must not count towards the limit.
    std::erase_if(currentRecruits, [](const engine::Ref<Recruit>& r) { return !r; });
    const float limit = RequireService(upgradesHelper).GetUpgradeCurrentValue(UpgradeId::MaxSimultaneousRecruitsCount);
    // With a limit of 2, one in progress lets another start and two do not. The negated form also
    // stops on a limit that is not a number.
    if (!(limit > static_cast<float>(currentRecruits.size()))) return;

    Player& owner = RequirePlayer("Update");
    Gang* gang = owner.Gang();
    const engine::Vector3 here = GetTransform().Position();
    candidates.clear();
    for (const auto& detectable : detectables) {
        auto* recruit = dynamic_cast<Recruit*>(detectable.Get());
        if (!recruit || recruit->IsRecruited() || IsCurrent(*recruit) || (gang && gang->IsMember(recruit))) continue;
        // Squared distance orders people just as well and needs no square root: an offset of (3,
        // 0, 4) gives 25.
        candidates.emplace_back((recruit->GetTransform().Position() - here).SqrMagnitude(), recruit);
    }
    // Stable, so that equal distances keep the area's order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Backpack& backpack = RequiredPart(engine::Ref<Backpack>(owner.Backpack()), *this, "CharacterRecruiter", "Update",
                                      "backpack on the player");
    // Nearest first: if the nearest does not fit and the second does, the first is offered as
    // non-fitting, the second starts and the third is not looked at. Returning right after the
    // start also means the raw pointers are not used once handlers have run.
    for (const auto& [distance, recruit] : candidates) {
        if (backpack.IsFits(recruit->Id())) {
            StartRecruiting(*recruit);
            return;
        }
        OfferNonFitting(*recruit);
    }
}

// The list entry and the reservation are made before the event and the person's own start, so that
// a handler, or a completion that comes at once, finds something for StopRecruiting to undo.
void CharacterRecruiter::StartRecruiting(Recruit& recruit) {
    const float speed = RequireService(upgradesHelper).GetUpgradeCurrentValue(UpgradeId::RecruitingSpeed);
    currentRecruits.emplace_back(&recruit);
    RequirePlayer("StartRecruiting").Backpack()->AddTemporaryItem(recruit.Id());
    OnStarted.Raise(recruit);
    // Weak handles, since the recruiter or the person may be gone when the callback fires.
    engine::Ref<CharacterRecruiter> self(this);
    engine::Ref<Recruit> person(&recruit);
    recruit.StartRecruiting(speed, [self, person] {
        if (self && person) self->Complete(*person);
    });
}

// Stopping first releases the temporary item, so the person does not take up room twice when the
// real item is added. The final check covers a person destroyed while joining.
void CharacterRecruiter::Complete(Recruit& recruit) {
    engine::Ref<Recruit> person(&recruit);
    StopRecruiting(recruit);
    Player& owner = RequirePlayer("Complete");
    if (Backpack* backpack = owner.Backpack()) backpack->AddItem(recruit.Id());
    if (Gang* gang = owner.Gang()) static_cast<IGangMember&>(recruit).Join(*gang);
    if (person) OnRecruited.Raise(recruit);
}

void CharacterRecruiter::StopRecruiting(Recruit& recruit) {
    auto it = std::find_if(currentRecruits.begin(), currentRecruits.end(),
                           [&](const engine::Ref<Recruit>& r) { return r.Get() == &recruit; });
    // Someone not in progress is left alone, so a repeated call cannot remove another reservation
    // of the same id.
    if (it == currentRecruits.end()) return;
    recruit.StopRecruiting();
    currentRecruits.erase(it);
    if (Player* owner = player.Get(); owner && owner->Backpack()) owner->Backpack()->RemoveTemporaryItem(recruit.Id());
}

// Also handles people who were never started: they skip the stop but still begin recovering. One
// who has completed is no longer in the list, and the IsRecruited check keeps them from
// recovering.
void CharacterRecruiter::OnLost(IDetectable* detectable) {
    auto* recruit = dynamic_cast<Recruit*>(detectable);
    if (!recruit) return;
    StopRecruiting(*recruit);
    if (!recruit->IsRecruited()) recruit->StartRecovering();
    if (nonFittingRecruit.Get() == recruit) ForgetNonFitting();
}

// Works on a copy, newest first, because StopRecruiting erases from currentRecruits.
void CharacterRecruiter::StopAll() {
    std::vector<engine::Ref<Recruit>> stopping = currentRecruits;
    for (auto it = stopping.rbegin(); it != stopping.rend(); ++it) {
        Recruit* recruit = it->Get();
        if (!recruit) continue;
        StopRecruiting(*recruit);
        if (!recruit->IsRecruited()) recruit->StartRecovering();
        if (nonFittingRecruit.Get() == recruit) ForgetNonFitting();
    }
    // Clears reservations whose person was destroyed, which the loop skipped.
    if (Player* owner = player.Get(); owner && owner->Backpack()) owner->Backpack()->ClearTemporaryItems();
    currentRecruits.clear();
}

void CharacterRecruiter::OfferNonFitting(Recruit& recruit) {
    // The first one offered keeps the place; later ones are ignored while it exists.
    if (nonFittingRecruit) return;
    nonFittingRecruit = &recruit;
    if (BackpackView* view = BackpackViewOf(player.Get())) view->ShowNotEnoughSpace();
}

void CharacterRecruiter::ForgetNonFitting() {
    if (!nonFittingRecruit) return;
    nonFittingRecruit = nullptr;
    if (BackpackView* view = BackpackViewOf(player.Get())) view->HideNotEnoughSpace();
}

void CharacterRecruiter::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "detectionArea", detectionArea);
}
void CharacterRecruiter::SetDetectionArea(CharacterDetectionArea* value) { detectionArea = value; }
