/*
 * Owns the object tree and drives its behaviours through awake, enable, start, the update hooks
 * and destruction. New behaviours wait in pending_ and startQueue_ until a phase takes them in, so
 * the lists being walked do not shift. Destroy requests are queued, and flushDestroys() carries
 * them out. Removal runs the callbacks and unlinks objects, but the graveyard keeps them in
 * memory, since the update lists and queues hold raw pointers. compact() purges those lists before
 * it lets the objects go.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"

namespace engine {

namespace {
World* g_current = nullptr;
constexpr double kClockSlack = 1e-7; // accumulated frame times land a hair short of round targets
} // namespace

World::World() {
    g_current = this;
}

World::~World() {
    // Runs while current() can still return this world, so removal callbacks can use it.
    clear();
    // A world created later has taken the pointer over and keeps it.
    if (g_current == this) g_current = nullptr;
}

World* World::current() {
    return g_current;
}

// ---- creation -------------------------------------------------------------------------------------------

Handle<Object> World::createObject(std::string name, Object* parent) {
    auto o = std::make_shared<Object>(*this, std::move(name));
    // Objects and behaviours draw from one counter, so seq_ gives creation order.
    o->seq_ = nextSeq_++;
    ++objectsChanged_;
    o->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(o);
    return o->handle();
}

// While constructing_ is set, componentAdded() holds back awake and enable; the batch's commit()
// clears the flag and runs them.
Handle<Object> World::createUnderConstruction(std::string name, Object* parent) {
    auto h = createObject(std::move(name), parent);
    h->constructing_ = true;
    return h;
}

World::Batch::Batch(World& w) : w_(w) {}

// A root given again is kept once when it comes twice in a row (a template's root is built, then handed
// back); a later repeat only walks it once more, doing nothing, at commit or cancel.
void World::Batch::add(Object& root) {
    if (roots_.empty() || roots_.back().get() != &root) roots_.push_back(root.shared_from_this());
}

// Roots are activated on scope exit unless cancel() or commit() has emptied the list before.
World::Batch::~Batch() {
    commit();
}

void World::Batch::cancel() {
    RootSweep sweep(w_);
    for (auto& r : roots_)
        if (r->inWorld_) w_.removeObject(*r);
    roots_.clear();
    // No compact here: a build can fail mid-frame (a template instantiated from a sequence or an update)
    // while the frame walks its lists; the removed objects wait in the graveyard for the frame's end.
}

void World::Batch::commit() {
    auto roots = std::move(roots_);
    roots_.clear();
    std::function<void(Object&)> done = [&](Object& o) {
        o.constructing_ = false;
        for (auto& c : o.children_)
            done(*c);
    };
    // The flags are cleared on every root before any is activated, so an awake that adds a
    // component to another tree of the batch gets it awoken at once.
    for (auto& r : roots)
        done(*r);
    // Checked for each root in turn, as an earlier root's callbacks may have removed or
    // deactivated this one.
    for (auto& r : roots)
        if (r->inWorld_ && r->activeInHierarchy()) w_.activateTree(*r);
}

Handle<Object> World::instantiate(const Prefab& prefab, Vec2 position, float rotation, Object* parent) {
    if (prefab.empty()) return {};
    return prefab.source->instantiate(*this, position, rotation, parent);
}

void World::componentAdded(Behaviour& b) {
    b.seq_ = nextSeq_++;
    const TypeInfo& t = b.type();
    b.hooks_ = t.hooks;
    b.order_ = t.executionOrder;
    // Listed even while inactive; runList() skips a behaviour until it is live and started.
    if (b.hooks_) pending_.push_back(&b);
    Object& o = *b.owner_;
    // Otherwise awake waits for activateTree(), when the batch commits or the object becomes
    // active.
    if (!o.constructing_ && o.activeInHierarchy()) {
        b.awoken_ = true;
        b.awake();
        if (b.enabled_ && !b.removed_ && o.activeInHierarchy()) enableBehaviour(b);
    }
}

// ---- activation -----------------------------------------------------------------------------------------

void World::activateTree(Object& o) {
    if (!o.activeInHierarchy()) return;
    // Components may be added while we walk, so index instead of iterating.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Behaviour& b = *o.components_[i];
        // A callback of an earlier component may have deactivated the object; the rest then wait
        // for the next activation.
        if (!o.activeInHierarchy()) return;
        // Awake runs once in a behaviour's life, enable on each activation. The flag is set before
        // the call so that a nested activation does not awake it again.
        if (!b.awoken_) {
            b.awoken_ = true;
            b.awake();
        }
        if (b.enabled_ && !b.live_ && !b.removed_ && o.activeInHierarchy()) enableBehaviour(b);
    }
    for (size_t i = 0; i < o.children_.size(); ++i) {
        // A copy of the shared pointer keeps the child alive even if a callback changes children_.
        auto child = o.children_[i];
        if (child->activeSelf_) activateTree(*child);
    }
}

void World::deactivateTree(Object& o) {
    std::vector<Behaviour*> marked;
    // Behaviours are gathered first and their routines stopped together, so the routines end in
    // start order across the whole tree, not object by object.
    disableTree(o, marked);
    routines_.stopOwners(marked);
}

void World::disableTree(Object& o, std::vector<Behaviour*>& marked) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Behaviour& b = *o.components_[i];
        if (b.live_) disableBehaviour(b);
        // Disabled behaviours are marked too: disabling one does not stop its routines, but
        // deactivating its object does.
        marked.push_back(&b);
    }
    for (size_t i = 0; i < o.children_.size(); ++i) {
        auto child = o.children_[i];
        // A child switched off by itself was already disabled when that happened.
        if (child->activeSelf_) disableTree(*child, marked);
    }
}

void World::activeChanged(Object& o, bool wasActive) {
    const bool now = o.activeInHierarchy();
    // Switching a child on under an inactive parent leaves it inactive in the hierarchy, so
    // nothing runs.
    if (now == wasActive) return;
    if (now)
        activateTree(o);
    else
        deactivateTree(o);
}

void World::enableBehaviour(Behaviour& b) {
    if (b.removed_) listsHoldRemoved_ = true;
    // Set before the callback, so an onEnable that disables its own behaviour is seen as a real
    // change and the test below then skips the queue.
    b.live_ = true;
    b.onEnable();
    // startQueued_ keeps a behaviour switched off and on before its start from being queued twice.
    if (b.live_ && !b.started_ && !b.startQueued_) {
        b.startQueued_ = true;
        startQueue_.push_back(&b);
    }
}

void World::disableBehaviour(Behaviour& b) {
    // Cleared first, so a nested disable from onDisable does not run the callback again.
    b.live_ = false;
    b.onDisable();
}

void World::setBehaviourEnabled(Behaviour& b, bool on) {
    b.enabled_ = on;
    // Only the wish is recorded here; activateTree() reads enabled_ when the object becomes
    // active.
    if (b.removed_ || !b.awoken_ || !b.owner_->activeInHierarchy()) return;
    if (on && !b.live_)
        enableBehaviour(b);
    else if (!on && b.live_)
        disableBehaviour(b);
}

void World::dontDestroyOnLoad(Object& o) {
    Object* root = &o;
    // unloadScene() looks at roots alone, so marking a grandchild has to keep its whole tree.
    while (root->parent_)
        root = root->parent_;
    root->persistent_ = true;
}

// ---- finding --------------------------------------------------------------------------------------------

void World::forEachObject(const std::function<void(Object&)>& fn) const {
    std::function<void(Object&)> walk = [&](Object& o) {
        fn(o);
        // Sizes are read again on each turn, so fn may add objects; ones appended further on are
        // visited as well.
        for (size_t i = 0; i < o.children_.size(); ++i)
            walk(*o.children_[i]);
    };
    // During a RootSweep, removed roots are still in the list and must be passed over.
    for (size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i]->inWorld_) walk(*roots_[i]);
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
    // Every enemy looks for the hero when created: an index of the objects by tag, built in one walk and
    // kept until an object comes, goes or is retagged, keeps a scene's load linear.
    if (tagIndexAt_ != std::pair{objectsChanged_, Tag::changes()}) {
        tagIndex_.clear();
        forEachObject([&](Object& o) { tagIndex_[o.tag.str()].push_back(&o); });
        // The walk yields tree order; sorting by seq_ makes results come in creation order.
        for (auto& [name, objects] : tagIndex_)
            std::stable_sort(objects.begin(), objects.end(),
                             [](Object* a, Object* b) { return a->seq_ < b->seq_; });
        tagIndexAt_ = {objectsChanged_, Tag::changes()};
    }
    // The index includes inactive objects, because activation does not make it stale; they are
    // filtered on each call.
    std::vector<Object*> out;
    if (auto it = tagIndex_.find(tag); it != tagIndex_.end())
        for (Object* o : it->second)
            if (o->activeInHierarchy()) out.push_back(o);
    return out;
}

Object* World::findWithTag(std::string_view tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

Object* World::findPath(std::string_view path) const {
    const auto slash = path.find('/');
    // "A/B/C" looks for root "A" and passes "B/C" on to it; without a slash the whole path names a
    // root.
    Object* root = Object::childNamed(roots_, path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->findChild(path.substr(slash + 1));
}

Object* World::find(std::string_view nameOrPath) const {
    // A path is resolved first and then rejected if inactive, whereas a plain name passes over
    // inactive objects and goes on to the next match.
    if (nameOrPath.find('/') != std::string_view::npos) {
        Object* o = findPath(nameOrPath);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    Object* found = nullptr;
    forEachObject([&](Object& o) {
        if (!found && o.name == nameOrPath && o.activeInHierarchy()) found = &o;
    });
    return found;
}

// ---- frame phases ---------------------------------------------------------------------------------------

void World::insertSorted(List& list, Behaviour* b) {
    auto pos = std::upper_bound(list.begin(), list.end(), b, [](const Behaviour* x, const Behaviour* y) {
        // Lower execution order runs first and creation order breaks ties: with orders -10, 0, 0
        // present, a newer 0 goes last.
        return x->order_ != y->order_ ? x->order_ < y->order_ : x->seq_ < y->seq_;
    });
    list.insert(pos, b);
}

void World::mergePending() {
    if (pending_.empty()) return;
    List add;
    add.swap(pending_);
    for (Behaviour* b : add) {
        // Removed before it ever ran: it must not enter a list.
        if (b->removed_) continue;
        if (b->hooks_ & HookUpdate) insertSorted(update_, b);
        if (b->hooks_ & HookFixedUpdate) insertSorted(fixed_, b);
        if (b->hooks_ & HookLateUpdate) insertSorted(late_, b);
    }
}

void World::runPendingStarts() {
    // Starts may queue more starts (a start that instantiates): run until the queue is empty.
    while (!startQueue_.empty()) {
        std::vector<Behaviour*> q;
        // The queue is swapped out because start() may push to it while this batch is walked.
        q.swap(startQueue_);
        for (Behaviour* b : q) {
            b->startQueued_ = false;
            if (b->removed_ || b->started_) continue;
            if (!b->live_) continue; // queued again when next enabled
            // Set before the call, so a start() that disables and re-enables its behaviour does
            // not queue it again.
            b->started_ = true;
            b->start();
        }
    }
}

void World::runList(List& list, void (Behaviour::*hook)()) {
    mergePending();
    // The count is fixed up front, and behaviours added by a hook sit in pending_ until the next
    // runList().
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (b->live_ && b->started_ && !b->removed_) (b->*hook)();
    }
}

void World::runFixedUpdate() {
    runList(fixed_, &Behaviour::fixedUpdate);
}
void World::runUpdate() {
    runList(update_, &Behaviour::update);
}
void World::runLateUpdate() {
    runList(late_, &Behaviour::lateUpdate);
}

// ---- routines -------------------------------------------------------------------------------------------

RoutineId World::startRoutine(Behaviour& owner, Routine r) {
    // 0 is never a real id, as they count from 1. The refused routine's frame is destroyed with r.
    if (!r.valid() || !owner.alive() || !owner.owner_->activeInHierarchy()) return 0;
    return routines_.start(owner, r.release());
}

void World::stopRoutine(RoutineId id) {
    routines_.stop(id);
}

void World::stopAllRoutines(const Behaviour& owner) {
    routines_.stopAll(owner);
}

size_t World::routineCount() const {
    return routines_.count();
}

void World::resumeRoutines() {
    // With the slack, a wait until 2.0 is due at 1.99999995 but not yet at 1.9999998.
    routines_.resumeDue(Time::frameCount(), Time::scaledClock() + kClockSlack,
                        Time::unscaledClock() + kClockSlack);
    routines_.dropFinished();
}

// ---- destruction ----------------------------------------------------------------------------------------

void World::destroy(Object& o, float delaySeconds) {
    // Only the first request counts; a later one with a shorter delay does not bring the removal
    // forward.
    if (o.destroyRequested_ || !o.inWorld_) return;
    o.destroyRequested_ = true;
    // At scaled clock 10, a delay of 2 gives 12; zero or less gives -1, due at the next flush.
    // Delays stand still at time scale 0.
    destroyQueue_.push_back(
        {o.shared_from_this(), delaySeconds > 0 ? Time::scaledClock() + delaySeconds : -1.0});
}

void World::destroy(Behaviour& b) {
    if (b.removed_) return;
    // The shared pointer to the owner keeps the raw behaviour pointer valid. A repeated request is
    // skipped by the flush once removed_ is set.
    componentDestroyQueue_.emplace_back(b.owner_->shared_from_this(), &b);
}

void World::flushDestroys() {
    // Removal callbacks may request more removals; those due now are taken in the same pass.
    for (size_t guard = 0; guard < 64; ++guard) {
        bool any = false;
        // Moved out, so requests made by the callbacks land in a fresh queue and do not disturb
        // this loop.
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& [obj, b] : comps) {
            if (!b->removed_ && obj->inWorld_) {
                removeComponent(*b);
                any = true;
            }
        }
        std::vector<PendingDestroy> due, later;
        for (auto& d : destroyQueue_) {
            if (d.at < 0 || Time::scaledClock() + kClockSlack >= d.at)
                due.push_back(std::move(d));
            else
                later.push_back(std::move(d));
        }
        // Put back before any removal, because callbacks append to this queue.
        destroyQueue_ = std::move(later);
        RootSweep sweep(*this);
        for (auto& d : due)
            if (d.object->inWorld_) {
                removeObject(*d.object);
                any = true;
            }
        if (!any) break;
    }
    compact();
}

void World::removeComponent(Behaviour& b) {
    if (b.live_) disableBehaviour(b);
    // A behaviour that never awoke gets no onDestroy.
    if (b.awoken_) b.onDestroy();
    stopAllRoutines(b);
    b.removed_ = true;
    listsHoldRemoved_ = true;
    Object& o = *b.owner_;
    auto it = std::find_if(o.components_.begin(), o.components_.end(),
                           [&](const auto& p) { return p.get() == &b; });
    if (it != o.components_.end()) {
        // The object holds on to the behaviour, since update lists and the start queue may still
        // point at it.
        o.removedComponents_.push_back(std::move(*it));
        o.components_.erase(it);
        ++o.componentsVersion_;
    }
    b.releaseReferences();
    graveyard_.push_back(o.shared_from_this());
}

void World::removeObject(Object& o) {
    // Unlinking below can drop the last other owner of the object, which is still in use until the
    // end.
    auto keep = o.shared_from_this();
    ++objectsChanged_;
    // Comes first, while the tree is still linked and in the world, so onDisable precedes
    // onDestroy.
    if (o.activeInHierarchy()) deactivateTree(o);
    std::vector<Object*> tree;
    std::function<void(Object&)> collect = [&](Object& x) {
        tree.push_back(&x);
        // Inactive children are collected too: they leave the world as well, and those once awoken
        // get onDestroy.
        for (auto& c : x.children_)
            collect(*c);
    };
    collect(o);
    std::vector<Behaviour*> removed;
    for (Object* x : tree)
        for (size_t i = 0; i < x->components_.size(); ++i) {
            Behaviour& b = *x->components_[i];
            if (b.awoken_ && !b.removed_) b.onDestroy();
            b.removed_ = true;
            listsHoldRemoved_ = true;
            removed.push_back(&b);
        }
    // The stop in deactivateTree() precedes onDestroy and is skipped for an inactive object; this
    // one covers every removed behaviour.
    routines_.stopOwners(removed);
    for (Object* x : tree)
        x->inWorld_ = false;
    if (o.parent_) {
        auto& from = o.parent_->children_;
        from.erase(std::remove(from.begin(), from.end(), keep), from.end());
    } else if (sweepDepth_ > 0) {
        // Erasing roots one by one would scan the list for each; marking them lets one pass drop
        // them all.
        rootsLeft_ = true; // swept when the sweep ends
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), keep), roots_.end());
    }
    o.parent_ = nullptr;
    // Drop references held by the removed behaviours, so objects that point at each other are freed.
    for (Object* x : tree)
        for (auto& b : x->components_)
            b->releaseReferences();
    // Every removed object stays in memory until compact() has dropped its behaviours from the lists.
    for (Object* x : tree)
        graveyard_.push_back(x->shared_from_this());
    // Done after the graveyard has taken every object, because clearing children_ gives up the
    // parent's ownership.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        for (auto& c : (*it)->children_)
            c->parent_ = nullptr;
        (*it)->children_.clear();
    }
}

// Forgets removed behaviours and finished routines; only then may removed objects be freed.
void World::compact() {
    auto gone = [](Behaviour* b) { return b->removed_; };
    // The flag spares frames without removals a scan of all five lists.
    if (listsHoldRemoved_)
        for (List* l : {&update_, &fixed_, &late_, &pending_, &startQueue_})
            std::erase_if(*l, gone);
    listsHoldRemoved_ = false;
    routines_.dropFinished();
    // Last, as this can free behaviours that the lists pointed at until now.
    graveyard_.clear();
}

World::RootSweep::RootSweep(World& w) : w_(w) {
    ++w_.sweepDepth_;
}

World::RootSweep::~RootSweep() {
    // Sweeps nest, and only the outermost one erases, so code inside an outer sweep never sees
    // roots_ shrink through an inner one.
    if (--w_.sweepDepth_ > 0 || !w_.rootsLeft_) return;
    std::erase_if(w_.roots_, [](const auto& r) { return !r->inWorld_; });
    w_.rootsLeft_ = false;
}

void World::unloadScene() {
    RootSweep sweep(*this);
    // A separate list with its own references, because removal callbacks may add to roots_.
    std::vector<std::shared_ptr<Object>> gone;
    for (auto& r : roots_)
        if (!r->persistent_) gone.push_back(r);
    for (auto& r : gone)
        if (r->inWorld_) removeObject(*r);
    // Requests for objects that survive the unload stay queued, with their delays.
    std::erase_if(destroyQueue_, [](const PendingDestroy& d) { return !d.object->inWorld_; });
    std::erase_if(componentDestroyQueue_, [](const auto& d) { return !d.first->inWorld_; });
    compact();
}

void World::clear() {
    {
        // Persistent roots go too. The inner scope ends the sweep and drops the copied list before
        // compact(), so neither keeps removed roots alive.
        RootSweep sweep(*this);
        auto all = roots_;
        for (auto& r : all)
            if (r->inWorld_) removeObject(*r);
    }
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    compact();
    routines_.clear();
    update_.clear();
    fixed_.clear();
    late_.clear();
    pending_.clear();
    startQueue_.clear();
}

} // namespace engine
