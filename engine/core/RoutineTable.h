#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
using RoutineId = uint64_t;

// The world's routines in the order they were started, which is the order a frame resumes them in.
// Each routine's wake-up (its clock, the time and the frame it waited in) is kept in a contiguous array,
// with the earliest wake-up of every block of them: a frame's pass reads only the blocks where one is due,
// and never the coroutine frame of a routine still waiting.
class RoutineTable {
  public:
    RoutineTable() = default;
    ~RoutineTable();
    RoutineTable(const RoutineTable&) = delete;
    RoutineTable& operator=(const RoutineTable&) = delete;

    // Runs the first step inside the call.
    RoutineId start(Behaviour& owner, Routine::HandleType h);
    void stop(RoutineId id);
    void stopAll(const Behaviour& owner);
    void stopOwners(const std::vector<Behaviour*>& owners);
    // One frame's pass: each routine started before it whose wait is over, in start order; never one in the
    // frame it waited in. `scaledNow` and `unscaledNow` are the clocks the waits are compared with.
    void resumeDue(uint64_t frame, double scaledNow, double unscaledNow);
    // Forgets finished routines once they are a good share of the table, so routines ending every frame
    // cost no pass over all the others.
    void dropFinished();
    size_t count() const;
    bool empty() const { return entries_.empty(); }
    void clear();

  private:
    struct Entry {
        RoutineId id;
        Behaviour* owner;
    };
    // What a frame's pass reads. Due once clock `clock` (0 scaled, 1 unscaled) reaches `until`, and not in
    // frame `frame` or before; `until` is never while the routine runs and once it has finished.
    struct Wake {
        double until;
        uint64_t frame : 61;
        uint64_t clock : 1;
        uint64_t running : 1;
        uint64_t stopped : 1; // while running: it ends when its step returns
        Routine::HandleType h;
    };
    static constexpr size_t kBlock = 64;
    struct Block {
        double until[2]; // earliest wake-up of each clock in the block; never later than the true one
    };

    size_t indexOf(RoutineId id) const; // entries_.size() when absent
    void step(size_t i);
    void finish(size_t i);
    void stopAt(size_t i);
    void stopIds(std::vector<RoutineId> ids);
    void setWake(size_t i);
    void refreshBlock(size_t b);

    std::vector<Entry> entries_; // by increasing id
    std::vector<Wake> wake_;     // beside entries_
    std::vector<Block> blocks_;
    std::unordered_map<const Behaviour*, std::vector<RoutineId>> byOwner_; // live ones, in start order
    RoutineId nextId_ = 1;
    size_t finished_ = 0; // finished entries still in the table
    int busy_ = 0;        // a step or a pass is under way: indices must hold
};

} // namespace engine
