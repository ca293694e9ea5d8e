/*
 * Clones the UI root and four overlays from their templates and holds them for the rest of the
 * game. Initialize makes the root from the factory's own template, while the overlays share Spawn,
 * OnOverlayCloned and Destroy, each working on an Overlay record that names its template in
 * GameConfig. Cloning is asynchronous, so callers are answered through callbacks or poll the
 * getters, which give null until the clone is held. The root should be ready before an overlay
 * arrives, because an overlay is placed on the root's canvas only at that moment.
 */
#include "game/GameScripts/Services/UIFactory/UIFactory.h"

#include <exception>

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/ui/Canvas.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewMask.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewTap.h"
#include "game/GameScripts/Common/ShowerHider.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/UI/IntroScene/IntroSceneUI.h"
#include "game/GameScripts/UI/Popups/UIPopup.h"
#include "game/GameScripts/UI/UI.h"

void UIFactory::Construct(IAssetsProvider* assets, IConfigsProvider* configs) {
    assetsProvider = assets;
    configsProvider = configs;
}

::UI* UIFactory::UI() const { return ui.Get(); }

// The slot holds a plain component, so the cast gives null both when the slot is empty and when
// the clone is of another type.
TutorialViewMask* UIFactory::TutorialMask() const { return dynamic_cast<TutorialViewMask*>(tutorialMask.held.Get()); }
TutorialViewTap* UIFactory::TutorialTap() const { return dynamic_cast<TutorialViewTap*>(tutorialTap.held.Get()); }
::IntroSceneUI* UIFactory::IntroSceneUI() const { return dynamic_cast<::IntroSceneUI*>(introSceneUI.held.Get()); }
UIPopup* UIFactory::CamoTutorialPopup() const { return dynamic_cast<UIPopup*>(camoTutorialPopup.held.Get()); }

void UIFactory::Initialize(Action onComplete) {
    // The template's catalogue handle stays: the root is cloned from it again.
    if (ui) engine::Object::Destroy(&ui->GetGameObject());
    // Emptied at once, so UI() reports no root while the new clone is under way.
    ui.Reset();
    if (!assetsProvider) {
        engine::Log::Error("The UI factory '{}' has no assets provider: the UI root cannot be cloned.", Name());
        return;
    }
    engine::Ref<UIFactory> self(this);
    // The continuation may run after the factory is gone. It therefore works on copies: the guid
    // for its message, and a Ref that tells it to destroy a root nobody would own.
    std::string guid = uiTemplate.AssetGUID;
    assetsProvider->InstantiateAsync<::UI>(uiTemplate, InjectionMethod::ObjectHierarchy)
        .Then([self, onComplete, guid](const engine::Task<::UI*>& cloned) {
            ::UI* root = cloned.IsFailed() ? nullptr : cloned.Result();
            if (!root) {
                engine::Log::Error("The UI root could not be cloned from the template '{}'{}{}", guid,
                                   cloned.IsFailed() ? ": " : ".", cloned.IsFailed() ? cloned.Error() : "");
                return;
            }
            if (!self) {
                engine::Object::Destroy(&root->GetGameObject());
                return;
            }
            self->OnRootCloned(root, onComplete);
        });
}

void UIFactory::OnRootCloned(::UI* root, Action onComplete) {
    // Two Initialize calls in a row: the later clone replaces the earlier one rather than leaving it behind.
    if (ui && ui.Get() != root) engine::Object::Destroy(&ui->GetGameObject());
    // Stored before it is initialized, so code that runs during the root's Initialize can already
    // reach it through UI(). The callback comes last and finds the root ready.
    ui = root;
    root->Initialize();
    engine::Log::Info("{0} is ready.", root->GetGameObject().Name());
    if (onComplete) onComplete();
}

void UIFactory::SpawnTutorialMask(Action onComplete) {
    Spawn(tutorialMask, IAssetsProvider::Picker<TutorialViewMask>(), "TutorialViewMask", std::move(onComplete));
}
void UIFactory::DestroyTutorialMask() { Destroy(tutorialMask); }
void UIFactory::SpawnTutorialTap(Action onComplete) {
    Spawn(tutorialTap, IAssetsProvider::Picker<TutorialViewTap>(), "TutorialViewTap", std::move(onComplete));
}
void UIFactory::DestroyTutorialTap() { Destroy(tutorialTap); }
void UIFactory::SpawnIntroSceneUI(Action onComplete) {
    Spawn(introSceneUI, IAssetsProvider::Picker<::IntroSceneUI>(), "IntroSceneUI", std::move(onComplete));
}
void UIFactory::DestroyIntroSceneUI() { Destroy(introSceneUI); }

void UIFactory::SpawnCamoTutorialPopup(Action onComplete) {
    Spawn(camoTutorialPopup, IAssetsProvider::Picker<UIPopup>(), "UIPopup", std::move(onComplete));
}

