/*
 * Passes the service's Show and Hide on to the LoadingCurtain set in its fields. Show uses
 * ShowNow, so the cover is opaque without a fade, while Hide fades it out. Both reach it through
 * Curtain, which logs an error and returns null when none is set.
 */
#include "game/GameScripts/Services/LoadingCurtainManager/LoadingCurtainManager.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Services/LoadingCurtainManager/LoadingCurtain.h"

LoadingCurtain* LoadingCurtainManager::Curtain() {
    if (!loadingCurtain) engine::Log::Error("The loading curtain manager '{}' has no loading curtain.", Name());
    return loadingCurtain.Get();
}

void LoadingCurtainManager::Show() {
    if (LoadingCurtain* curtain = Curtain()) curtain->ShowNow();
}

void LoadingCurtainManager::Hide() {
    if (LoadingCurtain* curtain = Curtain()) curtain->Hide();
}

void LoadingCurtainManager::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "loadingCurtain", loadingCurtain);
}

ENGINE_REGISTER_TYPE(LoadingCurtainManager, "LoadingCurtainManager", "Behaviour")
