/*
 * Walks the marker towards currentPoint each frame and, once it has arrived, lets the input axes
 * replace currentPoint with a linked neighbour. The info panel and the direction arrows are then
 * refreshed from the point just chosen. loadLevelButton() sets levelLoading, which stops further
 * steps, and runs the loading routine on LSManager.
 */
#include "game/frontend/LSPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "game/core/GameCalls.h"
#include "game/core/Sounds.h"
#include "game/frontend/LSManager.h"
#include "game/frontend/LSUIController.h"
#include "game/frontend/MapPoint.h"

namespace game {

ENGINE_REGISTER(LSPlayer)

namespace {
using GameCalls::show;
constexpr float arrivedDistance = 0.1f;

// Lands exactly on the target instead of overshooting it. From (0, 0) to (3, 4) with maxStep 1 the
// length is 5, so the result is (0.6, 0.8).
Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep) {
    const Vec2 d = to - from;
    const float len = d.length();
    if (len <= maxStep || len == 0) return to;
    return from + d * (maxStep / len);
}
} // namespace

void LSPlayer::awake() {
    lsPlayerInstance = self<LSPlayer>();
}

bool LSPlayer::onOpenLevel() const {
    return currentPoint.alive() && currentPoint->isLevel && !currentPoint->levelToLoad.empty() &&
           !currentPoint->isLocked;
}

void LSPlayer::update() {
    if (!currentPoint.alive()) return;
    Object& me = gameObject();
    me.setPosition(moveTowards(me.position(), currentPoint->gameObject().position(),
                               moveSpeed * engine::Time::deltaTime()));
    // Input counts only within 0.1 of the point, so the marker cannot turn off halfway along a
    // path. Once levelLoading is set the axes are ignored, as LoadLevelCo reads currentPoint after
    // its wait.
    if (Vec2::distance(me.position(), currentPoint->gameObject().position()) < arrivedDistance &&
        !levelLoading)
        stepAlongGraph();

    // Tested after the step, so the panel already describes the new point while the marker is
    // still walking to it.
    if (onOpenLevel())
        LSUIController::instance.call(&LSUIController::ShowInfo, *currentPoint);
    else
        LSUIController::instance.call(&LSUIController::HideInfo);

    show(moveRight, currentPoint->right.alive());
    show(moveLeft, currentPoint->left.alive());
    show(moveUp, currentPoint->up.alive());
    show(moveDown, currentPoint->down.alive());
}

// One horizontal and one vertical step at most, each tested on the point reached so far.
void LSPlayer::stepAlongGraph() {
    const auto* input = engine::Engine::current()->system<engine::InputSystem>();
    if (!input) return;
    const float h = input->axis("Horizontal"), v = input->axis("Vertical");
    // `next` picks which link of the point to follow; a missing link leaves the marker where it is
    // and plays no sound.
    const auto step = [this](bool wanted, const Handle<MapPoint> MapPoint::*next) {
        if (!wanted || !((*currentPoint).*next).alive()) return;
        GameCalls::playUISound(UISounds::mapStep);
        currentPoint = (*currentPoint).*next;
    };
    step(h > 0, &MapPoint::right);
    step(h < 0, &MapPoint::left);
    step(v > 0, &MapPoint::up);
    step(v < 0, &MapPoint::down);
}

void LSPlayer::loadLevelButton() {
    if (!onOpenLevel()) return;
    GameCalls::playUISound(UISounds::open);
    levelLoading = true;
    if (theManager.alive()) theManager->startRoutine(theManager->LoadLevelCo());
}

void LSPlayer::SetNextPoint(const Handle<MapPoint>& nextPoint) {
    currentPoint = nextPoint;
}

void LSPlayer::reflect(engine::Reflector<LSPlayer>& r) {
    r.field("currentPoint", &LSPlayer::currentPoint)
        .field("moveSpeed", &LSPlayer::moveSpeed)
        .field("levelLoading", &LSPlayer::levelLoading)
        .field("theManager", &LSPlayer::theManager)
        .field("moveLeft", &LSPlayer::moveLeft)
        .field("moveRight", &LSPlayer::moveRight)
        .field("moveUp", &LSPlayer::moveUp)
        .field("moveDown", &LSPlayer::moveDown)
        .method("loadLevelButton", &LSPlayer::loadLevelButton);
}

} // namespace game
