#pragma once
// A config that names itself with an id of the type TId.
#include "game/GameScripts/Configs/IConfig.h"

template <class TId>
class IConfigWithId : public IConfig {
public:
    virtual TId Id() const = 0;
};
