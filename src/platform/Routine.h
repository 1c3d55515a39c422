#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace com::velk::platform {

// A resumable routine run by the Host. It runs at once up to its first co_await; afterwards the host
// resumes it at most once a frame, when what it waits for is ready.
class Routine {
public:
    struct promise_type {
        // Polled by the host once a frame while suspended; null means "resume next frame".
        std::function<bool()> ready;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !handle || handle.done(); }
    Handle release() { return std::exchange(handle, {}); }

private:
    void reset() {
        if (handle) {
            handle.destroy();
            handle = {};
        }
    }
    Handle handle;
};

// Awaitable whose value is produced by the host on a later frame: `produce` is called in the frame
// the routine resumes, so a read always reports after the call that asked for it has returned.
template <typename T>
class Deferred {
public:
    explicit Deferred(std::function<T()> produce) : produce(std::move(produce)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().ready = [this] {
            value = produce();
            return true;
        };
    }
    T await_resume() { return std::move(value); }

private:
    std::function<T()> produce;
    T value{};
};

// Awaitable that resumes the first frame its condition holds.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().ready = condition; }
    void await_resume() const noexcept {}

private:
    std::function<bool()> condition;
};

} // namespace com::velk::platform
