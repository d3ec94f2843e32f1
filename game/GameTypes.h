#pragma once
// Engine types the game's headers name; each .cpp includes the full engine headers it uses.
#include "engine/core/Behaviour.h"
#include "engine/core/CallArg.h"
#include "engine/core/Handle.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Published.h"
#include "engine/core/Routine.h"

namespace engine {
// Declared here, defined in engine/core/Reflect.h, which each .cpp that reflects includes: it carries the
// content codecs and with them the JSON library.
template <class T> class Reflector;
class Animator;
class AudioSource;
class BoxCollider2D;
class Button;
class Collider2D;
class Collision2D;
class Image;
class ParticleSystem;
class RigidBody2D;
class Slider;
class SpriteRenderer;
class Text;
} // namespace engine

namespace game {
using engine::ActionContext;
using engine::Handle;
using engine::Published;
using engine::LayerMask;
using engine::Object;
using engine::Prefab;
using engine::Routine;
using engine::Vec2;
} // namespace game
