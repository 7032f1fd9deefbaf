#pragma once
// Routines: actions that last over several frames, written as C++20 coroutines.
//
//   Routine Blink() { for (;;) { Toggle(); co_await Seconds(0.5f); } }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first co_await, then resumes when what it waits for
// has happened. It stops when its component's object is deactivated or destroyed.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace satchel {

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, GameTime, RealTime, Condition, Child };
    Kind kind = Kind::None;
    double until = 0.0;               // GameTime / RealTime deadline
    std::function<bool()> condition;  // Condition
    std::uint64_t child = 0;          // Child routine id
    int frameSet = 0;                 // frame in which the wait began
};

/// Identifies a started routine so it can be stopped.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

/// The coroutine type of a routine. Move-only; owned by the scheduler once started.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Gives the coroutine to whoever will run it.
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine inside another one runs it as a child and waits for it to end.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

/// Waits until the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits until the end of the current frame, after rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits for a span of scaled game time.
struct Seconds {
    explicit Seconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits for a span of real (unscaled) time.
struct RealSeconds {
    explicit RealSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits until the predicate holds; it is checked once per frame.
struct Until {
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace satchel
