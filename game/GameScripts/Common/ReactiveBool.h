/*
 * A boolean whose writes reach subscribers through the base, false by default.
 */
#pragma once
#include <string>

#include "game/GameScripts/Common/ReactiveProperty.h"

class ReactiveBool : public ReactiveProperty<bool> {
public:
    explicit ReactiveBool(bool initial = false);

    std::string ToString() const;
};
