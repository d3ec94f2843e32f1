/*
 * Connects enemies to the hero, the level counters and the sound list through published managers,
 * so an enemy needs no handles of its own to them. The hero queries read health and position, and
 * strikeHero joins the circle test to the melee entry point. A published instance can outlast its
 * object, so empty() and alive() are different questions: the first asks whether there was a
 * manager at all, the second whether it is still in the world.
 */
#include "game/enemies/base/EnemyReach.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameCalls.h"
#include "game/core/Sounds.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/core/level/LevelManager.h"
#include "game/core/presentation/AudioManager.h"

namespace game {

// The published hero outlives its object; its position counts only while it is in the world.
bool EnemyReach::heroExists() {
    return PlayerController::instance.alive();
}

bool EnemyReach::heroAlive() {
    const auto& h = PlayerHealthController::instance;
    // A missing health gives true here but false in heroOpen, so the two tests cannot be swapped
    // in a scene without it.
    return h.empty() || !h->deathCheck;
}

bool EnemyReach::heroOpen() {
    const auto& h = PlayerHealthController::instance;
    return !h.empty() && !h->deathCheck && h->invincibleCounter <= 0 && h->ultimateCounter <= 0 &&
           h->currentHealth > 0;
}

void EnemyReach::hurtHeroMelee(int damage) {
    PlayerHealthController::instance.call(&PlayerHealthController::TakeDamageBanditMelee, damage);
}

void EnemyReach::hurtHeroRanged(int damage) {
    PlayerHealthController::instance.call(&PlayerHealthController::TakeDamageBanditBowman, damage);
}

bool EnemyReach::strikeHero(const Handle<Object>& point, float radius, LayerMask layers, int damage) {
    // True means that the circle found the hero, not that health was lost; the hero's entry point
    // decides that.
    if (!strikeFindsHero(point, radius, layers)) return false;
    hurtHeroMelee(damage);
    return true;
}

bool EnemyReach::strikeFindsHero(const Handle<Object>& point, float radius, LayerMask layers) {
    const auto& health = PlayerHealthController::instance;
    if (!point.alive() || !health.alive()) return false;
    const Object* hero = &health->gameObject();
    for (const auto& c : engine::Physics2D::overlapCircleAll(point->position(), radius, layers)) {
        if (!c.alive()) continue;
        // A collider may sit on a child of the hero, so the walk goes up through the parents until
        // it meets the health's object or runs out.
        for (const Object* o = &c->gameObject(); o; o = o->parent())
            if (o == hero) return true;
    }
    return false;
}

void EnemyReach::shootFrom(Object& self, const Handle<Object>& muzzle, const Prefab& shot) {
    if (muzzle.alive()) self.world().instantiate(shot, muzzle->position(), muzzle->rotation());
}

void EnemyReach::playSound(int index) {
    GameCalls::playSound(index);
}

void EnemyReach::stopSound(int index) {
    GameCalls::stopSound(index);
}

bool EnemyReach::soundPlaying(int index) {
    const auto& audio = AudioManager::instanceAudioManager;
    // The index is checked before the cast to size_t, where -1 would become a huge number. With 10
    // entries, 0 to 9 pass.
    if (!audio.alive() || index < 0 || index >= static_cast<int>(audio->soundEffects.size())) return false;
    const auto& source = audio->soundEffects[static_cast<size_t>(index)];
    return source.alive() && source->isPlaying();
}

void EnemyReach::shakeScreen(float intensity, float time) {
    GameCalls::shake(intensity, time);
}

bool EnemyReach::heroWithin(Vec2 from, float reach) {
    const auto& hero = PlayerHealthController::instance;
    return hero.alive() && (hero->gameObject().position() - from).length() < reach;
}

void EnemyReach::takeObjective(Object& self, const engine::Collider2D& toucher,
                               const Handle<engine::ParticleSystem>& particles, const Prefab& pickUpEffect) {
    // The setActive(false) at the end makes this test turn away the next collider that touches the
    // same objective.
    if (toucher.gameObject().tag != "Brannok" || !self.activeSelf()) return;
    particles.call(&engine::ParticleSystem::stop);
    self.world().instantiate(pickUpEffect, self.position(), self.rotation());
    if (const auto& level = LevelManager::instance; level.alive()) level->Enemies -= 1;
    playSound(Sounds::objectiveGained);
    self.setActive(false);
}

void EnemyReach::countMobKill() {
    const auto& level = LevelManager::instance;
    if (level.empty()) return;
    level->enemiesKilledInLevel += 1;
    level->Mobs -= 1;
    level->mobsPlayerKilled += 1;
}

bool EnemyReach::objectivesDone() {
    const auto& level = LevelManager::instance;
    // Without a level manager this is false, the opposite of BossKit::objectiveDone.
    return !level.empty() && level->Enemies <= 0;
}

void EnemyReach::ignoreCollisionWith(Object& self, const engine::Collision2D& touched, std::string_view tag,
                                     const Handle<engine::Behaviour>& published, const Handle<Object>* root) {
    ignoreCollisionWith(self, touched.gameObject(), tag, published, root);
}

void EnemyReach::ignoreCollisionWith(Object& self, const Object& touched, std::string_view tag,
                                     const Handle<engine::Behaviour>& published, const Handle<Object>* root) {
    // The tag only opens the rule. The pair that stops colliding is the published instance's
    // collider and the enemy's own, even when another body with that tag was touched.
    if (touched.tag != tag || !published.alive()) return;
    if (root && !root->alive()) return;
    const auto theirs = published->gameObject().getComponent<engine::Collider2D>();
    const auto mine = self.getComponent<engine::Collider2D>();
    if (theirs.alive() && mine.alive()) engine::Physics2D::ignoreCollision(*theirs, *mine);
}

} // namespace game
