/*
 * Runs routines step by step and keeps the wake-up times that let a frame skip those still
 * waiting. start() appends an entry and takes its first step; each step ends in setWake(), which
 * copies the wait out of the promise, or in finish(), which destroys the coroutine. Any step or
 * destruction can call back into the table, so vectors may grow under a caller and references must
 * be taken again. While busy_ is above zero dropFinished() removes nothing, which keeps indices
 * valid.
 */
#include "engine/core/RoutineTable.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
// Below any clock reading, so a next-frame wait passes the time test at once and only the frame
// test holds it back.
constexpr double kAlways = -std::numeric_limits<double>::infinity();
} // namespace

RoutineTable::~RoutineTable() {
    clear();
}

RoutineId RoutineTable::start(Behaviour& owner, Routine::HandleType h) {
    const size_t i = entries_.size();
    const RoutineId id = nextId_++;
    entries_.push_back({id, &owner});
    wake_.push_back({kNever, 0, 0, 0, 0, h}); // set by its first step
    // Entries 0, 64, 128 and so on each open a new block.
    if (i % kBlock == 0) blocks_.push_back({{kNever, kNever}});
    byOwner_[&owner].push_back(id);
    // The routine may already have finished when this returns; its id is still handed out, and
    // stopping it then does nothing.
    step(i);
    return id;
}

size_t RoutineTable::indexOf(RoutineId id) const {
    // Binary search works because ids only grow and dropFinished() keeps the order.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, RoutineId x) { return e.id < x; });
    return it != entries_.end() && it->id == id ? static_cast<size_t>(it - entries_.begin())
                                                : entries_.size();
}

void RoutineTable::step(size_t i) {
    Wake& w = wake_[i];
    const Routine::HandleType h = w.h;
    // With no wake-up time while it runs, a pass started from inside the step cannot resume it
    // again.
    w.until = kNever;
    w.running = 1;
    ++busy_;
    h.resume(); // may start routines: the table may grow, so index again afterwards
    --busy_;
    Wake& after = wake_[i];
    after.running = 0;
    if (after.stopped || h.done())
        finish(i);
    else
        setWake(i);
}

void RoutineTable::setWake(size_t i) {
    Wake& w = wake_[i];
    const auto& p = w.h.promise();
    w.frame = p.suspendedFrame;
    w.clock = p.wait == Routine::Wait::Realtime ? 1 : 0;
    w.until = p.wait == Routine::Wait::Scaled || p.wait == Routine::Wait::Realtime ? p.until : kAlways;
    double& earliest = blocks_[i / kBlock].until[w.clock];
    // Only lowers the minimum. A value left too early costs one needless scan; one too late would
    // miss a wake-up.
    if (w.until < earliest) earliest = w.until;
}

void RoutineTable::refreshBlock(size_t b) {
    Block& blk = blocks_[b];
    blk.until[0] = blk.until[1] = kNever;
    const size_t last = std::min(wake_.size(), (b + 1) * kBlock);
    for (size_t i = b * kBlock; i < last; ++i)
        if (wake_[i].until < blk.until[wake_[i].clock]) blk.until[wake_[i].clock] = wake_[i].until;
}

void RoutineTable::finish(size_t i) {
    ++busy_;
    if (const Routine::HandleType h = wake_[i].h) h.destroy(); // the routine's locals go: any code may run
    --busy_;
    Wake& w = wake_[i];
    w.h = {};
    w.stopped = 1;
    w.until = kNever;
    ++finished_;
    const Entry& e = entries_[i];
    if (auto it = byOwner_.find(e.owner); it != byOwner_.end()) {
        std::erase(it->second, e.id);
        // No empty lists stay behind, so an empty byOwner_ means that no owner has routines.
        if (it->second.empty()) byOwner_.erase(it);
    }
}

void RoutineTable::stopAt(size_t i) {
    Wake& w = wake_[i];
    if (!w.h) return;
    // A coroutine cannot be destroyed while its body executes, so a routine stopping itself is
    // only marked, and step() finishes it.
    if (w.running)
        w.stopped = 1;
    else
        finish(i);
}

void RoutineTable::stop(RoutineId id) {
    if (const size_t i = indexOf(id); i < entries_.size()) stopAt(i);
}

// In the order they were started, as a pass over all routines would meet them.
void RoutineTable::stopIds(std::vector<RoutineId> ids) {
    // Owners holding {3, 7} and {5} give 3, 5, 7; an owner listed twice adds its ids once.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (RoutineId id : ids)
        stop(id);
}

void RoutineTable::stopAll(const Behaviour& owner) {
    // The list is passed by value because finish() erases from the original during the loop.
    if (auto it = byOwner_.find(&owner); it != byOwner_.end()) stopIds(it->second);
}

void RoutineTable::stopOwners(const std::vector<Behaviour*>& owners) {
    if (owners.empty() || byOwner_.empty()) return;
    std::vector<RoutineId> ids;
    for (const Behaviour* b : owners)
        if (auto it = byOwner_.find(b); it != byOwner_.end())
            ids.insert(ids.end(), it->second.begin(), it->second.end());
    stopIds(std::move(ids));
}

void RoutineTable::resumeDue(uint64_t frame, double scaledNow, double unscaledNow) {
    const double now[2] = {scaledNow, unscaledNow};
    const size_t n = entries_.size(); // routines started during the pass wait for the next one
    ++busy_;
    for (size_t b = 0, first = 0; first < n; ++b, first += kBlock) {
        // With scaled time at 13.0, a block whose earliest wake-ups are 13.5 scaled and infinity
        // unscaled is skipped.
        if (!(now[0] >= blocks_[b].until[0]) && !(now[1] >= blocks_[b].until[1])) continue;
        const size_t last = std::min(n, first + kBlock);
        for (size_t i = first; i < last; ++i) {
            const Wake& w = wake_[i];
            if (w.frame < frame && now[w.clock] >= w.until && w.h) step(i); // never one that runs: see step()
        }
        // Recomputed up to the table's present end, so routines started into this block during the
        // pass count too.
        refreshBlock(b);
    }
    --busy_;
}

void RoutineTable::dropFinished() {
    // With 100 entries, 24 finished ones stay (96 < 100) and the 25th lets the table shrink.
    if (finished_ == 0 || busy_ > 0 || finished_ * 4 < entries_.size()) return;
    size_t out = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!wake_[i].h) continue;
        entries_[out] = entries_[i];
        wake_[out] = wake_[i];
        ++out;
    }
    entries_.resize(out);
    wake_.resize(out);
    blocks_.resize((out + kBlock - 1) / kBlock);
    for (size_t b = 0; b < blocks_.size(); ++b)
        refreshBlock(b);
    finished_ = 0;
}

size_t RoutineTable::count() const {
    return std::count_if(wake_.begin(), wake_.end(), [](const Wake& w) { return w.h && !w.stopped; });
}

void RoutineTable::clear() {
    for (size_t i = 0; i < wake_.size(); ++i) // a routine's locals may start another as they go
        if (const Routine::HandleType h = wake_[i].h) {
            // Emptied before the destroy, so a stop for this id made by the routine's locals finds
            // nothing to do. nextId_ is not reset either, so old ids never match new routines.
            wake_[i].h = {};
            h.destroy();
        }
    entries_.clear();
    wake_.clear();
    blocks_.clear();
    byOwner_.clear();
    finished_ = 0;
}

} // namespace engine
