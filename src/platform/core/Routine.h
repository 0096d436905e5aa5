// Routine: a resumable sequence of steps, written as a C++20 coroutine.
//
//     Routine SplashScreenHandler::LeaveSplash() {
//         co_await Seconds(3.0);       // scaled game time
//         ...
//     }
//     StartRoutine(LeaveSplash());     // on a component: runs the first step now
//
// Every wait names its clock: Seconds counts scaled game time (a paused game
// all but stops it), RealSeconds counts wall time, NextFrame resumes on the
// next frame. A routine belongs to the component that started it and stops
// at its next resumption once that component is destroyed or its object is
// made inactive; it never outlives its owner. Disabling the component alone
// does not stop it. A routine started during a frame resumes at the earliest
// on the next frame.
#pragma once

#include <exception>
#include <utility>

#include "platform/core/Coroutine.h"

namespace platform {

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        WaitRequest wait;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine frame to the runner that will drive it.
    Handle Release() { return std::exchange(handle_, nullptr); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = request; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Wait this many seconds of scaled game time.
inline detail::WaitAwaiter Seconds(double seconds) { return {{WaitKind::ScaledSeconds, seconds}}; }
// Wait this many seconds of wall time, whatever the time scale.
inline detail::WaitAwaiter RealSeconds(double seconds) { return {{WaitKind::RealSeconds, seconds}}; }
// Wait until the next frame.
inline detail::WaitAwaiter NextFrame() { return {{WaitKind::NextFrame, 0.0}}; }

}  // namespace platform
