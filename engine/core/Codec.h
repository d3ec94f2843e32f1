/*
 * Converts field values between JSON and C++: each specialisation pairs a load, which checks the
 * kind and range of a value before storing it, with a dump that builds JSON for output. Bad input
 * is reported through the LoadContext, not a return value, so the outcome of a load has to be read
 * there. The list codec hands each entry to the codec of its element type, so a list of numbers or
 * references follows the same rules as a single one. Layer names are looked up while a mask is
 * read, so they must be set before that.
 */
#pragma once
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/CodecFwd.h"
#include "engine/core/DataLimits.h"
#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Layers.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {

// The built-in kinds of field value, one specialisation each.

template <> struct Codec<float> {
    static constexpr const char* name = "number";
    // The limit is tested on the double, before narrowing: 1e39 is a finite double but lies above
    // FLT_MAX (about 3.4e38), and casting it to float would be undefined. On failure v keeps the
    // value it had.
    static void load(float& v, const Json& j, LoadContext& c) {
        if (j.is_number() && std::fabs(j.get<double>()) <= FLT_MAX)
            v = static_cast<float>(j.get<double>());
        else
            c.fail(j.is_number() ? "the number is out of range" : "expected a number");
    }
    static Json dump(const float& v) { return jsonFloat(v); }
};

template <> struct Codec<int> {
    static constexpr const char* name = "integer";
    static void load(int& v, const Json& j, LoadContext& c) {
        // Every int is exact as a double, so one test covers 3.0, 1e12 and 4294967336 alike.
        const double d = j.is_number() ? j.get<double>() : 0.5;
        // A value that is no number arrives as 0.5 and fails the trunc test, so one branch covers
        // both faults. 3.0 is stored as 3, while 2.5 is refused because trunc gives 2. The bounds
        // come before the cast, since converting an out-of-range double to int is undefined.
        if (d == std::trunc(d) && d >= INT_MIN && d <= INT_MAX)
            v = static_cast<int>(d);
        else
            c.fail(j.is_number() ? "expected an integer from -2147483648 to 2147483647"
                                 : "expected an integer");
    }
    static Json dump(const int& v) { return v; }
};

template <> struct Codec<bool> {
    static constexpr const char* name = "bool";
    static void load(bool& v, const Json& j, LoadContext& c) {
        if (j.is_boolean())
            v = j.get<bool>();
        else
            c.fail("expected true or false");
    }
    static Json dump(const bool& v) { return v; }
};

template <> struct Codec<std::string> {
    static constexpr const char* name = "string";
    static void load(std::string& v, const Json& j, LoadContext& c) {
        if (j.is_string())
            v = j.get<std::string>();
        else
            c.fail("expected a string");
    }
    static Json dump(const std::string& v) { return v; }
};

template <> struct Codec<Vec2> {
    static constexpr const char* name = "vector";
    static void load(Vec2& v, const Json& j, LoadContext& c) {
        // Vectors are places, sizes and speeds: kept where physics still computes them exactly enough.
        const auto ok = [](const Json& n) {
            return n.is_number() && std::fabs(n.get<double>()) <= DataLimits::kMaxCoordinate;
        };
        // Both entries are checked before either is stored, so v is never half updated. The limit
        // is inclusive: [100000, 0] loads and [100001, 0] fails.
        if (j.is_array() && j.size() == 2 && ok(j[0]) && ok(j[1]))
            v = {j[0].get<float>(), j[1].get<float>()};
        else
            c.fail("expected a vector [x, y] of numbers of at most 1e5 either way");
    }
    static Json dump(const Vec2& v) { return Json::array({jsonFloat(v.x), jsonFloat(v.y)}); }
};

bool parseColor(const Json& j, Color& out);

template <> struct Codec<Color> {
    static constexpr const char* name = "colour";
    static void load(Color& v, const Json& j, LoadContext& c) {
        if (!parseColor(j, v)) c.fail("expected a colour [r, g, b(, a)] of 0..1 or \"#rrggbb(aa)\"");
    }
    // Alpha is written too, so the output has four entries even when the colour was read from
    // three.
    static Json dump(const Color& v) {
        return Json::array({jsonFloat(v.r), jsonFloat(v.g), jsonFloat(v.b), jsonFloat(v.a)});
    }
};

