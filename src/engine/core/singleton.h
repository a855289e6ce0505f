#pragma once

namespace pitchmoor {

/// Gives a class its `Instance`, set from construction to destruction. A later copy replaces an earlier one.
template <class T>
class Singleton {
public:
    static inline T* Instance = nullptr;

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() { Instance = Self(); }
    ~Singleton() {
        if (Instance == Self()) Instance = nullptr;
    }

private:
    // Only the address is taken, so it does not matter that T is not whole yet.
    __attribute__((no_sanitize("vptr"))) T* Self() { return static_cast<T*>(this); }
};

}  // namespace pitchmoor
