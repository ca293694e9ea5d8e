#!/usr/bin/env bash
# The bot plays a fresh save through the whole game, headless, and prints its report: how far it got, the game
# time of each region and mission, the frame times, the real time and the peak memory. It fails unless the bot
# reaches the game's end: every region captured and the mission chain done.
#   scripts/playthrough.sh [SEED] [GAME_MINUTES]      (defaults 1 and 240; the build must exist: scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
seed=${1:-1}
minutes=${2:-240}
data=$(mktemp -d "${TMPDIR:-/tmp}/spycity-playthrough-XXXXXX")
status=0
build/release/spycity --headless --bot --seed "$seed" --max-minutes "$minutes" --data-dir "$data" \
  --summary "$data/summary.json" > "$data/run.log" 2>&1 || status=$?
report=0
python3 - "$data/summary.json" <<'PY' || report=$?
import json, sys
summary = json.load(open(sys.argv[1]))
bot = summary.get("bot") or {}
frames = summary.get("frames", 0)
real = bot.get("realSeconds") or 0
print(json.dumps({k: bot.get(k) for k in ("outcome", "failure", "gameMinutes", "regionsCaptured", "missionsCompleted",
                                          "recruits", "deliveries", "purchases", "arrests", "deaths", "restarts",
                                          "frameTime", "realSeconds", "peakMemoryKiB", "planningMeanUs",
                                          "planningWorstUs", "pathQueriesPerSecond")}, indent=1))
print(f"frames {frames}, frames per real second {frames / real:.0f}" if real else f"frames {frames}")
missions = bot.get("missionsCompleted") or []
print(f"missions completed {len(missions)}")
# The whole game: every region captured and the chain done; a run that stops short of it fails.
sys.exit(0 if bot.get("outcome") == "finished" else 1)
PY
echo "run folder: $data (run.log, summary.json, bot-decisions.jsonl, bot-input*.json)"
if [ "$status" -eq 0 ] && [ "$report" -ne 0 ]; then status=$report; fi
exit "$status"
