/*
 * Formats the seconds it is given and puts them in its label; it keeps no time itself and changes
 * only when SetTime is called.
 */
#include "game/AssetsHyperCasualTemplate/Timer/Scripts/TimerView.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Utilities/Extensions/DateTimeExtensions.h"

void TimerView::SetTime(float seconds) {
    // Checked on each call, so a running countdown logs this at every step while the label is
    // missing.
    if (!timeTextField) {
        engine::Log::Error("The timer view '{}' has no text label to show the time in.", Name());
        return;
    }
    timeTextField->SetText(DateTimeExtensions::SecondsToTimeString(seconds));
}

void TimerView::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "timeTextField", timeTextField);
}

ENGINE_REGISTER_TYPE(TimerView, "TimerView", "Behaviour")
