#pragma once
#include <cstdint>

#include "engine/core/Math.h"

class b2Body;

namespace engine {

// A Box2D body and what physics last knew of the object it follows. A difference between the object's
// transform and this record is a move made by code (or by a moving parent): the body is teleported to it.
struct BodyLink {
    // First what every step reads and writes, then what only a teleport or a reshape reads.
    b2Body* body = nullptr;
    uint64_t version = 0; // the object's transformVersion() when physics last read or wrote it
    Vec2 bodyPosition;    // the body's pose then; a step that changes it is written back to the object
    float bodyAngle = 0;
    // False after physics wrote the pose of an object with no parent: world, position and rotation are
    // worked out from the local pose written (below) only when something asks for them.
    bool settled = true;
    Vec2 writtenPosition, writtenScale;
    float writtenRotation = 0;
    Vec2 position; // the object's pose then
    float rotation = 0;
    Mat3 world; // and its world matrix; a change of scale reshapes the colliders
};

} // namespace engine
