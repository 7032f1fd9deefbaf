/*
 * Moves coroutine frames between owners and records what a suspended routine waits for. Each
 * await_suspend writes that into the routine's own promise and returns, which hands control back
 * to the scheduler's Resume. The scheduler's passes read it later to decide when to go on.
 */
#include "engine/core/Routine.h"

#include <cstdio>
#include <exception>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace satchel {

namespace {

void SetWait(Routine::Handle h, RoutineWait::Kind kind) {
    RoutineWait& wait = RoutineScheduler::CurrentWait(h);
    wait.kind = kind;
    wait.frameSet = Time::frameCount;
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    std::fputs("a routine threw an exception\n", stderr);
    std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle parent) {
    SetWait(parent, RoutineWait::Kind::Child);
    // Release() gives up the frame, so this awaiter's destructor will not destroy it. StartChild
    // runs the child to its first wait before returning, so its id can be stored only afterwards;
    // a child already finished by then is simply no longer live.
    RoutineHandle child = World::Get().routines().StartChild(Release());
    RoutineScheduler::CurrentWait(parent).child = child.id;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    SetWait(h, RoutineWait::Kind::NextFrame);
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    SetWait(h, RoutineWait::Kind::EndOfFrame);
}

void Seconds::await_suspend(Routine::Handle h) const {
    SetWait(h, RoutineWait::Kind::GameTime);
    RoutineScheduler::CurrentWait(h).until = Time::time + seconds;
}

void RealSeconds::await_suspend(Routine::Handle h) const {
    SetWait(h, RoutineWait::Kind::RealTime);
    RoutineScheduler::CurrentWait(h).until = Time::unscaledTime + seconds;
}

void Until::await_suspend(Routine::Handle h) {
    SetWait(h, RoutineWait::Kind::Condition);
    RoutineScheduler::CurrentWait(h).condition = std::move(predicate);
}

}  // namespace satchel
