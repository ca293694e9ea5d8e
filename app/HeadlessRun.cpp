#include "app/HeadlessRun.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>

#include "app/Bot/GameBot.h"
#include "engine/input/InputScript.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/FontFileMetrics.h"
#include "engine/ui/UISystem.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/SaveStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/SaveLoadManager/SaveLoadManager.h"

namespace {

GameBot* ReportingBot = nullptr;

// Text is laid out in the font the window draws, headless too, so both lay it out alike; opened once a
// process. Without the font, the fixed metrics stand in after one warning.
std::shared_ptr<const engine::IFontMetrics> RealFontMetrics() {
    static std::shared_ptr<const engine::IFontMetrics> metrics = [] {
        std::string reason;
        std::shared_ptr<const engine::IFontMetrics> opened = engine::FontFileMetrics::OpenDejaVu(reason);
        if (!opened) engine::Log::Warning("Text is measured with fixed metrics: {}.", reason);
        return opened;
    }();
    return metrics;
}

std::string ContentFolder(const CommandLine& options) {
    if (!options.contentDir.empty()) return options.contentDir;
    if (const char* env = std::getenv("SPYCITY_CONTENT_DIR"); env && *env) return env;
    return SPYCITY_CONTENT_DIR;
}

// Whether the save on the loss of focus that ends the run left something unwritten (false when nothing was
// there to save it: a run that ended before the game's services were built).
bool FinalSaveFailed() {
    ServicesLocator* locator = ServicesLocator::Instance();
    SaveLoadManager* manager = locator ? locator->GetService<SaveLoadManager>() : nullptr;
    return manager && manager->LastFocusSaveFailed();
}

// The run's own figures, then every system's section. The error count is taken last, so that it includes a
// section that failed.
bool WriteSummary(const std::string& path, int frames) {
    using namespace engine;
    nlohmann::json summary = {{"frames", frames}, {"activeScene", SceneManager::GetActiveScene().Name()}};
    const nlohmann::json sections = RunSummary::Collect();
    for (const auto& [key, value] : sections.items()) {
        if (summary.contains(key)) {
            Log::Error("RunSummary: the section '{}' has the name of one of the run's own figures; it is left out.", key);
            continue;
        }
        summary[key] = value;
    }
    summary["errors"] = Log::ErrorCount();
    return AtomicFile::Write(path, summary.dump(2) + "\n");
}

// The game stopped and started again in process, as a phone does: the loss of focus saves, the world goes, and
// start-up reads the data directory afresh on the same clock. False when the game could not start again.
bool Restart(const CommandLine& options, const std::shared_ptr<engine::ManualClock>& clock, GameBot& bot) {
    using namespace engine;
    World::Get().RaiseApplicationFocus(false);
    const std::filesystem::path file = SaveStore::Default().Path();
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    bot.BeforeRestart(text.str());
    World::Reset();
    // The store is read from the file again, as by a new process.
    SaveStore::ResetDefault();
    if (!StartRun(options, clock, "after a restart")) return false;
    bot.AfterRestart(InputSystem::Get().Injector());
    return true;
}

}  // namespace

bool StartRun(const CommandLine& options, std::shared_ptr<engine::IClock> clock, std::string_view length) {
    using namespace engine;
    if (!options.dataDir.empty()) DataDirectory::SetOverride(options.dataDir);
    if (options.seed) {
        Random::InitState(*options.seed);
        SystemRandom::SeedShared(*options.seed);
    }
    Clock::Set(std::move(clock));

    try {
        TypeRegistry::CheckBases();
    } catch (const std::exception& e) {
        LogException("checking the registered types", e);
        return 1;
    }
    try {
        Catalogue::SetManifest(Manifest::Load(ContentFolder(options)));
    } catch (const std::exception& e) {
        LogException("loading the content manifest", e);
        return false;
    }
    UISystem::Get().LoadDefaultSpriteSheet();
    UISystem::Get().SetFontMetrics(RealFontMetrics());
    const auto& scenes = SceneManager::BuildScenes();
    if (scenes.empty()) {
        Log::Error("The content manifest lists no scene to start with.");
        return false;
    }
    Log::Info("Starting scene '{}', {}", scenes.front(), length);
    SceneManager::LoadSceneAsync(scenes.front());
    return true;
}

int FinishRun(const CommandLine& options, int frames) {
    using namespace engine;
    World& world = World::Get();
    Log::Info("After {} frames the active scene is '{}'.", frames, SceneManager::GetActiveScene().Name());
    // A phone raises the loss of focus before it stops an app; the game saves then.
    world.RaiseApplicationFocus(false);
    const bool saveFailed = FinalSaveFailed();

    bool summaryWritten = options.summaryFile.empty() || WriteSummary(options.summaryFile, frames);

    int errors = Log::ErrorCount();
    if (errors > 0) Log::Warning("The run logged {} error{}.", errors, errors == 1 ? "" : "s");
    World::Reset();
    // The last line, and an exit code scripts notice: what this run played is not on disk.
    if (saveFailed) {
        Log::Error("The final save on the loss of focus failed: this run's progress is not on disk.");
        return 1;
    }
    return summaryWritten ? 0 : 1;
}

int RunHeadless(const CommandLine& options, engine::InputScript* script) {
    using namespace engine;
    const int frames = options.HeadlessFrames();
    // Headless time is fixed frames on a clock that starts at the real date and time.
    const auto clock = std::make_shared<ManualClock>(SystemClock(options.ClockOffsetTicks()).UtcTicks());
    if (!StartRun(options, clock, fmt::format("{} frames{}", frames, options.bot ? ", played by the bot" : ""))) return 1;

    InputInjector& injector = InputSystem::Get().Injector();
    if (script) {
        script->Begin(injector);
        if (script->LastFrame() > frames) {
            Log::Warning("The input script gives events up to frame {}; the run ends after frame {}.",
                         script->LastFrame(), frames);
        }
    }
    std::unique_ptr<GameBot> bot;
    if (options.bot) {
        bot = std::make_unique<GameBot>(injector, options.seed.value_or(0), DataDirectory::Path());
        bot->EndAtRegions(options.botRegions);
        // The bot's report joins the summary while the bot plays.
        ReportingBot = bot.get();
        static const bool added = RunSummary::AddSection("bot", [] { return ReportingBot ? ReportingBot->Report() : nullptr; });
        (void)added;
    }
    int played = 0;
    while (played < frames) {
        // The frame about to run is the next of the engine's frame count.
        const int next = static_cast<int>(Time::FrameCount()) + 1;
        if (script) script->Apply(next, injector);
        if (bot && (!bot->BeforeFrame(next) || bot->Finished())) break;
        if (bot && bot->RestartDue()) {
            // The restarted game steps its first frame after the bot has seen it.
            if (!Restart(options, clock, *bot)) break;
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        World::Get().Frame(FixedFrameTime);
        if (bot) bot->AfterFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ++played;
    }
    if (!bot) return FinishRun(options, played);
    bot->Finish();
    const int exitCode = FinishRun(options, played);
    const bool failed = bot->Failed();
    ReportingBot = nullptr;
    return failed ? 1 : exitCode;
}
