/*
 * Supplies the construction and the "True" or "False" text of an observable boolean.
 */
#include "game/GameScripts/Common/ReactiveBool.h"

ReactiveBool::ReactiveBool(bool initial) : ReactiveProperty<bool>(initial) {}

std::string ReactiveBool::ToString() const { return Value() ? "True" : "False"; }
