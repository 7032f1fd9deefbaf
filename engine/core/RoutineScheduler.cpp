/*
 * Runs routines cooperatively and decides at two points of the frame which may go on. Launch
 * registers an Entry and runs it to its first wait; later the passes ask Ready, and Resume
 * continues the coroutine. Finish unregisters an entry and destroys its frame, but the emptied
 * Entry stays in entries_ until it is swept out with no routine active. So live_ and byOwner_ hold
 * unfinished routines, while entries_ may also hold ended ones.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace satchel {

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    return Launch(owner, owner ? owner->life() : nullptr, handle);
}

RoutineHandle RoutineScheduler::StartChild(Routine::Handle child) {
    const Component* owner = current_ ? current_->owner : nullptr;
    // A child takes over its parent's owner and life token, so it ends with the same component.
    auto life = current_ ? current_->ownerLife : nullptr;
    return Launch(owner, std::move(life), child);
}

RoutineHandle RoutineScheduler::Launch(const Component* owner, std::shared_ptr<LifeToken> life,
                                       Routine::Handle handle) {
    auto entry = std::make_unique<Entry>();
    entry->id = ++lastId_;
    entry->handle = handle;
    entry->owner = owner;
    entry->ownerLife = std::move(life);
    Entry* raw = entry.get();
    entries_.push_back(std::move(entry));
    live_[raw->id] = raw;
    byOwner_[owner].push_back(raw->id);
    RoutineHandle result{raw->id};
    Resume(*raw);
    return result;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    // A routine waiting for a child stops the child with it, and so on down the chain.
    Entry* entry = Find(handle.id);
    while (entry) {
        // Looked up first, because Finish destroys the promise that holds the child's id.
        Entry* child = AwaitedChild(*entry);
        entry->stopped = true;
        // A running coroutine must not have its frame destroyed under it; Resume finishes it once
        // it suspends.
        if (!entry->running) Finish(*entry);
        entry = child;
    }
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
    auto it = live_.find(id);
    return it == live_.end() ? nullptr : it->second;
}

RoutineScheduler::Entry* RoutineScheduler::AwaitedChild(const Entry& entry) const {
    if (entry.running || !entry.handle) return nullptr;
    const RoutineWait& wait = entry.handle.promise().wait;
    return wait.kind == RoutineWait::Kind::Child ? Find(wait.child) : nullptr;
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    // Asked for every component of a level torn down, most of which own no routine.
    if (byOwner_.empty()) return;
    auto found = byOwner_.find(owner);
    if (found == byOwner_.end()) return;
    // Newest first, as the world has always stopped them: a routine goes before the ones
    // that were running when it started.
    std::vector<std::uint64_t> owned = found->second;
    // Walks the copy, since Finish shrinks or erases the stored list.
    for (auto id = owned.rbegin(); id != owned.rend(); ++id) Stop({*id});
}

void RoutineScheduler::Finish(Entry& entry) {
    if (!entry.handle) return;
    // Unregistered first: destroy() runs the destructors of the routine's locals, and a Stop
    // called from them no longer finds this id.
    live_.erase(entry.id);
    auto owned = byOwner_.find(entry.owner);
    if (owned != byOwner_.end()) {
        std::erase(owned->second, entry.id);
        if (owned->second.empty()) byOwner_.erase(owned);
    }
    entry.handle.destroy();
    entry.handle = {};
}

void RoutineScheduler::Resume(Entry& entry) {
    if (entry.ownerLife && !entry.ownerLife->alive) entry.stopped = true;
    if (entry.stopped) {
        Finish(entry);
        return;
    }
    Entry* previous = current_;
    current_ = &entry;
    entry.running = true;
    ++depth_;
    entry.handle.promise().wait = {};
    entry.handle.resume();
    --depth_;
    entry.running = false;
    current_ = previous;
    if (entry.stopped || entry.handle.done()) Finish(entry);
}

bool RoutineScheduler::Ready(const Entry& entry, bool endOfFrame) const {
    if (!entry.handle) return false;
    const RoutineWait& wait = entry.handle.promise().wait;
    using Kind = RoutineWait::Kind;
    if (endOfFrame) return wait.kind == Kind::EndOfFrame;
    // A wait begun in frame 10 is met in frame 11 at the earliest, so even Seconds(0) gives up a
    // frame. Waits for a child are exempt, as only the child's end counts.
    if (wait.frameSet >= Time::frameCount && wait.kind != Kind::Child) return false;
    switch (wait.kind) {
        case Kind::NextFrame:
            return true;
        case Kind::GameTime:
            return Time::time >= wait.until;
        case Kind::RealTime:
            return Time::unscaledTime >= wait.until;
        case Kind::Condition:
            return wait.condition();
        case Kind::Child:
            // A child sits after its parent in entries_, so if it ends during this pass the parent
            // goes on in the next one.
            return live_.count(wait.child) == 0;
        default:
            return false;
    }
}

void RoutineScheduler::ResumeFramePass() {
    // Fixed at the start, so routines started during the pass, which have already run to their
    // first wait, are left for a later one.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.handle && !entry.running && (entry.stopped || Ready(entry, false))) Resume(entry);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFramePass() {
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.handle && !entry.running && Ready(entry, true)) Resume(entry);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    // Erasing while a pass is resuming a routine would shift entries_ under that pass's index.
    if (depth_ != 0) return;
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->handle; }),
        entries_.end());
}

void RoutineScheduler::Clear() {
    for (auto& entry : entries_) {
        if (entry->handle && !entry->running) Finish(*entry);
    }
    if (depth_ == 0) entries_.clear();
}

}  // namespace satchel