template <> struct Codec<LayerMask> {
    static constexpr const char* name = "layer mask";
    static void load(LayerMask& v, const Json& j, LoadContext& c) {
        if (!j.is_array()) return c.fail("expected a list of layer names");
        // Reached only with a list, so a value of another kind leaves the old mask in place. From
        // here the mask is rebuilt from nothing: [] means no layers, a repeated name changes
        // nothing, and an unknown name ends the load with the layers before it already set.
        v = {};
        for (const auto& e : j) {
            const int idx = e.is_string() ? Layers::index(e.get<std::string>()) : -1;
            if (idx < 0) return c.fail("unknown layer " + e.dump());
            v = v | LayerMask::of(idx);
        }
    }
    static Json dump(const LayerMask& v) {
        Json a = Json::array();
        // Walks from the lowest layer up, so the output order does not depend on the order of the
        // list that was read. A layer without a name appears as its index.
        for (int i = 0; i < Layers::count; ++i)
            if (v.contains(i)) a.push_back(Layers::name(i).empty() ? Json(i) : Json(Layers::name(i)));
        return a;
    }
};

template <> struct Codec<Prefab> {
    static constexpr const char* name = "template";
    static void load(Prefab& v, const Json& j, LoadContext& c) {
        // null stands for no template; dump writes the same for an empty one, so that state
        // survives a round trip.
        if (j.is_null()) {
            v = {};
            return;
        }
        if (!j.is_string()) return c.fail("expected a template name");
        v = c.prefab(j.get<std::string>());
    }
    static Json dump(const Prefab& v) { return v.empty() ? Json(nullptr) : Json(v.name); }
};

// References: a path to an object of the same file ("Hero/Attack Point"); "." is the object itself,
// "./Child" a child of it. A behaviour reference takes the first component of that type on the object.
template <class T> struct Codec<Handle<T>> {
    static constexpr const char* name = "reference";
    static void load(Handle<T>& v, const Json& j, LoadContext& c) {
        // Cleared first, so that null, a value of the wrong kind or a failed lookup cannot leave
        // the previous target in place.
        v.reset();
        if (j.is_null()) return;
        if (!j.is_string()) return c.fail("expected an object path or null");
        // The callback stores through a reference to v, so v must stay at the same address until
        // it has run. It returns an empty string on success, otherwise the reason the object does
        // not fit.
        c.resolveObject(j.get<std::string>(), [&v](Object& o) -> std::string {
            if constexpr (std::is_same_v<T, Object>) {
                v = o.handle();
            } else {
                v = o.getComponent<T>();
                if (v.empty()) return "object \"" + o.path() + "\" has no " + T::staticType().name;
            }
            return {};
        });
    }
    static Json dump(const Handle<T>& v) {
        // null means the handle holds nothing, "(destroyed)" that its target has left the world. A
        // dead target can still be asked whether it is alive because the handle keeps its memory;
        // a path is taken only from a live one.
        if (v.empty()) return nullptr;
        if constexpr (std::is_same_v<T, Object>)
            return v->alive() ? Json(v->path()) : Json("(destroyed)");
        else
            return v.alive() ? Json(v->gameObject().path()) : Json("(destroyed)");
    }
};

template <class T> struct Codec<std::vector<T>> {
    static constexpr const char* name = "list";
    static void load(std::vector<T>& v, const Json& j, LoadContext& c) {
        if (!j.is_array()) return c.fail("expected a list");
        // Tested before the allocation below, so the input cannot demand unlimited memory: 4096
        // entries pass, 4097 are refused with v unchanged.
        if (j.size() > DataLimits::kMaxListLength)
            return c.fail("a list of more than " + std::to_string(DataLimits::kMaxListLength) + " entries");
        // Fresh storage: a shorter list keeps nothing of the old one past its end.
        v = std::vector<T>(j.size());
        // The list already has its final size, so no element moves during the loop; the reference
        // codec needs that, as its callback holds a reference to v[i].
        for (size_t i = 0; i < j.size(); ++i)
            Codec<T>::load(v[i], j[i], c);
    }
    static Json dump(const std::vector<T>& v) {
        Json a = Json::array();
        for (const auto& e : v)
            a.push_back(Codec<T>::dump(e));
        return a;
    }
};

// Enums name their values through an `enumNames(E)` function found by argument lookup,
// returning a list of {name, value} pairs.
template <class E> struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr const char* name = "choice";
    static void load(E& v, const Json& j, LoadContext& c) {
        if (j.is_string())
            for (const auto& [n, e] : enumNames(E{}))
                if (j.get<std::string>() == n) {
                    v = e;
                    return;
                }
        std::string all;
        for (const auto& [n, e] : enumNames(E{}))
            all += (all.empty() ? "" : ", ") + std::string(n);
        c.fail("expected one of " + all);
    }
    static Json dump(const E& v) {
        // Where two names share a value, the first one listed is written; a value without a name
        // is written as its number.
        for (const auto& [n, e] : enumNames(E{}))
            if (e == v) return n;
        return static_cast<int>(v);
    }
};

// True for a Handle and for a list of them; a list of lists matches neither specialisation and
// stays false.
template <class T> struct IsReference : std::false_type {};
template <class T> struct IsReference<Handle<T>> : std::true_type {};
template <class T> struct IsReference<std::vector<Handle<T>>> : std::true_type {};

} // namespace engine
