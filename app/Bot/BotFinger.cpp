#include "app/Bot/BotFinger.h"

#include <cmath>

#include "engine/input/InputInjector.h"

using engine::Vector2;

std::vector<Vector2> BotFinger::PressPoints(int screenWidth, int screenHeight) {
    std::vector<Vector2> points;
    for (Vector2 share : {Vector2(0.5f, 0.3f), Vector2(0.5f, 0.15f), Vector2(0.3f, 0.25f), Vector2(0.7f, 0.25f),
                          Vector2(0.5f, 0.45f), Vector2(0.3f, 0.4f), Vector2(0.7f, 0.4f)}) {
        points.push_back({screenWidth * share.x, screenHeight * share.y});
    }
    return points;
}

bool BotFinger::WouldPress(Vector2 direction) const {
    const float length = direction.Magnitude();
    if (length <= 0.0001f) return false;
    if (!held || !IsDown()) return true;
    direction = direction / length;
    return held->x * direction.x + held->y * direction.y < std::cos(MaxTurnDegrees * 3.14159265f / 180.0f);
}

void BotFinger::Rebind(engine::InputInjector& value) {
    injector = &value;
    held.reset();
    pendingMove.reset();
    tapping = false;
    swipe.reset();
    lifted = -1;
    moveFrame = 0;
    events = nlohmann::json::array();
}

bool BotFinger::IsDown() const { return injector->IsTouchDown(0); }

void BotFinger::Drag(int frame, Vector2 direction) {
    const float length = direction.Magnitude();
    if (length <= 0.0001f) {
        Lift(frame);
        return;
    }
    if (!WouldPress(direction)) return;
    direction = direction / length;
    const Vector2 press = pressPoint ? *pressPoint : PressPoints(injector->ScreenWidth(), injector->ScreenHeight()).front();
    // The joystick's centre was pulled along the old direction: a fresh press starts it at the finger.
    if (held && IsDown()) Lift(frame);
    // A press given in the frame of a lift is sampled one frame after it.
    moveFrame = frame + (lifted == frame ? 2 : 1);
    injector->BeginTouch(0, press);
    Record(frame, "begin", press);
    const Vector2 to = press + direction * DragLength;
    // The move is given after the press was sampled, so the joystick sees a press, then a drag.
    pendingMove = to;
    held = direction;
}

void BotFinger::Lift(int frame) {
    pendingMove.reset();
    held.reset();
    swipe.reset();
    if (!IsDown()) return;
    lifted = frame;
    injector->EndTouch(0);
    Record(frame, "end", std::nullopt);
}

void BotFinger::Tap(int frame, Vector2 at) {
    Lift(frame);
    moveFrame = frame + (lifted == frame ? 2 : 1);
    injector->BeginTouch(0, at);
    Record(frame, "begin", at);
    tapping = true;
}

void BotFinger::Swipe(int frame, Vector2 from, Vector2 to) {
    Lift(frame);
    moveFrame = frame + (lifted == frame ? 2 : 1);
    injector->BeginTouch(0, from);
    Record(frame, "begin", from);
    swipe = SwipeMove{from, to};
}

void BotFinger::Step(int frame) {
    // Nothing before the press was sampled: a move would change where it goes down.
    if (frame < moveFrame) return;
    if (pendingMove && IsDown()) {
        injector->MoveTouch(0, *pendingMove);
        Record(frame, "move", *pendingMove);
        pendingMove.reset();
    } else if (tapping && IsDown()) {
        injector->EndTouch(0);
        Record(frame, "end", std::nullopt);
        tapping = false;
    } else if (swipe && IsDown()) {
        // Moves in even steps, then two frames still at the end, so the last move is a drag before the lift.
        const int step = ++swipe->step;
        if (step <= SwipeFrames) {
            const Vector2 at = swipe->from + (swipe->to - swipe->from) * (static_cast<float>(step) / SwipeFrames);
            injector->MoveTouch(0, at);
            Record(frame, "move", at);
        } else if (step > SwipeFrames + 2) {
            injector->EndTouch(0);
            Record(frame, "end", std::nullopt);
            swipe.reset();
        }
    } else if (swipe) {
        swipe.reset();
    }
}

void BotFinger::Record(int frame, const char* touch, std::optional<Vector2> at) {
    nlohmann::json event = {{"frame", frame}, {"touch", touch}, {"finger", 0}};
    if (at) event["at"] = {at->x, at->y};
    events.push_back(std::move(event));
}

nlohmann::json BotFinger::Script() const {
    return {{"screen", {injector->ScreenWidth(), injector->ScreenHeight()}}, {"events", events}};
}
