/*
 * Each override counts the call before handing it to EnemiesBase, so a hit that the base ignores
 * still shows in the counters.
 */
#include "DummyEnemy.h"

#include "engine/core/Reflect.h"

ENGINE_REGISTER(DummyEnemy)

void DummyEnemy::Die() {
    ++deaths;
    EnemiesBase::Die();
}

void DummyEnemy::TakeDamage(int damage) {
    ++hits;
    lastDamage = damage;
    EnemiesBase::TakeDamage(damage);
}

void DummyEnemy::TakeDamageSwordofStars(int damage) {
    ++swordOfStarsHits;
    lastDamage = damage;
    EnemiesBase::TakeDamageSwordofStars(damage);
}

void DummyEnemy::reflect(engine::Reflector<DummyEnemy>& r) {
    // lastDamage and deaths stay unreflected.
    r.field("hits", &DummyEnemy::hits).field("swordOfStarsHits", &DummyEnemy::swordOfStarsHits);
}
