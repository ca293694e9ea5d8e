#include "app/HeadlessRun.h"

#include <cstdlib>
#include <memory>

#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/storage/DataDirectory.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

std::string ContentFolder(const CommandLine& options) {
    if (!options.contentDir.empty()) return options.contentDir;
    if (const char* env = std::getenv("SPYCITY_CONTENT_DIR"); env && *env) return env;
    return SPYCITY_CONTENT_DIR;
}

}  // namespace

int RunHeadless(const CommandLine& options) {
    using namespace engine;
    if (!options.dataDir.empty()) DataDirectory::SetOverride(options.dataDir);
    if (options.seed) {
        Random::InitState(*options.seed);
        SystemRandom::SeedShared(*options.seed);
    }
    // Headless time is fixed frames on a clock that starts at the real date and time.
    Clock::Set(std::make_shared<ManualClock>());

    try {
        Catalogue::SetManifest(Manifest::Load(ContentFolder(options)));
    } catch (const std::exception& e) {
        LogException("loading the content manifest", e);
        return 1;
    }
    const auto& scenes = SceneManager::BuildScenes();
    if (scenes.empty()) {
        Log::Error("The content manifest lists no scene to start with.");
        return 1;
    }
    Log::Info("Starting scene '{}', {} frames", scenes.front(), options.frames);
    SceneManager::LoadSceneAsync(scenes.front());

    World& world = World::Get();
    for (int i = 0; i < options.frames; ++i) world.Frame(FrameTime);
    Log::Info("After {} frames the active scene is '{}'.", options.frames, SceneManager::GetActiveScene().Name());
    // A phone raises the loss of focus before it stops an app; the game saves then.
    world.RaiseApplicationFocus(false);

    int errors = Log::ErrorCount();
    if (errors > 0) Log::Warning("The run logged {} error{}.", errors, errors == 1 ? "" : "s");
    World::Reset();
    return 0;
}
