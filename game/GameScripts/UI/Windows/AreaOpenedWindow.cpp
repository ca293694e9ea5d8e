/*
 * Registers the region window on top of its group-window base and exposes the map and both next
 * buttons as named fields; the pages themselves switch inline.
 */
#include "game/GameScripts/UI/Windows/AreaOpenedWindow.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/UI/AreasMap/AreasMap.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

ENGINE_REGISTER_TYPE(AreaOpenedWindow, "AreaOpenedWindow", "UIWindowGroups")

void AreaOpenedWindow::VisitFields(engine::FieldVisitor& v) {
    UIWindowGroups::VisitFields(v);
    engine::Field(v, "AreasMap", areasMap);
    engine::Field(v, "MapNextButton", mapNextButton);
    engine::Field(v, "GateNextButton", gateNextButton);
}