void UIFactory::DestroyCamoTutorialPopup() { Destroy(camoTutorialPopup); }

void UIFactory::Spawn(Overlay& overlay, const IAssetsProvider::ComponentPicker& pick, const std::string& typeName,
                      Action onComplete) {
    if (overlay.held) {
        if (onComplete) onComplete();
        return;
    }
    // A second request joins the clone under way instead of making one that nothing would hold.
    if (overlay.waiting) {
        overlay.waiting->push_back(std::move(onComplete));
        return;
    }
    if (!assetsProvider || !configsProvider) {
        engine::Log::Error("The {} cannot be spawned: the UI factory '{}' has not received its services.", overlay.name,
                           Name());
        return;
    }
    AssetRef reference;
    try {
        // The record keeps a pointer to a GameConfig member, which lets one method serve all the
        // overlays. It is read before the waiting list is made, so a config that throws leaves the
        // slot free for a later request.
        reference = configsProvider->GetConfig<GameConfig>()->*overlay.reference;
    } catch (const std::exception& e) {
        engine::Log::Error("The {} cannot be spawned: {}", overlay.name, e.what());
        return;
    }
    // The list also marks a clone as under way, so it has to exist before the request is made; the
    // continuation then finds it even if the clone is ready at once.
    overlay.waiting = std::make_shared<std::vector<Action>>();
    overlay.waiting->push_back(std::move(onComplete));
    engine::Ref<UIFactory> self(this);
    Overlay* slot = &overlay;  // a member: valid while the factory is
    assetsProvider->InstantiateComponentAsync(reference, pick, typeName, InjectionMethod::ObjectHierarchy)
        .Then([self, slot](const engine::Task<engine::Component*>& cloned) {
            engine::Component* clone = cloned.IsFailed() ? nullptr : cloned.Result();
            if (!self) {
                if (clone) engine::Object::Destroy(&clone->GetGameObject());
                return;
            }
            if (cloned.IsFailed()) engine::Log::Error("The {} could not be cloned: {}", slot->name, cloned.Error());
            // Called with null after a failure too, because this is where the waiting list is
            // cleared. Without it, later requests would join a clone that never comes.
            self->OnOverlayCloned(*slot, clone);
        });
}

void UIFactory::OnOverlayCloned(Overlay& overlay, engine::Component* clone) {
    // Taken out of the slot before any callback runs: one that destroys the overlay and spawns it
    // again then starts a new list instead of growing the one being walked.
    std::shared_ptr<std::vector<Action>> waiting = std::move(overlay.waiting);
    overlay.waiting.reset();
    // A failed clone calls no one back; the next request tries again.
    if (!clone || !waiting) return;
    overlay.held = clone;
    // Done before the clone joins the canvas, so that it does not appear there until someone shows
    // it.
    if (overlay.hideAtOnce) {
        if (auto* fader = dynamic_cast<ShowerHider*>(clone)) fader->HideNow();
    }
    engine::Transform& transform = clone->GetTransform();
    if (ui && ui->Canvas()) {
        transform.SetParent(&ui->Canvas()->GetTransform(), false);
        // Set after the parent, since local position and rotation are relative to it: zero and
        // identity put the overlay at the canvas's own origin, unrotated.
        transform.SetLocalPosition(engine::Vector3::Zero);
        transform.SetLocalRotation(engine::Quaternion::Identity);
    } else {
        engine::Log::Warning("The {} stays outside the UI: no UI root is held.", overlay.name);
    }
    for (Action& callback : *waiting) {
        // Callers that poll the getters pass an empty callback, and calling an empty std::function
        // would throw.
        if (!callback) continue;
        // One caller's failure does not keep the others waiting.
        try {
            callback();
        } catch (const std::exception& e) {
            engine::Log::Error("A callback for the {} failed: {}", overlay.name, e.what());
        }
    }
}

void UIFactory::Destroy(Overlay& overlay) {
    // An overlay still being cloned is not held yet, so this leaves it alone and it is held once
    // it arrives.
    if (!overlay.held) return;
    try {
        if (assetsProvider && configsProvider) {
            // A failed release is only logged, so the object is destroyed and the slot emptied
            // either way, and the next Spawn makes a new clone.
            assetsProvider->Release(configsProvider->GetConfig<GameConfig>()->*overlay.reference);
        }
    } catch (const std::exception& e) {
        engine::Log::Error("The template of the {} could not be released: {}", overlay.name, e.what());
    }
    engine::Object::Destroy(&overlay.held->GetGameObject());
    overlay.held.Reset();
}

void UIFactory::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    // The root's template is the one field visited here; those of the overlays are read from
    // GameConfig.
    engine::Field(v, "uiTemplate", uiTemplate);
}

REGISTER_INJECTION(UIFactory, void)
ENGINE_REGISTER_TYPE(UIFactory, "UIFactory", "Behaviour")
