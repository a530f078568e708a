#pragma once
// The object-identity interface of calculators, components and other platform
// objects: asked for a class type (an interned name, see UniqueString), an
// object answers itself as that class, or null when it is none.

namespace zarn {

class IObject {
public:
    virtual ~IObject() = default;
    // Class types are compared by pointer: another pointer to equal text is
    // not recognised. The answer is the object's address as that class.
    virtual void* QueryObject(const char* classType) const = 0;
};

// Typed form of QueryObject for callers: T must declare the static ClassType().
template <class T, class Object>
T* QueryAs(Object* object) {
    return object ? static_cast<T*>(object->QueryObject(T::ClassType())) : nullptr;
}
template <class T, class Object>
const T* QueryAs(const Object* object) {
    return object ? static_cast<const T*>(object->QueryObject(T::ClassType())) : nullptr;
}

}  // namespace zarn
