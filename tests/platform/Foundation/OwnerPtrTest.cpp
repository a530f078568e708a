/*
 * Checks the single-owner pointer by counting destructions. Test objects add one to a counter in
 * their destructor, so a lost object shows as too low a count and a double delete as too high. The
 * tests follow an object through assignment, conversion to a base, release, casting and moves
 * within a vector. Static assertions hold the rules that must already fail or pass at compile
 * time.
 */
#include "platform/Foundation/OwnerPtr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace {

struct Base {
    virtual ~Base() = default;
    int base = 1;
};

// A second base puts Derived's Base part at a non-zero offset, so deleting
// through the wrong pointer would corrupt the heap (ASan catches it).
struct Padding {
    virtual ~Padding() = default;
    double pad[3] = {};
};

// The counter belongs to the test and must outlive the object, which writes to it while being
// destroyed.
struct Derived : Padding, Base {
    explicit Derived(int* deaths) : deaths(deaths) {}
    ~Derived() override { ++*deaths; }
    int* deaths;
};

// A Base that is not a Derived, needed to make the owned cast fail.
struct Other : Base {};

// Has no virtual destructor and no base, for the cases where no conversion takes part.
struct Plain {
    explicit Plain(int* deaths) : deaths(deaths) {}
    ~Plain() { ++*deaths; }
    int* deaths;
};

static_assert(!std::is_copy_constructible<zarn::OwnerPtr<Base>>::value,
              "copying an owner pointer must not compile: it would silently empty its source");
static_assert(std::is_nothrow_move_constructible<zarn::OwnerPtr<Base>>::value, "vectors must move, not copy");

TEST(OwnerPtr, AssignmentFromConstReferenceTakesTheObjectOver) {
    int deaths = 0;
    zarn::OwnerPtr<Base> source(new Derived(&deaths));
    Base* raw = source.get();
    const zarn::OwnerPtr<Base>& view = source;
    zarn::OwnerPtr<Base> target;
    // The object moves over although the source is seen through a const reference, and the source
    // is left empty.
    target = view;
    EXPECT_EQ(target.get(), raw);
    EXPECT_FALSE(source);
    const zarn::OwnerPtr<Base>& self = target;
    target = self;  // self-assignment changes nothing
    EXPECT_EQ(target.get(), raw);
    EXPECT_EQ(deaths, 0);
    target.reset();
    EXPECT_EQ(deaths, 1);
}

TEST(OwnerPtr, DerivedConvertsToBaseAndIsDestroyedOnceAsItsOwnType) {
    int deaths = 0;
    {
        zarn::OwnerPtr<Derived> derived(new Derived(&deaths));
        zarn::OwnerPtr<Base> base(std::move(derived));
        EXPECT_FALSE(derived);
        EXPECT_EQ(base->base, 1);
        zarn::OwnerPtr<Base> other;
        // The object has now passed through three owners. Only the last holds it when the block
        // ends, so one death is expected.
        other = std::move(base);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(OwnerPtr, DeleterTagDestroysAsTheNamedType) {
    int deaths = 0;
    {
        Derived* object = new Derived(&deaths);
        // The tag says which type to delete as, while the pointer kept is the Base part at its own
        // offset.
        zarn::OwnerPtr<Base> owner(object, zarn::OwnerPtrDeleter<Derived>());
        EXPECT_EQ(owner.get(), static_cast<Base*>(object));
    }
    EXPECT_EQ(deaths, 1);
}

TEST(OwnerPtr, ReleaseGivesUpOwnershipAndResetReplaces) {
    int deaths = 0;
    zarn::OwnerPtr<Plain> owner(new Plain(&deaths));
    Plain* raw = owner.release();
    EXPECT_FALSE(owner);
    EXPECT_EQ(deaths, 0);
    // Puts the released object back under the owner; nothing is destroyed yet.
    owner.reset(raw);
    // Replacing the object destroys the old one, so the count goes to 1; assigning null below
    // destroys the second.
    owner.reset(new Plain(&deaths));
    EXPECT_EQ(deaths, 1);
    owner = nullptr;
    EXPECT_EQ(deaths, 2);
}

TEST(OwnerPtr, OwnedCastKeepsTheObjectOrDestroysIt) {
    int deaths = 0;
    zarn::OwnerPtr<Base> good(new Derived(&deaths));
    Base* raw = good.get();
    zarn::OwnerPtr<Derived> cast = zarn::OwnerPtrCast<Derived>(std::move(good));
    ASSERT_TRUE(cast);
    EXPECT_EQ(static_cast<Base*>(cast.get()), raw);
    EXPECT_FALSE(good);

    zarn::OwnerPtr<Base> wrong(new Other());
    // A failed cast still uses up its argument: the object is destroyed and both owners end empty.
    zarn::OwnerPtr<Derived> none = zarn::OwnerPtrCast<Derived>(std::move(wrong));
    EXPECT_FALSE(none);
    EXPECT_FALSE(wrong);  // destroyed, not handed back

    // An empty owner casts to an empty owner.
    EXPECT_FALSE(zarn::OwnerPtrCast<Derived>(zarn::OwnerPtr<Base>()));
    cast.reset();
    EXPECT_EQ(deaths, 1);
}

TEST(OwnerPtr, VectorsAndAlgorithmsMoveWithoutLosingObjects) {
    int deaths = 0;
    std::vector<zarn::OwnerPtr<Plain>> items;
    for (int i = 0; i < 50; ++i)
        items.push_back(zarn::OwnerPtr<Plain>(new Plain(&deaths)));
    // Inserting at the front shifts the fifty objects and reversing swaps them. Moves must leave
    // the count at 0.
    items.insert(items.begin(), zarn::OwnerPtr<Plain>());
    std::reverse(items.begin(), items.end());
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const auto& p) { return !p; }), 1);
    EXPECT_EQ(deaths, 0);
    items.clear();
    // Fifty and not fifty-one: the empty owner has nothing to destroy.
    EXPECT_EQ(deaths, 50);
}

}  // namespace

// A const owner (a const list entry, a field read through a const getter)
// hands out only a const object, so overload resolution cannot pick a
// mutable getter that announces a change.
TEST(OwnerPtr, ConstOwnerGivesConstAccess) {
    // These expressions are never evaluated; only their types are compared.
    static_assert(std::is_same<decltype(std::declval<const zarn::OwnerPtr<int>&>().get()), const int*>::value);
    static_assert(std::is_same<decltype(std::declval<const zarn::OwnerPtr<int>&>().operator->()), const int*>::value);
    static_assert(std::is_same<decltype(*std::declval<const zarn::OwnerPtr<int>&>()), const int&>::value);
    static_assert(std::is_same<decltype(std::declval<zarn::OwnerPtr<int>&>().get()), int*>::value);

    struct Probe {
        int Read() const { return 1; }
        int Read() { return 2; }
    };
    zarn::OwnerPtr<Probe> owner(new Probe());
    const zarn::OwnerPtr<Probe>& view = owner;
    // The result shows which overload was picked: 1 is the const one, 2 the mutable one.
    EXPECT_EQ(view->Read(), 1);
    EXPECT_EQ(owner->Read(), 2);
}
