/*
 * Fixes the rules by which FamilyParameterComparer judges two geometries. HasSameValue goes by
 * their text forms and IsLessThan by their byte forms, so two geometries can be the same value and
 * still be ordered one before the other. Small geometry classes supply chosen texts and bytes,
 * refuse to be written, or log each read, which lets the tests vary one form at a time. Null comes
 * before everything else in the order, and a geometry that can't be written comes last.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Geometry/ILine2d.h"
#include "src/TqFamilyParameterComparer.h"

namespace {

// A geometry whose two forms are set by the test.
class FixedFormGeometry final : public zarn::IGeometry {
public:
    // Bytes and text are set independently, so a test can keep one form equal while the other
    // differs.
    FixedFormGeometry(std::vector<char> bytes, std::wstring text) : m_bytes(std::move(bytes)), m_text(std::move(text)) {}
    zarn::GeometryType GetType() const override { return zarn::GeometryType::Line2d; }
    zarn::OwnerPtr<zarn::IGeometry> Clone() const override {
        return zarn::OwnerPtr<zarn::IGeometry>(new FixedFormGeometry(*this));
    }
    bool Transform(const zarn::Matrix4d&) override { return false; }
    bool WriteBytes(std::vector<char>& bytes) const override {
        // Appends instead of replacing, so bytes already in the vector would become part of the
        // compared form.
        bytes.insert(bytes.end(), m_bytes.begin(), m_bytes.end());
        return true;
    }
    std::wstring ToText() const override { return m_text; }

private:
    std::vector<char> m_bytes;
    std::wstring m_text;
};

FixedFormGeometry Bytes(std::initializer_list<int> values) {
    std::vector<char> bytes;
    // Lets the cases be written as values from 0 to 255. Going through unsigned char keeps the bit
    // pattern, so 0x80 becomes the char with that pattern.
    for (int v : values)
        bytes.push_back(static_cast<char>(static_cast<unsigned char>(v)));
    return FixedFormGeometry(bytes, L"");
}

}  // namespace

// Bytes compare one by one as signed values, and a sequence that is the beginning of another comes
// first. So 0x7F (127) is not less than 0x80 (-128), and {1, 2} comes before {1, 2, 0}.
TEST(FamilyParameterComparer, OrderReadsBytesAsSigned) {
    struct Case {
        std::initializer_list<int> a;
        std::initializer_list<int> b;
        bool aLess;
        bool bLess;
    };
    const Case cases[] = {
        {{0x7F}, {0x80}, false, true},  // 0x80 is -128
        {{0x00}, {0xFF}, false, true},  // 0xFF is -1
        {{1, 2}, {1, 2, 0}, true, false},
        {{1, 2}, {1, 3}, true, false},
        {{}, {0x80}, true, false},
        {{5, 6}, {5, 6}, false, false},
    };
    tq::FamilyParameterComparer comparer;
    for (const Case& c : cases) {
        FixedFormGeometry a = Bytes(c.a);
        FixedFormGeometry b = Bytes(c.b);
        EXPECT_EQ(comparer.IsLessThan(&a, &b), c.aLess);
        // The reversed pair is checked too: equal bytes must give false both ways, and unequal
        // bytes true exactly one way.
        EXPECT_EQ(comparer.IsLessThan(&b, &a), c.bLess);
    }
}

// Covers null on either side and on both. Null is less than a geometry but not less than null, and
// no geometry is less than itself, as a sort order requires.
TEST(FamilyParameterComparer, NullsComeFirstAndEqualOnlyToNull) {
    tq::FamilyParameterComparer comparer;
    FixedFormGeometry g({1}, L"g");
    EXPECT_TRUE(comparer.HasSameValue(nullptr, nullptr));
    EXPECT_FALSE(comparer.HasSameValue(&g, nullptr));
    EXPECT_FALSE(comparer.HasSameValue(nullptr, &g));
    EXPECT_TRUE(comparer.IsLessThan(nullptr, &g));
    EXPECT_FALSE(comparer.IsLessThan(nullptr, nullptr));
    EXPECT_FALSE(comparer.IsLessThan(&g, nullptr));
    EXPECT_FALSE(comparer.IsLessThan(&g, &g));
}

// Here a and b share their text but not their bytes, while a and c share their bytes but not their
// text. One trailing space is enough to make a different value.
TEST(FamilyParameterComparer, SamenessIsExactTextEquality) {
    tq::FamilyParameterComparer comparer;
    FixedFormGeometry a({1}, L"line 0 0 1 1");
    FixedFormGeometry b({2}, L"line 0 0 1 1");
    FixedFormGeometry c({1}, L"line 0 0 1 2");
    FixedFormGeometry longer({1}, L"line 0 0 1 1 ");
    EXPECT_TRUE(comparer.HasSameValue(&a, &b)) << "the byte form does not decide sameness";
    EXPECT_FALSE(comparer.HasSameValue(&a, &c));
    EXPECT_FALSE(comparer.HasSameValue(&a, &longer));

    // Platform geometries within any tolerance of each other are still different values.
    auto line = zarn::ILine2d::Create(zarn::Vector2d(0, 0), zarn::Vector2d(1, 1));
    // Doubles just above 1 are about 2.2e-16 apart, so 1 + 1e-15 really is a different number. The
    // text form must carry enough digits to show it.
    auto nudged = zarn::ILine2d::Create(zarn::Vector2d(0, 0), zarn::Vector2d(1, 1 + 1e-15));
    auto same = zarn::ILine2d::Create(zarn::Vector2d(0, 0), zarn::Vector2d(1, 1));
    EXPECT_TRUE(comparer.HasSameValue(line.get(), same.get()));
    EXPECT_FALSE(comparer.HasSameValue(line.get(), nudged.get()));
    // Exactly one of the two directions must hold; which one is left open.
    EXPECT_NE(comparer.IsLessThan(line.get(), nudged.get()), comparer.IsLessThan(nudged.get(), line.get()));

    tq::FamilyParameterComparer other;
    other = comparer;
    EXPECT_TRUE(other.HasSameValue(line.get(), same.get()));
}

namespace {

// A geometry without a written form (a body the kernel cannot write).
class UnwritableGeometry final : public zarn::IGeometry {
public:
    zarn::GeometryType GetType() const override { return zarn::GeometryType::Body; }
    zarn::OwnerPtr<zarn::IGeometry> Clone() const override { return nullptr; }
    bool Transform(const zarn::Matrix4d&) override { return false; }
    // Reports failure and leaves the vector untouched.
    bool WriteBytes(std::vector<char>&) const override { return false; }
    std::wstring ToText() const override { return std::wstring(); }
};

}  // namespace

// Such a geometry isn't even the same value as itself, so equal pointers must not be taken as a
// shortcut to sameness. Two of them are still level in the order, neither being less. The full
// order is null, then writable geometries, then unwritable ones.
TEST(FamilyParameterComparer, GeometryWithoutAWrittenFormEqualsNothingAndComesLast) {
    tq::FamilyParameterComparer comparer;
    UnwritableGeometry u, v;
    FixedFormGeometry g({1}, L"g");
    EXPECT_FALSE(comparer.HasSameValue(&u, &v)) << "two unwritable geometries are not one value";
    EXPECT_FALSE(comparer.HasSameValue(&u, &u));
    EXPECT_FALSE(comparer.HasSameValue(&u, &g));
    EXPECT_FALSE(comparer.HasSameValue(&g, &u));
    EXPECT_FALSE(comparer.HasSameValue(&u, nullptr));
    EXPECT_TRUE(comparer.IsLessThan(&g, &u));
    EXPECT_FALSE(comparer.IsLessThan(&u, &g));
    EXPECT_FALSE(comparer.IsLessThan(&u, &v));
    EXPECT_TRUE(comparer.IsLessThan(nullptr, &u));
}

namespace {

// Logs which of its forms is read, into a log shared with other geometries.
class LoggingGeometry final : public zarn::IGeometry {
public:
    // Keeps a reference to the log, so the string must outlive the geometry.
    LoggingGeometry(char name, std::string& log) : m_name(name), m_log(log) {}
    zarn::GeometryType GetType() const override { return zarn::GeometryType::Line2d; }
    zarn::OwnerPtr<zarn::IGeometry> Clone() const override { return nullptr; }
    bool Transform(const zarn::Matrix4d&) override { return false; }
    bool WriteBytes(std::vector<char>& bytes) const override {
        m_log += m_name;
        // The entry changes if the vector already holds bytes, which reveals a comparer that
        // reuses one vector for both operands.
        m_log += bytes.empty() ? "b " : "b(not empty) ";
        // The name doubles as the byte form, so a comes before b in the order.
        bytes.push_back(m_name);
        return true;
    }
    std::wstring ToText() const override {
        m_log += m_name;
        m_log += "t ";
        return L"x";
    }

private:
    char m_name;
    std::string& m_log;
};

}  // namespace

// Both texts are equal, so the sameness check succeeds after reading b and then a. The log is
// cleared in between to keep the reads of the order check apart.
TEST(FamilyParameterComparer, ReadsTextOfBThenAAndBytesOfAThenBIntoEmptyVectors) {
    std::string log;
    LoggingGeometry a('a', log), b('b', log);
    tq::FamilyParameterComparer comparer;
    EXPECT_TRUE(comparer.HasSameValue(&a, &b));
    EXPECT_EQ(log, "bt at ") << "sameness reads only the text forms";
    log.clear();
    EXPECT_TRUE(comparer.IsLessThan(&a, &b));
    EXPECT_EQ(log, "ab bb ") << "order reads only the byte forms";
}
