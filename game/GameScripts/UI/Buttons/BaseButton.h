#pragma once
// The base of the game's buttons: the canvas's pointer callbacks become clicks. A press counts only when it is
// released over the button, without a drag (unless dragCheck is off), and only an interactive button clicks;
// a release over an inactive one says so instead. Drags go on to the scroll view behind the button.
//
// Initialisation runs once: at creation, or at the first TryInitialize, ToInteractive or ToNonInteractive, and
// applies the designers' interactivity through the virtual operations so that the look matches it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {
class ScrollRect;
}  // namespace engine

class BaseButton : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerExitHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    engine::Event<> OnClickUp;
    engine::Event<> OnClickDown;
    engine::Event<> OnClickUpInactive;
    // The base raises it on every set; the game's buttons only on a change.
    engine::Event<bool> OnIntractabilityChanged;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void TryInitialize();
    void InitializeInteractivity();
    void SetScrollRect(engine::ScrollRect* scrollRect);
    void InvokeUpEvent();
    virtual void ToInteractive();
    virtual void ToNonInteractive();

    bool IsClicked() const { return isClicked; }
    bool IsInteractive() const { return isInteractive; }
    bool IsHovered() const { return isHovered; }
    bool IsDragged() const { return isDragged; }

    void Awake() override { TryInitialize(); }
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    BaseButton() = default;
    virtual void OnInitialize() { InitializeInteractivity(); }
    void PointerDown();
    // Decides by interactivity, hover and drag: a click, an inactive release or a failed one.
    void PointerUp();
    virtual void Down() = 0;
    virtual void Up() = 0;
    virtual void FailedUp() = 0;
    bool IsInitialized() const { return isInitialized; }

    bool isInteractive = true;

private:
    engine::ScrollRect* ActiveScrollRect() const;

    engine::Ref<engine::ScrollRect> parentScrollRect;
    bool dragCheck = true;
    bool isInitialized = false;
    bool isHovered = false;
    bool isDragged = false;
    bool isClicked = false;
};
