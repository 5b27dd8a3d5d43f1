#pragma once

// Routines: coroutines that wait for frames, time or requests and are resumed from the frame loop.
// A Routine is started with Component::run(); a Task<T> is awaited by another routine.
//
// Take parameters by value, since they must outlive a wait. GCC 12 destroys braced temporaries inside a
// co_await expression twice, so build a form or a capturing lambda in a named variable first.

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

// Where a routine stands still and what it waits for. It is asked once per frame, with the frame's duration.
struct Suspension {
    std::coroutine_handle<> resumeAt;
    std::function<bool(float)> isReady;
};

namespace routine_detail {

struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) const noexcept {
            return finished.promise().caller;
        }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() const noexcept { std::terminate(); }

    Suspension *suspension = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
};

template <class T> struct Result {
    void return_value(T result) { value = std::move(result); }
    T take() { return std::move(*value); }
    std::optional<T> value;
};

template <> struct Result<void> {
    void return_void() const {}
    void take() const {}
};

} // namespace routine_detail

template <class T> class [[nodiscard]] Task {
public:
    struct promise_type : routine_detail::PromiseBase, routine_detail::Result<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task &&other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task &operator=(Task &&) = delete;
    ~Task() {
        if (handle) handle.destroy();
    }

    // Runs up to the first wait, which is recorded in `suspension`.
    void begin(Suspension &suspension) {
        handle.promise().suspension = &suspension;
        handle.resume();
    }
    bool isDone() const { return handle.done(); }

    bool await_ready() const { return false; }
    template <class Promise> std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        handle.promise().suspension = caller.promise().suspension;
        handle.promise().caller = caller;
        return handle;
    }
    T await_resume() { return handle.promise().take(); }

private:
    explicit Task(std::coroutine_handle<promise_type> coroutine) : handle(coroutine) {}
    std::coroutine_handle<promise_type> handle;
};

using Routine = Task<void>;

// A wait of at least one frame, over once its test holds.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool(float)> test) : isReady(std::move(test)) {}

    bool await_ready() const { return false; }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> waiting) {
        *waiting.promise().suspension = {waiting, std::move(isReady)};
    }
    void await_resume() const {}

private:
    std::function<bool(float)> isReady;
};

inline Wait nextFrame() {
    return Wait([](float) { return true; });
}

inline Wait seconds(float duration) {
    return Wait([duration](float dt) mutable { return (duration -= dt) <= 0; });
}

template <class Condition> Wait until(Condition holds) {
    return Wait([holds](float) { return holds(); });
}
