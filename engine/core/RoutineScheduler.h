#pragma once
// Runs the routines of components: resumes each when what it waits for has happened.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace satchel {

class Component;

/// Owns every started routine and resumes them at the two routine places of the frame.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    /// Runs the routine at once to its first wait; it belongs to `owner`.
    RoutineHandle Start(Component* owner, Routine routine);
    /// Stops the routine and every routine it is waiting for.
    void Stop(RoutineHandle handle);
    /// Stops every routine that belongs to the component.
    void StopAllOf(const Component* owner);
    /// True while the routine has not finished or been stopped.
    bool IsRunning(RoutineHandle handle) const { return live_.count(handle.id) != 0; }

    /// The frame's routine pass: waits for a frame, for time, for a condition or a child.
    void ResumeFramePass();
    /// The end-of-frame pass.
    void ResumeEndOfFramePass();
    /// Stops everything.
    void Clear();

    /// Engine use: records what the running routine waits for.
    static RoutineWait& CurrentWait(Routine::Handle handle) { return handle.promise().wait; }
    /// Engine use: starts a child of the routine that is running now.
    RoutineHandle StartChild(Routine::Handle child);

private:
    struct Entry {
        std::uint64_t id = 0;
        Routine::Handle handle;
        const Component* owner = nullptr;
        std::shared_ptr<LifeToken> ownerLife;
        bool running = false;
        bool stopped = false;
    };
    RoutineHandle Launch(const Component* owner, std::shared_ptr<LifeToken> life,
                         Routine::Handle handle);
    Entry* Find(std::uint64_t id) const;
    /// The live routine this one is waiting for, if it waits for one.
    Entry* AwaitedChild(const Entry& entry) const;
    void Resume(Entry& entry);
    bool Ready(const Entry& entry, bool endOfFrame) const;
    void Finish(Entry& entry);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<std::uint64_t, Entry*> live_;
    // The live routines of each owner, oldest first: stopping a component's routines does
    // not look at every routine.
    std::unordered_map<const Component*, std::vector<std::uint64_t>> byOwner_;
    Entry* current_ = nullptr;
    std::uint64_t lastId_ = 0;
    int depth_ = 0;
};

}  // namespace satchel
