#pragma once
#include "BanditFixture.h"

#include "engine/physics/CapsuleCollider2D.h"

// A patroller stand-in of class T beside the bandits' fixture scene: a body, a collider, turn points at ±3
// and chase ends at ±8.
template <class T> class StandInFixture : public BanditFixture {
  protected:
    // The first frame runs at once, with the hero far away.
    T& make(float x = 0) {
        auto o = world().createObject("Stand-in");
        o->setPosition({x, 0.76f});
        body_ = o->addComponent<engine::RigidBody2D>();
        o->addComponent<engine::CapsuleCollider2D>();
        p_ = o->addComponent<T>().get();
        p_->theRB = body_;
        p_->enemy = o;
        p_->leftPoint = point(-3);
        p_->rightPoint = point(3);
        p_->leftEnd = point(-8);
        p_->rightEnd = point(8);
        placeHero({-40, 0.76f});
        frames(1);
        return *p_;
    }
    engine::Handle<engine::Object> point(float x) {
        auto o = world().createObject("Point");
        o->setPosition({x, 0});
        return o;
    }
    // The stand-in at `x`, at rest and licensed to chase, the hero at `heroX`.
    void arrange(float x, float heroX) {
        p_->gameObject().setPosition({x, 0.76f});
        body_->setVelocity({0, 0});
        placeHero({heroX, 0.76f});
        p_->checkPlayerMovement = true;
        p_->checkPlayer = false;
        p_->moveCount = 5;
        p_->enemy_Attack_Threshold = T::values().thresholds.attack;
    }
    T* p_ = nullptr;
    engine::Handle<engine::RigidBody2D> body_;
};
