/*
 * Checks that a tree of nodes, leaves and a shape survives deep copying and a round trip through
 * the archive, that damaged archives are refused or at least do not crash the reader, and that the
 * change recorder keeps events only while started. Most checks build the tree with MakeTree and
 * compare with TreesEqual, which looks at persisted fields only. The copy and archive tests need
 * the schemas and the shape codec, so their fixture registers them first.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "TestClasses.h"
#include "platform/Database/NdbArchive.h"
#include "platform/Database/NdbDataChangeUtils.h"
#include "platform/Database/NdbObjectCopyUtils.h"
#include "platform/DevService/DebugMessageMgr.h"

namespace dbtest {
namespace {

zarn::OwnerPtr<Leaf> MakeLeaf(double weight) {
    zarn::OwnerPtr<Leaf> leaf(new Leaf());
    leaf->m_weight = weight;
    return leaf;
}

// A node with distinct values in every field, an empty and two present list
// entries, and a present owned leaf and shape.
zarn::OwnerPtr<Node> MakeTree() {
    zarn::OwnerPtr<Node> node(new Node());
    node->m_length = 12.5;
    node->m_shade = Shade::Dark;
    node->m_origin = zarn::Vector3d(1, -2, 3.25);
    node->m_styleId = zarn::ElementId(42);
    node->m_leaf = MakeLeaf(7.0);
    node->m_shape = zarn::OwnerPtr<Shape>(new Shape({1.5, 2.5, -3.5}));
    node->m_leaves.push_back(MakeLeaf(1.0));
    node->m_leaves.push_back(zarn::OwnerPtr<Leaf>());
    node->m_leaves.push_back(MakeLeaf(3.0));
    // Differs from the factory's 0, so a copy that wrongly carried this field over would show.
    // TreesEqual leaves the field out on purpose of comparing persisted state only.
    node->m_transient = 99;
    return node;
}

::testing::AssertionResult TreesEqual(const Node& a, const Node& b) {
    // Two leaves match when both are absent or both present with equal weight. Their addresses are
    // not compared, so a deep copy can equal its source.
    auto leafEq = [](const zarn::OwnerPtr<Leaf>& x, const zarn::OwnerPtr<Leaf>& y) {
        return (!x && !y) || (x && y && x->m_weight == y->m_weight);
    };
    // Doubles are compared exactly, with no tolerance, because copying and archiving must not
    // round. A NaN in either tree would count as a difference.
    if (a.m_length != b.m_length)
        return ::testing::AssertionFailure() << "Length " << a.m_length << " vs " << b.m_length;
    if (a.m_shade != b.m_shade)
        return ::testing::AssertionFailure() << "Shade differs";
    if (a.m_origin.X() != b.m_origin.X() || a.m_origin.Y() != b.m_origin.Y() || a.m_origin.Z() != b.m_origin.Z())
        return ::testing::AssertionFailure() << "Origin differs";
    if (a.m_styleId != b.m_styleId)
        return ::testing::AssertionFailure() << "StyleId " << a.m_styleId.AsInt64() << " vs " << b.m_styleId.AsInt64();
    if (!leafEq(a.m_leaf, b.m_leaf))
        return ::testing::AssertionFailure() << "Leaf differs";
    // Presence is compared first, so once it matches, testing a.m_shape alone is enough before
    // both are dereferenced.
    if (static_cast<bool>(a.m_shape) != static_cast<bool>(b.m_shape) ||
        (a.m_shape && a.m_shape->m_values != b.m_shape->m_values))
        return ::testing::AssertionFailure() << "Shape differs";
    // The counts must agree before the loop, which uses the index of a in b as well.
    if (a.m_leaves.size() != b.m_leaves.size())
        return ::testing::AssertionFailure() << "Leaves count " << a.m_leaves.size() << " vs " << b.m_leaves.size();
    for (std::size_t i = 0; i < a.m_leaves.size(); ++i)
        if (!leafEq(a.m_leaves[i], b.m_leaves[i]))
            return ::testing::AssertionFailure() << "Leaves[" << i << "] differs";
    return ::testing::AssertionSuccess();
}

class CopyAndArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestClasses();
        zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
    }
};

TEST_F(CopyAndArchiveTest, DeepCopyEqualsAndSharesNothing) {
    zarn::OwnerPtr<Node> source = MakeTree();
    // A second tree with the same values stands for the source as it was, so that changes to the
    // source by copying, or later through the copy, can be seen.
    zarn::OwnerPtr<Node> reference = MakeTree();
    zarn::OwnerPtr<Node> copy = zarn::NdbObjectCopyUtils::CopyObjectAs<Node>(source.get());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(TreesEqual(*copy, *source));
    EXPECT_TRUE(TreesEqual(*source, *reference)) << "the source was changed by copying";
    EXPECT_NE(copy->m_leaf.get(), source->m_leaf.get());
    EXPECT_NE(copy->m_shape.get(), source->m_shape.get());
    EXPECT_NE(copy->m_leaves[0].get(), source->m_leaves[0].get());
    EXPECT_FALSE(copy->m_leaves[1]);
    EXPECT_EQ(copy->m_transient, 0) << "fields that are not persisted keep the factory's value";

    // Changes the owned leaf, the shape and a list entry of the copy; had any of them been shared,
    // the source would no longer equal the reference.
    copy->m_leaf->m_weight = -1;
    copy->m_shape->m_values.push_back(9);
    copy->m_leaves[2]->m_weight = -3;
    EXPECT_TRUE(TreesEqual(*source, *reference));
}

TEST_F(CopyAndArchiveTest, CopyOfNullOrUnregisteredGivesEmpty) {
    EXPECT_FALSE(zarn::NdbObjectCopyUtils::CopyObject(nullptr));
    zarn::NdbObject root;  // its schema has no factory
    EXPECT_FALSE(zarn::NdbObjectCopyUtils::CopyObject(&root));
    // Two calls have failed but there is one message: null is an ordinary empty answer, while an
    // object whose schema has no factory is reported.
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessageCount(), 1u);

    // A class without a schema of its own answers its parent's: a copy made
    // by the parent's factory would silently drop its own part.
    struct Twig : Leaf {
        double m_extra = 5;
    } twig;
    twig.m_weight = 2;
    EXPECT_FALSE(zarn::NdbObjectCopyUtils::CopyObject(&twig));
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessageCount(), 2u);
    // A plain Leaf with the same weight does copy, so the refusal above came from the class of the
    // object and not from its data.
    Leaf leaf;
    leaf.m_weight = 2;
    zarn::OwnerPtr<Leaf> copy = zarn::NdbObjectCopyUtils::CopyObjectAs<Leaf>(&leaf);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->m_weight, 2.0);
}

TEST_F(CopyAndArchiveTest, ArchiveRoundTripRestoresTheTree) {
    zarn::OwnerPtr<Node> source = MakeTree();
    std::vector<char> bytes = zarn::NdbArchive::Write(source.get());
    // Starts with text so that the check for an empty error shows that a successful Read clears
    // it.
    std::wstring error = L"unset";
    zarn::OwnerPtr<Node> read = zarn::OwnerPtrCast<Node>(zarn::NdbArchive::Read(bytes, &error));
    ASSERT_TRUE(read) << std::string(error.begin(), error.end());
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(TreesEqual(*read, *source));
    EXPECT_TRUE(TreesEqual(*source, *MakeTree()));
}

// A writer that knows the classes only by id and property names: the root
// node with two of its properties (the others keep what the factory gives)
// and a list of a present and an empty leaf.
TEST_F(CopyAndArchiveTest, ObjectWrittenInPartsReadsBackThroughTheFactories) {
    auto writeLeaf = [](zarn::NdbArchiveWriter& writer, double weight) {
        // The second argument is the number of properties that follow: 1 for the leaf here, 2 for
        // the node below.
        writer.BeginObject(Leaf::GetClassId(), 1);
        // BeginProperty returns a mark that the matching EndProperty needs. Each leaf keeps its
        // own, so the mark of the enclosing Leaves property is still intact when that one is
        // closed.
        const std::size_t at = writer.BeginProperty(L"Weight", zarn::NdbFieldKind::Double);
        writer.WriteDouble(weight);
        writer.EndProperty(at);
    };
    std::vector<char> bytes = zarn::NdbArchive::Write([&](zarn::NdbArchiveWriter& writer) {
        writer.BeginObject(Node::GetClassId(), 2);
        std::size_t at = writer.BeginProperty(L"Length", zarn::NdbFieldKind::Double);
        writer.WriteDouble(4.5);
        writer.EndProperty(at);
        at = writer.BeginProperty(L"Leaves", zarn::NdbFieldKind::OwnedObjectList);
        // The count comes before the entries and includes absent ones: one leaf and one absent
        // object make 2.
        writer.WriteUInt32(2);
        writeLeaf(writer, 8.0);
        writer.WriteAbsentObject();
        writer.EndProperty(at);
    });
    std::wstring error;
    zarn::OwnerPtr<Node> read = zarn::OwnerPtrCast<Node>(zarn::NdbArchive::Read(bytes, &error));
    ASSERT_TRUE(read) << std::string(error.begin(), error.end());
    EXPECT_EQ(read->m_length, 4.5);
    EXPECT_EQ(read->m_shade, Shade::None);
    EXPECT_FALSE(read->m_leaf);
    ASSERT_EQ(read->m_leaves.Items().size(), 2u);
    ASSERT_TRUE(read->m_leaves.Items()[0]);
    EXPECT_EQ(read->m_leaves.Items()[0]->m_weight, 8.0);
    EXPECT_FALSE(read->m_leaves.Items()[1]);
}

TEST_F(CopyAndArchiveTest, ArchiveOfNullRootReadsAsNull) {
    std::wstring error;
    // Read returns an empty pointer both for an archived null and for a failure; only the error
    // text tells them apart, and here it must be empty.
    EXPECT_FALSE(zarn::NdbArchive::Read(zarn::NdbArchive::Write(nullptr), &error));
    EXPECT_TRUE(error.empty());
}

TEST_F(CopyAndArchiveTest, EveryTruncationIsRefusedWithAReason) {
    std::vector<char> bytes = zarn::NdbArchive::Write(MakeTree().get());
    // Tries each proper prefix, from no bytes up to one byte short of the whole archive. The error
    // is checked as well because an empty result alone could also mean an archived null.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        std::vector<char> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        std::wstring error;
        EXPECT_FALSE(zarn::NdbArchive::Read(cut, &error)) << size;
        EXPECT_FALSE(error.empty()) << size;
    }
}

TEST_F(CopyAndArchiveTest, CorruptBytesNeverCrash) {
    std::vector<char> bytes = zarn::NdbArchive::Write(MakeTree().get());
    // The first eight bytes stay intact so that the damage lands in the content behind them; a
    // wrong opening is tried separately after the loops.
    for (std::size_t i = 8; i < bytes.size(); ++i) {
        for (unsigned char value : {0x00, 0x7F, 0xFF}) {
            std::vector<char> bad = bytes;
            bad[i] = static_cast<char>(value);
            std::wstring error;
            // The result is not checked, since some damage still leaves a readable archive, for
            // example a changed byte inside a stored weight.
            zarn::NdbArchive::Read(bad, &error);  // answers or refuses; must not crash
        }
    }
    std::wstring error;
    EXPECT_FALSE(zarn::NdbArchive::Read(std::vector<char>{'X', 'Y', 'Z', 'W', 1, 0, 0, 0}, &error));
    EXPECT_EQ(error, L"not an object archive");
}

TEST_F(CopyAndArchiveTest, UnknownClassIdIsRefused) {
    std::vector<char> bytes = zarn::NdbArchive::Write(MakeTree().get());
    // XOR with a nonzero value changes the byte whatever it was, so the id is sure to differ from
    // the one written.
    bytes[9] ^= 0x55;  // first byte of the root's class id
    std::wstring error;
    EXPECT_FALSE(zarn::NdbArchive::Read(bytes, &error));
    EXPECT_NE(error.find(L"unknown class id"), std::wstring::npos);
}

TEST(DataChangeRecorderTest, RecordsOnlyWhileStarted) {
    auto* recorder = zarn::NdbDataChangeRecorder::Get();
    zarn::NdbObjectSchematic object;
    // Sent before Start, and the post-change below is sent after Stop; neither may appear among
    // the recorded kinds.
    zarn::NdbDataChangeUtils::NotifyElementPreChange(&object);
    recorder->Start();
    EXPECT_TRUE(zarn::NdbDataChangeUtils::ValidatePropertyChange(&object));
    zarn::NdbDataChangeUtils::NotifyElementPreChange(&object);
    zarn::NdbDataChangeUtils::NotifyElementPostChange(&object);
    recorder->Stop();
    zarn::NdbDataChangeUtils::NotifyElementPostChange(&object);
    using K = zarn::NdbDataChangeKind;
    EXPECT_EQ(recorder->GetKindsOf(&object), (std::vector<K>{K::Validate, K::PreChange, K::PostChange}));
    // The recorder is shared by the whole process, so this also keeps the events of this test,
    // with the address of a local object, from reaching later ones.
    recorder->Clear();
    EXPECT_TRUE(recorder->GetEvents().empty());
}

}  // namespace
}  // namespace dbtest
