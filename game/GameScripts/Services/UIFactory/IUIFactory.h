#pragma once
// The UI root and the four overlays cloned on request over its canvas.
#include <functional>

#include "game/GameScripts/Infrastructure/Services/IService.h"

class UI;
class UIPopup;
class IntroSceneUI;
class TutorialViewMask;
class TutorialViewTap;

class IUIFactory : public IService {
public:
    using Action = std::function<void()>;

    // None until Initialize has cloned the root.
    virtual ::UI* UI() const = 0;
    virtual TutorialViewMask* TutorialMask() const = 0;
    virtual TutorialViewTap* TutorialTap() const = 0;
    virtual ::IntroSceneUI* IntroSceneUI() const = 0;
    virtual UIPopup* CamoTutorialPopup() const = 0;

    // Clones the UI root (replacing one already held) and initializes it; onComplete follows when it is ready.
    virtual void Initialize(Action onComplete) = 0;
    // Each spawn calls back at once when the overlay is already held, and joins the clone under way when one
    // is; a destroy releases the overlay's template and destroys it, and does nothing when none is held.
    virtual void SpawnTutorialMask(Action onComplete) = 0;
    virtual void DestroyTutorialMask() = 0;
    virtual void SpawnTutorialTap(Action onComplete) = 0;
    virtual void DestroyTutorialTap() = 0;
    virtual void SpawnIntroSceneUI(Action onComplete) = 0;
    virtual void DestroyIntroSceneUI() = 0;
    virtual void SpawnCamoTutorialPopup(Action onComplete) = 0;
    virtual void DestroyCamoTutorialPopup() = 0;
};
