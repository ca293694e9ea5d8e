/*
 * Answers the two scene questions by the active scene's name, and leads all three load methods
 * into the one LoadScene routine.
 */
#pragma once
// Loads scenes on the routine runner and injects every root object of the new scene.
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Services/SceneLoader/ISceneLoader.h"

class IRoutineRunner;

class SceneLoader : public ISceneLoader {
public:
    bool IsInitialSceneLoaded() override;
    bool IsMainSceneLoaded() override;
    engine::Scene& GetActiveScene() override;
    void LoadSceneAsync(const std::string& name, ProgressCallback progress, DoneCallback done) override;
    void LoadInitialSceneAsync(ProgressCallback progress, DoneCallback done) override;
    void LoadMainSceneAsync(ProgressCallback progress, DoneCallback done) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IRoutineRunner> runner) { routineRunner = runner; }
    // Static, with its arguments by value, because the routine can go on after the starting call
    // has returned.
    static engine::Routine LoadScene(std::string name, ProgressCallback progress, DoneCallback done);

    // Needed for loading only; the questions about the active scene work without it.
    engine::Ref<IRoutineRunner> routineRunner;
};
