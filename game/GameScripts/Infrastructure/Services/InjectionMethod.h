/*
 * Gives the injection modes fixed 32-bit values, with None as zero.
 */
#pragma once
#include <cstdint>

enum class InjectionMethod : std::int32_t {
    None = 0,
    Class = 1,
    ClassHierarchy = 2,
    Object = 3,
    ObjectTopHierarchyOnly = 4,
    ObjectHierarchy = 5,
};
