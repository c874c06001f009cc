#pragma once

#include <algorithm>
#include <cassert>
#include <memory>
#include <vector>

namespace zandor {

/// The base of everything that others may outlive: handles, timers and listeners end with it.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    [[nodiscard]] bool alive() const { return *alive_; }

protected:
    ~Tracked() { retire(); }

    /// Counts the object as gone from now on, though its memory may stay a little longer.
    void retire() { *alive_ = false; }

private:
    friend class Watch;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Tells whether an object is gone. One that watches nothing never says so.
class Watch {
public:
    Watch() = default;
    explicit Watch(const Tracked& object) : alive_(object.alive_) {}

    [[nodiscard]] bool gone() const { return alive_ && !*alive_; }

private:
    std::shared_ptr<const bool> alive_;
};

/// A pointer that turns null when its object is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& object) : object_(&object), watch_(object) {}

    [[nodiscard]] T* get() const { return watch_.gone() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        assert(get());
        return *object_;
    }

private:
    T* object_ = nullptr;
    Watch watch_;
};

/// Objects in the order they joined; one that is gone has left the list by itself.
template <class T>
class HandleList {
public:
    void add(T& object) {
        if (entries_.size() == entries_.capacity()) {
            std::erase_if(entries_, [](const Handle<T>& entry) { return !entry; });
            entries_.reserve(2 * entries_.size());
        }
        entries_.emplace_back(object);
    }

    void remove(const T& object) {
        std::erase_if(entries_, [&](const Handle<T>& entry) { return entry.get() == &object; });
    }

    /// The present members. The list is free to change while the result is walked.
    [[nodiscard]] std::vector<T*> all() const {
        std::vector<T*> members;
        for (const Handle<T>& entry : entries_) {
            if (entry) members.push_back(entry.get());
        }
        return members;
    }

    [[nodiscard]] bool empty() const { return std::ranges::none_of(entries_, &Handle<T>::get); }

private:
    std::vector<Handle<T>> entries_;
};

}  // namespace zandor
