#pragma once

// A config asset that the configs provider keeps by its concrete class.
class IConfig {
public:
    virtual ~IConfig() = default;
};
