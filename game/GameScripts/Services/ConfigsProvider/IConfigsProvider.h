#pragma once
#include <functional>
#include <typeindex>

#include "engine/core/TypeName.h"
#include "engine/events/Exceptions.h"
#include "engine/routines/Task.h"
#include "game/GameScripts/Configs/IConfig.h"
#include "game/GameScripts/Infrastructure/Services/IService.h"

// Every config asset of the label "configs", loaded once and served by its class.
class IConfigsProvider : public IService {
public:
    virtual void LoadConfigs(std::function<void()> done) = 0;
    virtual engine::Task<> LoadConfigs() = 0;
    virtual void LoadConfigsNow() = 0;
    // The config stored under that class; a class that was not loaded raises the missing-key error.
    virtual IConfig* GetConfig(std::type_index type, const std::string& typeName) = 0;

    template <class T>
    T* GetConfig() {
        IConfig* config = GetConfig(typeid(T), engine::TypeNameOf<T>());
        auto* typed = dynamic_cast<T*>(config);
        if (!typed) throw engine::InvalidCastException("The config under " + engine::TypeNameOf<T>() + " has another type.");
        return typed;
    }
};
