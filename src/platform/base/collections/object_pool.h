#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/base/exception.h"

namespace Orvane {

// Keeps things that are dear to make for another use. T is whatever refers to one: a handle or a smart pointer.
template <class T>
class ObjectPool {
public:
    // Only Create is required.
    struct Setup {
        std::function<T()> Create{};
        std::function<void(T&)> OnGet{};
        std::function<void(T&)> OnRelease{};
        std::function<void(T&)> OnDestroy{}; // for what is released into a full pool, and for Clear
        std::size_t MaxIdle = 10000;
    };

    ObjectPool() = default;
    explicit ObjectPool(Setup poolSetup) : setup(std::move(poolSetup)) {}

    // The one released last, or a new one.
    T Get() {
        T item = idle.empty() ? setup.Create() : TakeIdle();
        Notify(setup.OnGet, item);
        return item;
    }

    // Throws InvalidOperationException for an item that is already in the pool.
    void Release(T item) {
        if (std::find(idle.begin(), idle.end(), item) != idle.end()) {
            throw InvalidOperationException("The object has already been released to the pool");
        }
        Notify(setup.OnRelease, item);
        if (idle.size() < setup.MaxIdle) {
            idle.push_back(std::move(item));
        } else {
            Notify(setup.OnDestroy, item);
        }
    }

    // Destroys the idle items; those in use stay their holders' business.
    void Clear() {
        for (T& item : std::exchange(idle, {})) {
            Notify(setup.OnDestroy, item);
        }
    }

    int IdleCount() const { return static_cast<int>(idle.size()); }

private:
    static void Notify(const std::function<void(T&)>& hook, T& item) {
        if (hook) {
            hook(item);
        }
    }

    T TakeIdle() {
        T item = std::move(idle.back());
        idle.pop_back();
        return item;
    }

    Setup setup;
    std::vector<T> idle;
};

} // namespace Orvane
