/*
 * Holds the fixed parameter keys that AnalyticsManager sets on its events. The strings themselves
 * are sent, so editing one changes the reported data. Currency keys are absent because
 * AddAdditionalParameters builds them from the currency ids.
 */
#pragma once

// The names of the parameters the game's analytics events carry.
struct ParametersIdsNames {
    static constexpr const char* EmptyValue = "none";
    static constexpr const char* TimeFromStart = "time_from_game_start";
    static constexpr const char* ABVariant = "AB_variant";
    static constexpr const char* ABKey = "AB_key";
    static constexpr const char* ChapterName = "chapter_name";
    static constexpr const char* LastUnlockedChapter = "last_unlocked_chapter";
    static constexpr const char* LastCapturedChapter = "last_captured_chapter";
    static constexpr const char* LevelProgressionType = "level_progression_type";
    static constexpr const char* LevelType = "level_type";
    static constexpr const char* MissionId = "mission_id";
    static constexpr const char* MissionCompletedSteps = "mission_completed_steps";
    static constexpr const char* MissionProgressionType = "mission_progression_type";
};
