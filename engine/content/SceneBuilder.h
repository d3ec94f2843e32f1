#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/LoadContext.h"
#include "engine/core/World.h"

namespace engine {

class ContentLibrary;
struct FieldInfo;
struct TypeInfo;

// Builds objects from content into the world in one construction batch, then resolves references and runs
// the creation calls. Object format:
//   {"name", "template", "active", "tag", "layer", "position", "rotation", "scale",
//    "components": [{"type": "Class", field: value...}], "children": [...],
//    "set": {"Child/Path:Class": {field: value}, ":Class": {root's fields}, "Child/Path": {object props}}}
// "template" starts from a template file; the other keys then override or add to it.
// "boxes": [[x0, y0, x1, y1], ...] repeats the description once per box, placed at the box's centre and
// scaled to its size, for laying out ground and platforms from a 1 x 1 template.
// Reference paths: "." self, "./A/B" below self, "../X" from the parent, "~/A" from the template
// instance's root; any other path starts at a scene root and is only allowed in scene files.
class SceneBuilder : public LoadContext {
  public:
    SceneBuilder(ContentLibrary& lib, World& world, std::string file);

    bool buildScene(const Json& doc, std::string& error);
    // A scene in steps, as its file is read: each root object's description, then the document (its
    // "objects" list may be empty by then) to check its own keys and finish. abandon() drops what was built.
    void addRoot(const Json& description) { buildObject(description, nullptr); }
    bool finishScene(const Json& doc, std::string& error);
    void abandon() { batch_.cancel(); }
    Handle<Object> buildTemplate(const std::string& name, Object* parent, Vec2 position, float rotation,
                                 std::string& error);

    void fail(const std::string& message) override;
    void resolveObject(const std::string& path, std::function<std::string(Object&)> assign) override;
    Prefab prefab(const std::string& name) override;

  private:
    struct Scope {
        std::string file;
        Object* instanceRoot; // root of the template instance being built, once known
        bool isTemplate;
        int chain; // this file and the files that use it, in chains_
    };
    // A file and the chain of files that use it, kept for the whole build so a place can name it later.
    struct Chain {
        std::string file;
        int usedBy; // -1 for the scene or the template built
    };
    // A place in the content, described only when an error names it: building the text (the object's path
    // scans its siblings) for every component and reference made loading quadratic.
    struct Where {
        int chain;
        Object* object;
        std::string component, field;
    };
    struct PendingRef {
        std::string path, file;
        Where where;
        Object* self;
        Object* instanceRoot;
        bool inTemplate;
        std::function<std::string(Object&)> assign;
        const Behaviour* owner; // the field the reference writes into, so a later override can drop it
        const FieldInfo* field;
    };

    Object* buildObject(const Json& j, Object* parent);
    Object* instantiateTemplate(const std::string& name, Object* parent);
    Object* buildBoxes(const Json& j, Object* parent);
    // The keys of an object description, found in one pass.
    enum Key {
        Name,
        Template,
        Active,
        Tag,
        Layer,
        Position,
        Rotation,
        Scale,
        Components,
        Children,
        Set,
        Comment,
        Boxes,
        KeyCount
    };
    struct Keys {
        const Json* at[KeyCount] = {};
        bool unknown = false;
        const Json* operator[](Key k) const { return at[k]; }
    };
    static Key keyIndex(std::string_view k);
    static Keys keysOf(const Json& j);
    void applyProps(Object& o, const Keys& keys);
    void addComponents(Object& o, const Json& list);
    void setFields(Object& o, Behaviour& b, const Json& fields);
    void applySets(Object& root, const Json& sets);
    Object* resolvePath(const PendingRef& r) const;
    bool finish(std::string& error);
    Where here() const;
    std::string describe(const Where& w) const;
    std::string location() const { return describe(here()); }
    void pushScope(std::string file, bool isTemplate);
    void addError(std::string error);
    bool overLimit(bool exceeded, const char* before, size_t limit, const char* after);

    ContentLibrary& lib_;
    World& world_;
    World::Batch batch_;
    std::vector<Scope> scopes_;
    std::vector<Chain> chains_;
    std::vector<PendingRef> refs_;
    std::set<std::pair<const Behaviour*, const FieldInfo*>> refFields_; // fields with pending references
    struct Created {
        Behaviour* behaviour;
        Where where;
        std::string typeName;
    };
    std::vector<Created> created_; // components of classes with required fields, to check them at the end
    std::set<std::pair<const Behaviour*, const FieldInfo*>> setFields_; // required fields given
    struct KnownType {
        const TypeInfo* type;
        bool hasRequired;
    };
    const KnownType* knownType(const std::string& name);
    std::map<std::string, KnownType, std::less<>> types_;
    std::set<std::string> errors_; // each one once
    std::string firstError_;
    Object* current_ = nullptr;
    std::string component_, field_;
    const Behaviour* loadingBehaviour_ = nullptr;
    const FieldInfo* loadingField_ = nullptr;
    int depth_ = 0;
    int objectsBuilt_ = 0, componentsBuilt_ = 0;
    bool overLimit_ = false;
};

} // namespace engine
