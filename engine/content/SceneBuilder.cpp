/*
 * Turns JSON descriptions into objects of a world, all or nothing. buildObject() recurses through
 * templates, boxes and children, while current_, component_, field_ and the stack of scopes record
 * the place for error messages. References to other objects wait in refs_ until finish(), when
 * everything they may name exists. Errors are gathered and building goes on where it can; finish()
 * then reports the first and cancels the batch, or the caller commits it. So building comes first,
 * then finish(), then the commit.
 */
#include "engine/content/SceneBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Codec.h"
#include "engine/core/DataLimits.h"
#include "engine/core/Layers.h"
#include "engine/core/TypeInfo.h"

namespace engine {

namespace {
// Bounds long chains of different templates: 16 levels may be open at once, and the next is
// refused.
constexpr int kMaxTemplateDepth = 16;

bool startsWith(const std::string& s, const char* p) {
    return s.rfind(p, 0) == 0;
}

// A key of a description, found once (contains() and then [] would walk the keys twice).
const Json* member(const Json& j, const char* key) {
    // Null means the key is absent; a key whose value is JSON null still gives a pointer.
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// In the order of SceneBuilder::Key.
constexpr std::string_view kKeys[] = {"name",     "template", "active", "tag",        "layer",
                                      "position", "rotation", "scale",  "components", "children",
                                      "set",      "comment",  "boxes"};
} // namespace

SceneBuilder::SceneBuilder(ContentLibrary& lib, World& world, std::string file)
    : lib_(lib), world_(world), batch_(world) {
    // The outermost scope, which the pushes and pops of instantiateTemplate() leave in place, so
    // scopes_.back() can be used throughout the build.
    pushScope(std::move(file), false);
}

void SceneBuilder::pushScope(std::string file, bool isTemplate) {
    // Chains are kept after their scope is popped, because a Where holds only an index and
    // finish() describes it much later. -1 marks the outermost file, which nobody uses.
    chains_.push_back({file, scopes_.empty() ? -1 : scopes_.back().chain});
    scopes_.push_back({std::move(file), nullptr, isTemplate, static_cast<int>(chains_.size()) - 1});
}

SceneBuilder::Where SceneBuilder::here() const {
    // Copies the names, as component_ and field_ change with the next component.
    return {scopes_.back().chain, current_, component_, field_};
}

std::string SceneBuilder::describe(const Where& w) const {
    // Walks outward from the innermost file: "b.json (used by a.json) (used by scene.json)".
    // Object, component and field follow as far as they are known.
    std::string where = chains_[static_cast<size_t>(w.chain)].file;
    for (int c = chains_[static_cast<size_t>(w.chain)].usedBy; c >= 0;
         c = chains_[static_cast<size_t>(c)].usedBy)
        where += " (used by " + chains_[static_cast<size_t>(c)].file + ")";
    if (w.object) where += ": object \"" + w.object->path() + "\"";
    if (!w.component.empty()) where += ": " + w.component;
    if (!w.field.empty()) where += ": field \"" + w.field + "\"";
    return where;
}

void SceneBuilder::fail(const std::string& message) {
    addError(location() + ": " + message);
}

// The first error is the one reported; the others are only counted, once each.
void SceneBuilder::addError(std::string error) {
    // Kept apart because errors_ serves for counting and merges equal messages. It must be copied
    // before the move below.
    if (errors_.empty()) firstError_ = error;
    errors_.insert(std::move(error));
}

// A file past DataLimits stops being built: its size is the fault, not each object beyond the limit.
// The message is made only when it is needed: these checks run for every object and component.
bool SceneBuilder::overLimit(bool exceeded, const char* before, size_t limit, const char* after) {
    // Once a limit is passed this stays true for every later check, whatever `exceeded` says, so
    // all levels of the recursion wind down after a single message.
    if (exceeded && !overLimit_) {
        fail(before + std::to_string(limit) + after);
        overLimit_ = true;
    }
    return overLimit_;
}

Prefab SceneBuilder::prefab(const std::string& name) {
    std::string err;
    Prefab p = lib_.prefab(name, err);
    if (p.empty()) fail(err);
    return p;
}

void SceneBuilder::resolveObject(const std::string& path, std::function<std::string(Object&)> assign) {
    // Stores all that finish() needs, since the scope and current object are gone by then. The
    // instance root is still null for a template being built; instantiateTemplate() fills it in.
    refs_.push_back({path, scopes_.back().file, here(), current_, scopes_.back().instanceRoot,
                     scopes_.back().isTemplate, std::move(assign), loadingBehaviour_, loadingField_});
    // Lets setFields() see at once whether a field has references waiting, without searching refs_
    // for each field.
    if (loadingBehaviour_) refFields_.insert({loadingBehaviour_, loadingField_});
}

Object* SceneBuilder::resolvePath(const PendingRef& r) const {
    std::string_view p = r.path;
    Object* cur = nullptr;
    // "." or "./" starts at the object itself, "~" or "~/" at the root of the template instance.
    // At most two characters go, which covers both spellings.
    if (p == "." || startsWith(r.path, "./")) {
        cur = r.self;
        p.remove_prefix(std::min<size_t>(2, p.size()));
    } else if (p == "~" || startsWith(r.path, "~/")) {
        cur = r.instanceRoot;
        p.remove_prefix(std::min<size_t>(2, p.size()));
    } else if (startsWith(r.path, "../")) {
        cur = r.self;
        // One parent up for each "../": "../../Door/Knob" climbs twice and then looks for
        // "Door/Knob". Climbing past a root ends with null, which is reported as not found.
        while (cur && startsWith(std::string(p), "../")) {
            cur = cur->parent();
            p.remove_prefix(3);
        }
    } else {
        // A plain path is searched in the whole world, so a template, which may be placed in any
        // scene, is not allowed one.
        if (r.inTemplate) return nullptr;
        return world_.findPath(p);
    }
    if (!cur) return nullptr;
    // Nothing left of the path means the starting object itself, as with "." or "../".
    return p.empty() ? cur : cur->findChild(p);
}

// ---- objects --------------------------------------------------------------------------------------------

SceneBuilder::Key SceneBuilder::keyIndex(std::string_view k) {
    // An unlisted name gives the length of kKeys, which must equal KeyCount for the callers' test.
    // A new key therefore goes into the array and the enum at the same position.
    return static_cast<Key>(std::find(std::begin(kKeys), std::end(kKeys), k) - std::begin(kKeys));
}

// One pass over a description finds every key it has.
SceneBuilder::Keys SceneBuilder::keysOf(const Json& j) {
    // Holds pointers into `j`, so the description must outlive the result.
    Keys keys;
    for (const auto& item : j.items()) {
        const Key k = keyIndex(item.key());
        if (k == KeyCount)
            keys.unknown = true;
        else
            keys.at[k] = &item.value();
    }
    return keys;
}

// Builds one description and what lies below it. The object comes first, from a template or empty,
// then its properties, components and children, and "set" last. Null means no object could be
// made; the reason is already recorded, except for an empty list of boxes.
Object* SceneBuilder::buildObject(const Json& j, Object* parent) {
    if (!j.is_object()) {
        fail("expected an object description");
        return nullptr;
    }
    const Keys keys = keysOf(j);
    if (keys[Boxes]) return buildBoxes(j, parent);
    if (overLimit_) return nullptr;
    Object* saved = current_;
    Object* o = nullptr;
    if (const Json* t = keys[Template]) {
        if (!t->is_string()) {
            fail("\"template\" must be a template name");
            return nullptr;
        }
        o = instantiateTemplate(t->get_ref<const std::string&>(), parent);
        if (!o) return nullptr;
        current_ = o;
        // Only keys given here are applied, so the template's own values stand for the rest.
        applyProps(*o, keys);
    } else {
        const Json* n = keys[Name];
        // A name of the wrong type also becomes "Object" for now; applyProps() reports it.
        std::string name = n && n->is_string() ? n->get<std::string>() : "Object";
        // Templates are not counted where they are used, since the objects they consist of come
        // through this branch themselves.
        if (overLimit(++objectsBuilt_ > DataLimits::kMaxObjects, "more than ", DataLimits::kMaxObjects,
                      " objects"))
            return nullptr;
        o = world_.createUnderConstruction(std::move(name), parent).get();
        current_ = o;
        applyProps(*o, keys);
        if (!parent) batch_.add(*o); // once, where it is made: a template's root comes back built
    }
    // keysOf() only notes that something is unknown. The keys are walked a second time just in
    // that case, to name each of them.
    if (keys.unknown)
        for (const auto& item : j.items()) {
            const std::string& k =
                item.key(); // a named reference, not a binding: clang's lambdas cannot take those
            if (keyIndex(k) == KeyCount) fail("unknown key \"" + k + "\"");
        }
    if (const Json* c = keys[Components]) addComponents(*o, *c);
    if (const Json* children = keys[Children]) {
        if (!children->is_array())
            fail("\"children\" must be a list");
        else
            for (const auto& c : *children) {
                buildObject(c, o);
                current_ = o;
            }
    }
    // Comes after the children, so its paths reach them as well as the template's objects, and its
    // values override theirs.
    if (const Json* sets = keys[Set]) applySets(*o, *sets);
    current_ = saved;
    return o;
}

// Level geometry in one line a piece: each [x0, y0, x1, y1] becomes a copy of the description placed at the
// box's centre and scaled to its size (the template is a 1 x 1 unit block).
Object* SceneBuilder::buildBoxes(const Json& j, Object* parent) {
    const Json& boxes = j["boxes"];
    if (!boxes.is_array()) {
        fail("\"boxes\" must be a list of [x0, y0, x1, y1]");
        return nullptr;
    }
    if (j.contains("position") || j.contains("scale"))
        fail("\"boxes\" sets position and scale; give neither");
    if (overLimit(boxes.size() > DataLimits::kMaxListLength, "\"boxes\": more than ",
                  DataLimits::kMaxListLength, " boxes"))
        return nullptr;
    // The description without its list, copied once: a copy per box would copy the whole list each time.
    Json one = Json::object();
    // Leaving out "boxes" also ends the recursion: buildObject() would otherwise come straight
    // back here for each copy.
    for (const auto& [k, v] : j.items())
        if (k != "boxes") one[k] = v;
    Object* last = nullptr;
    for (const auto& b : boxes) {
        // The range is checked as double, before the numbers are narrowed to float.
        const bool ok = b.is_array() && b.size() == 4 && std::all_of(b.begin(), b.end(), [](const Json& v) {
                            return v.is_number() && std::fabs(v.get<double>()) <= DataLimits::kMaxCoordinate;
                        });
        if (!ok) {
            fail("a box must be [x0, y0, x1, y1] of at most 1e5 either way, got " + shortDump(b));
            continue;
        }
        const float x0 = b[0].get<float>(), y0 = b[1].get<float>(), x1 = b[2].get<float>(),
                    y1 = b[3].get<float>();
        // [2, 0, 6, 1] gives position [4, 0.5] and scale [4, 1]. The corners may come in either
        // order, since the size is taken without its sign.
        one["position"] = Json::array({(x0 + x1) / 2, (y0 + y1) / 2});
        one["scale"] = Json::array({std::fabs(x1 - x0), std::fabs(y1 - y0)});
        last = buildObject(one, parent);
    }
    // Only the last box's object is returned, so an empty list gives null.
    return last;
}

Object* SceneBuilder::instantiateTemplate(const std::string& name, Object* parent) {
    if (depth_ >= kMaxTemplateDepth) {
        fail("templates nest too deep (a template that uses itself?)");
        return nullptr;
    }
    // Templates nest, but one that contains itself would never end (inside "boxes" it even multiplies).
    const std::string path = lib_.templatePath(name);
    // Looks through all open scopes, so a detour is caught too: a uses b, which uses a.
    if (std::any_of(scopes_.begin(), scopes_.end(),
                    [&](const Scope& s) { return s.isTemplate && s.file == path; })) {
        fail("template \"" + name + "\" uses itself");
        return nullptr;
    }
    std::string err;
    const Json* t = lib_.templateJson(name, err);
    if (!t) {
        fail(err);
        return nullptr;
    }
    ++depth_;
    pushScope(path, true);
    // The instance root is known only once built; references wait until then anyway.
    Object* saved = current_;
    // Until the template has an object of its own, errors name its file and not the object around
    // it.
    current_ = nullptr;
    const size_t firstRef = refs_.size();
    Object* o = buildObject(*t, parent);
    if (o)
        for (size_t i = firstRef; i < refs_.size(); ++i)
            if (refs_[i].inTemplate && refs_[i].file == scopes_.back().file && !refs_[i].instanceRoot)
                refs_[i].instanceRoot = o;
    // Popped after the loop above, which compares against this scope's file.
    scopes_.pop_back();
    current_ = saved;
    --depth_;
    return o;
}

void SceneBuilder::applyProps(Object& o, const Keys& keys) {
    // Runs `fn` only for a key that is present. Template uses and "set" rely on this to change
    // single properties of a finished object.
    auto take = [&](Key key, auto&& fn) {
        if (const Json* v = keys[key]) fn(*v);
    };
    take(Name, [&](const Json& v) {
        if (v.is_string() && !v.get_ref<const std::string&>().empty())
            o.name = v.get_ref<const std::string&>();
        else
            fail("\"name\" must be a non-empty string");
    });
    take(Active, [&](const Json& v) {
        if (v.is_boolean())
            o.setActive(v.get<bool>());
        else
            fail("\"active\" must be true or false");
    });
    take(Tag, [&](const Json& v) {
        if (v.is_string())
            o.tag = v.get<std::string>();
        else
            fail("\"tag\" must be a string");
    });
    take(Layer, [&](const Json& v) {
        // A layer that is not a string takes the same path as an unknown name.
        const int idx = v.is_string() ? Layers::index(v.get<std::string>()) : -1;
        if (idx >= 0)
            o.layer = idx;
        else
            fail("unknown layer " + v.dump());
    });
    take(Position, [&](const Json& v) {
        Vec2 p;
        // The codec reports through the builder, so its messages carry this field name; it is
        // cleared again so that later ones do not.
        field_ = "position";
        Codec<Vec2>::load(p, v, *this);
        field_.clear();
        o.setLocalPosition(p);
    });
    take(Rotation, [&](const Json& v) {
        if (v.is_number() && std::fabs(v.get<double>()) <= DataLimits::kMaxCoordinate)
            o.setLocalRotation(v.get<float>());
        else
            fail("\"rotation\" must be a number of degrees (at most 1e5 either way)");
    });
    take(Scale, [&](const Json& v) {
        // Starts at 1, 1, the neutral scale, in case the value cannot be read.
        Vec2 s{1, 1};
        field_ = "scale";
        Codec<Vec2>::load(s, v, *this);
        field_.clear();
        o.setLocalScale(s);
    });
}

// A faulty entry is recorded and skipped, so one run finds the faults of the entries after it too.
// Only a limit ends the list early.
void SceneBuilder::addComponents(Object& o, const Json& list) {
    if (!list.is_array()) return fail("\"components\" must be a list");
    for (const auto& c : list) {
        const Json* type = c.is_object() ? member(c, "type") : nullptr;
        if (!type || !type->is_string()) {
            fail("a component needs a \"type\"");
            continue;
        }
        // The object's count does not include this component yet, hence >=, while the total has
        // just been raised for it, hence >.
        if (overLimit(o.components().size() >= static_cast<size_t>(DataLimits::kMaxComponents), "more than ",
                      DataLimits::kMaxComponents, " components") ||
            overLimit(++componentsBuilt_ > DataLimits::kMaxComponentsTotal, "more than ",
                      DataLimits::kMaxComponentsTotal, " components in all"))
            return;
        const std::string& typeName = type->get_ref<const std::string&>();
        const KnownType* t = knownType(typeName);
        if (!t) {
            fail("unknown class \"" + typeName + "\"");
            continue;
        }
        if (!t->type->create) {
            fail("class \"" + typeName + "\" is abstract");
            continue;
        }
        Handle<Behaviour> b = o.addComponent(*t->type);
        // Only classes with required fields are remembered for the check in finish(). The place is
        // taken now because it will have changed by then.
        if (t->hasRequired) created_.push_back({b.get(), here(), typeName});
        setFields(o, *b, c);
    }
}

// The registry is a list searched by name; a scene names the same few classes thousands of times.
const SceneBuilder::KnownType* SceneBuilder::knownType(const std::string& name) {
    // Pointers to map entries stay valid as more classes are added. Whether a class has required
    // fields is worked out once, on first use.
    if (auto it = types_.find(name); it != types_.end()) return &it->second;
    const TypeInfo* t = TypeRegistry::global().find(name);
    if (!t) return nullptr;
    bool hasRequired = false;
    t->forEachField([&](const FieldInfo& f) { hasRequired = hasRequired || f.required; });
    return &types_.emplace(name, KnownType{t, hasRequired}).first->second;
}

// Serves both new components and overrides from "set". The latter may aim at another object than
// the one being built, so current_ is switched for the messages and put back.
void SceneBuilder::setFields(Object& o, Behaviour& b, const Json& fields) {
    Object* saved = current_;
    current_ = &o;
    component_ = b.type().name;
    for (const auto& [key, value] : fields.items()) {
        if (key == "type" || key == "comment") continue;
        const FieldInfo* f = b.type().field(key);
        if (!f) {
            fail("unknown field \"" + key + "\"");
            continue;
        }
        field_ = key;
        if (!f->settable)
            fail("is read-only");
        else {
            // An override replaces the value, so references pending for the old one (pointing into a list
            // that is about to be reallocated) must go.
            if (refFields_.erase({&b, f}))
                std::erase_if(refs_, [&](const PendingRef& r) { return r.owner == &b && r.field == f; });
            // While these are set, resolveObject() marks each reference with its component and
            // field, which is how an override finds the ones to drop.
            loadingBehaviour_ = &b;
            loadingField_ = f;
            f->load(b, value, *this);
            loadingBehaviour_ = nullptr;
            loadingField_ = nullptr;
            // Noted even if the value was refused, so that a bad value is not reported again as
            // missing.
            if (f->required) setFields_.insert({&b, f});
        }
        field_.clear();
    }
    component_.clear();
    current_ = saved;
}

// Applies overrides to objects at or below `root`. "Door/Knob:Lock" sets fields of the Lock on
// Door/Knob, ":Lock" those of a Lock on the root, and "Door" without a colon the object's own
// properties.
void SceneBuilder::applySets(Object& root, const Json& sets) {
    if (!sets.is_object()) return fail("\"set\" must map \"Path:Class\" to fields");
    for (const auto& [key, fields] : sets.items()) {
        // The last colon divides the key, so object names may contain colons themselves.
        const auto colon = key.rfind(':');
        const std::string path = colon == std::string::npos ? key : key.substr(0, colon);
        Object* target = path.empty() ? &root : root.findChild(path);
        if (!target) {
            fail("\"set\": no object \"" + path + "\" under \"" + root.path() + "\"");
            continue;
        }
        if (!fields.is_object()) {
            fail("\"set\": \"" + key + "\" must be an object");
            continue;
        }
        if (colon == std::string::npos) {
            Object* saved = current_;
            current_ = target;
            applyProps(*target, keysOf(fields));
            current_ = saved;
            continue;
        }
        const std::string typeName = key.substr(colon + 1);
        Behaviour* found = nullptr;
        // The first component of the class is taken; a second one of the same class is not
        // reached.
        for (const auto& c : target->components())
            if (c->type().name == typeName) {
                found = c.get();
                break;
            }
        if (!found) {
            fail("\"set\": object \"" + target->path() + "\" has no " + typeName);
            continue;
        }
        setFields(*target, *found, fields);
    }
}

// ---- finishing ------------------------------------------------------------------------------------------

bool SceneBuilder::finish(std::string& error) {
    // Every object exists now, so references may point forward in the file or out of a template.
    // One that fails does not keep the others from being tried.
    for (auto& r : refs_) {
        Object* target = resolvePath(r);
        if (!target) {
            addError(describe(r.where) + ": no object " + shortDump(r.path) +
                     (r.inTemplate && r.path[0] != '.' && r.path[0] != '~'
                          ? " (templates refer to their own objects with ./ ../ or ~/)"
                          : ""));
            continue;
        }
        // An empty string from `assign` means success; anything else says why the target does not
        // suit the field.
        if (std::string e = r.assign(*target); !e.empty()) addError(describe(r.where) + ": " + e);
    }
    // Waits until the whole build is done, so a field that a template leaves open can still be
    // given by a "set" in the file using it.
    for (const Created& c : created_)
        c.behaviour->type().forEachField([&](const FieldInfo& f) {
            if (f.required && !setFields_.count({c.behaviour, &f}))
                addError(describe(c.where) + ": " + c.typeName + ": field \"" + f.name + "\" is required");
        });
    if (errors_.empty()) return true;
    error = firstError_;
    // Three errors read "first (and 2 more errors)", two read "first (and 1 more error)".
    if (errors_.size() > 1)
        error +=
            " (and " + std::to_string(errors_.size() - 1) + " more error" + (errors_.size() > 2 ? "s)" : ")");
    // Gives up the whole batch, so a single error is enough for nothing to be committed.
    batch_.cancel();
    return false;
}

// For a document already read in full; loadSceneFile() otherwise adds the roots one by one and
// calls finishScene() itself.
bool SceneBuilder::buildScene(const Json& doc, std::string& error) {
    for (const auto& o : doc["objects"])
        addRoot(o);
    return finishScene(doc, error);
}

bool SceneBuilder::finishScene(const Json& doc, std::string& error) {
    // The file's own keys are its first faults, though they are checked after its objects are built.
    bool first = true;
    for (const auto& [k, v] : doc.items())
        if (k != "objects" && k != "comment") {
            std::string e = location() + ": unknown key \"" + k + "\"";
            // Takes the place of an error found while building; further unknown keys only add to
            // the count.
            if (first) firstError_ = e;
            first = false;
            errors_.insert(std::move(e));
        }
    if (!finish(error)) return false;
    batch_.commit();
    return true;
}

// Builds one instance at run time through the same steps as a scene. The given position and
// rotation are set after the template's own and replace them, and this happens before the commit.
Handle<Object> SceneBuilder::buildTemplate(const std::string& name, Object* parent, Vec2 position,
                                           float rotation, std::string& error) {
    Object* o = instantiateTemplate(name, parent);
    if (o) {
        o->setPosition(position);
        o->setRotation(rotation);
    }
    // finish() runs even without an object, so the recorded error is the one returned. The general
    // message is for a build that gave neither an object nor an error, such as a template with an
    // empty list of boxes.
    if (!finish(error) || !o) {
        if (error.empty()) error = "template \"" + name + "\" could not be built";
        return {};
    }
    Handle<Object> h = o->handle();
    batch_.commit();
    return h;
}

} // namespace engine
