#pragma once
// Single-owner pointer of the platform. Every owned object crosses an interface
// in one of these; ownership moves and is never shared.
//
// Contract worth knowing:
// - The deleter is fixed when the object is first owned and destroys it as the
//   type it was created with, even after conversion to a base pointer.
// - Assignment from another owner pointer, even one passed by const reference,
//   takes the object over and leaves the source empty (callers and stored data
//   rely on that). Self-assignment changes nothing.
// - There is deliberately no copy constructor: a container or algorithm that
//   would copy an element must fail to compile instead of emptying its source.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace zarn {

namespace detail {
using OwnerDeleteFn = void (*)(void*);
template <class X>
void DeleteAs(void* object) {
    delete static_cast<std::remove_cv_t<X>*>(object);
}
}  // namespace detail

// Deleter tag: an owner pointer built with OwnerPtrDeleter<X> destroys its
// object as an X, whatever pointer type it holds.
template <class X>
struct OwnerPtrDeleter {};

template <class T>
class OwnerPtr {
public:
    OwnerPtr() noexcept = default;
    OwnerPtr(std::nullptr_t) noexcept {}
    explicit OwnerPtr(T* object) noexcept
        : m_ptr(object), m_original(ToVoid(object)), m_delete(object ? &detail::DeleteAs<T> : nullptr) {}
    template <class X>
    OwnerPtr(T* object, OwnerPtrDeleter<X>) noexcept
        : m_ptr(object), m_original(object ? static_cast<void*>(dynamic_cast_or_static<X>(object)) : nullptr),
          m_delete(object ? &detail::DeleteAs<X> : nullptr) {}

    OwnerPtr(const OwnerPtr&) = delete;
    OwnerPtr(OwnerPtr&& other) noexcept { TakeFrom(other); }
    template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
    OwnerPtr(OwnerPtr<U>&& other) noexcept {
        TakeFrom(other);
    }

    ~OwnerPtr() { Destroy(); }

    OwnerPtr& operator=(OwnerPtr&& other) noexcept {
        if (&other != this) {
            Destroy();
            TakeFrom(other);
        }
        return *this;
    }
    // Takes the object over: see the contract above.
    OwnerPtr& operator=(const OwnerPtr& other) noexcept {
        return *this = std::move(const_cast<OwnerPtr&>(other));
    }
    template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
    OwnerPtr& operator=(OwnerPtr<U>&& other) noexcept {
        Destroy();
        TakeFrom(other);
        return *this;
    }
    template <class U, class = std::enable_if_t<std::is_convertible<U*, T*>::value>>
    OwnerPtr& operator=(const OwnerPtr<U>& other) noexcept {
        return *this = std::move(const_cast<OwnerPtr<U>&>(other));
    }
    OwnerPtr& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }

    // Reading through a const owner gives a const object: a const list entry
    // or a const field read must not pick a mutable getter that announces a
    // change.
    T* get() noexcept { return m_ptr; }
    const T* get() const noexcept { return m_ptr; }
    T* operator->() noexcept { return m_ptr; }
    const T* operator->() const noexcept { return m_ptr; }
    T& operator*() noexcept { return *m_ptr; }
    const T& operator*() const noexcept { return *m_ptr; }
    explicit operator bool() const noexcept { return m_ptr != nullptr; }
    bool IsNull() const noexcept { return m_ptr == nullptr; }

    // Gives up ownership without destroying the object. The caller must delete
    // it as the type it was created with.
    T* release() noexcept {
        T* object = m_ptr;
        m_ptr = nullptr;
        m_original = nullptr;
        m_delete = nullptr;
        return object;
    }
    void reset() noexcept { Destroy(); }
    void reset(T* object) noexcept { *this = OwnerPtr(object); }

private:
    template <class U>
    friend class OwnerPtr;
    template <class To, class From>
    friend OwnerPtr<To> OwnerPtrCast(OwnerPtr<From>&& from) noexcept;

    template <class X>
    static X* dynamic_cast_or_static(T* object) {
        if constexpr (std::is_polymorphic<T>::value && std::is_polymorphic<X>::value)
            return dynamic_cast<X*>(object);
        else
            return static_cast<X*>(object);
    }
    // The deleter receives the pointer as the type it deletes through.
    static void* ToVoid(T* object) noexcept { return const_cast<std::remove_cv_t<T>*>(object); }
    template <class U>
    void TakeFrom(OwnerPtr<U>& other) noexcept {
        m_ptr = other.m_ptr;
        m_original = other.m_original;
        m_delete = other.m_delete;
        other.m_ptr = nullptr;
        other.m_original = nullptr;
        other.m_delete = nullptr;
    }
    void Destroy() noexcept {
        if (m_delete) {
            detail::OwnerDeleteFn del = m_delete;
            void* original = m_original;
            m_ptr = nullptr;
            m_original = nullptr;
            m_delete = nullptr;
            del(original);
        }
    }

    T* m_ptr = nullptr;
    void* m_original = nullptr;  // the object as the type m_delete deletes through
    detail::OwnerDeleteFn m_delete = nullptr;
};

// Owned down-cast: on success the result owns the object; when the object is
// not a To, the result is empty and the object is destroyed.
template <class To, class From>
OwnerPtr<To> OwnerPtrCast(OwnerPtr<From>&& from) noexcept {
    OwnerPtr<To> result;
    if (!from)
        return result;
    To* cast = dynamic_cast<To*>(from.m_ptr);
    if (!cast) {
        from.reset();
        return result;
    }
    result.m_ptr = cast;
    result.m_original = from.m_original;
    result.m_delete = from.m_delete;
    from.m_ptr = nullptr;
    from.m_original = nullptr;
    from.m_delete = nullptr;
    return result;
}

template <class T, class... Args>
OwnerPtr<T> MakeOwner(Args&&... args) {
    return OwnerPtr<T>(new T(std::forward<Args>(args)...));
}

template <class T, class U>
bool operator==(const OwnerPtr<T>& a, const OwnerPtr<U>& b) noexcept {
    return a.get() == b.get();
}
template <class T>
bool operator==(const OwnerPtr<T>& a, std::nullptr_t) noexcept {
    return !a;
}
template <class T>
bool operator!=(const OwnerPtr<T>& a, std::nullptr_t) noexcept {
    return static_cast<bool>(a);
}

}  // namespace zarn
