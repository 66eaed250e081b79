#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/base/collections/list.h"

namespace Orvane::Configuration {

// A list inside a record that is copied often, as into components: all copies share the elements, and the last one
// frees them. It reads and writes as a JSON array, and the helpers of collections/list.h search and edit it.
template <class T>
class ConfigNativeList {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    ConfigNativeList() = default;
    ConfigNativeList(std::vector<T> source) : elements(std::make_shared<std::vector<T>>(std::move(source))) {}
    ConfigNativeList(std::initializer_list<T> source) : ConfigNativeList(std::vector<T>(source)) {}

    std::size_t size() const { return elements ? elements->size() : 0; }
    bool empty() const { return size() == 0; }

    // A bad index throws ArgumentOutOfRangeException.
    T& operator[](std::integral auto index) { return begin()[CheckedIndex(index, size())]; }
    const T& operator[](std::integral auto index) const { return begin()[CheckedIndex(index, size())]; }
    T& back() { return LastOf(*this); }
    const T& back() const { return LastOf(*this); }

    T* begin() { return elements ? elements->data() : nullptr; }
    T* end() { return begin() + size(); }
    const T* begin() const { return elements ? elements->data() : nullptr; }
    const T* end() const { return begin() + size(); }

    // A list that never held anything shares nothing with its earlier copies.
    void push_back(T value) { Created().push_back(std::move(value)); }
    void pop_back() { RemoveAt(*this, CountOf(*this) - 1); }
    void resize(std::size_t count) { Created().resize(count); }
    void clear() { resize(0); }
    void insert(const T* position, T value) { Created().insert(Place(position), std::move(value)); }
    void erase(const T* position) { Created().erase(Place(position)); }

    bool operator==(const ConfigNativeList& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

private:
    std::vector<T>& Created() {
        if (!elements) {
            elements = std::make_shared<std::vector<T>>();
        }
        return *elements;
    }

    auto Place(const T* position) { return Created().begin() + (position - begin()); }

    std::shared_ptr<std::vector<T>> elements;
};

} // namespace Orvane::Configuration
