/*
 * Holds the names of the two scenes as compile-time constants.
 */
#pragma once

struct GameKeys {
    static constexpr const char* InitialSceneName = "Initial";
    static constexpr const char* MainSceneName = "Main";
};
