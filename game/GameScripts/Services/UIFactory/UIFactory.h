#pragma once
// Sits beneath the services locator. Clones the UI root at start-up, and the overlays on request, each with
// its services in before its own start-up runs.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/GameScripts/Configs/GameConfig.h"
#include "game/GameScripts/Infrastructure/Common/AssetRef.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/AssetsProvider/IAssetsProvider.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"

class IConfigsProvider;

class UIFactory : public engine::Behaviour, public IUIFactory {
public:
    ::UI* UI() const override;
    TutorialViewMask* TutorialMask() const override;
    TutorialViewTap* TutorialTap() const override;
    ::IntroSceneUI* IntroSceneUI() const override;
    UIPopup* CamoTutorialPopup() const override;

    void Initialize(Action onComplete) override;
    void SpawnTutorialMask(Action onComplete) override;
    void DestroyTutorialMask() override;
    void SpawnTutorialTap(Action onComplete) override;
    void DestroyTutorialTap() override;
    void SpawnIntroSceneUI(Action onComplete) override;
    void DestroyIntroSceneUI() override;
    void SpawnCamoTutorialPopup(Action onComplete) override;
    void DestroyCamoTutorialPopup() override;

    void VisitFields(engine::FieldVisitor& v) override;

private:
    // One overlay: the GameConfig reference it is cloned from, the clone once held, and the callbacks of the
    // requests that wait for the clone under way.
    struct Overlay {
        const char* name;
        AssetRef GameConfig::*reference;
        bool hideAtOnce;
        engine::Ref<engine::Component> held;
        std::shared_ptr<std::vector<Action>> waiting;
    };

    INJECTION_ACCESS
    void Construct(IAssetsProvider* assets, IConfigsProvider* configs);

    void Spawn(Overlay& overlay, const IAssetsProvider::ComponentPicker& pick, const std::string& typeName,
               Action onComplete);
    void OnOverlayCloned(Overlay& overlay, engine::Component* clone);
    void Destroy(Overlay& overlay);
    void OnRootCloned(::UI* root, Action onComplete);

    AssetRef uiTemplate;
    IAssetsProvider* assetsProvider = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    engine::Ref<::UI> ui;
    Overlay tutorialMask{"tutorial mask", &GameConfig::TutorialMask, true, {}, {}};
    Overlay tutorialTap{"tutorial tap", &GameConfig::TutorialTap, true, {}, {}};
    Overlay introSceneUI{"intro overlay", &GameConfig::IntroSceneUI, false, {}, {}};
    // The popup hides itself when created.
    Overlay camoTutorialPopup{"camouflage tutorial popup", &GameConfig::CamoTutorialPopup, false, {}, {}};
};
