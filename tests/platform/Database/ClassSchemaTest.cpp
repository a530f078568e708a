/*
 * Registers the Leaf and Node schemas by hand for the database tests and checks the schema library
 * against them. RegisterTestClasses fills the two pointers that Leaf::Schema and Node::Schema
 * return, so whatever asks a Leaf or Node for its schema needs that call first; the fixture makes
 * it before each test. The library is a singleton, so schemas a test adds to it stay for the tests
 * that follow, while the messages are cleared each time so that their counts start from zero.
 */
#include <gtest/gtest.h>

#include "tests/support/PropertySchemaExpectations.h"

#include <algorithm>
#include <cmath>

#include "TestClasses.h"
#include "platform/Database/NdbArchive.h"
#include "platform/DevService/DebugMessageMgr.h"

namespace dbtest {

namespace {
const _GUID kTestModule = {0x11111111, 0x2222, 0x3333, {4, 4, 5, 5, 6, 6, 7, 7}};

// Both stay null until RegisterTestClasses has run, and until then GetClassSchema on a Leaf or
// Node gives null too.
zarn::NdbClassSchema* s_leafSchema = nullptr;
zarn::NdbClassSchema* s_nodeSchema = nullptr;

// T is fixed by the template argument, so the lambda captures nothing. The deleter is made for T
// although the pointer is handed out as one to NdbObject, which keeps the concrete type with the
// object.
template <class T>
zarn::NdbClassSchema::Factory FactoryOf() {
    return [] { return zarn::OwnerPtr<zarn::NdbObject>(new T(), zarn::OwnerPtrDeleter<T>()); };
}
}  // namespace

const zarn::ClassId& Leaf::GetClassId() {
    // Built on the first call, so registration does not depend on the order in which static
    // objects are initialised. The blanks around the dashes are accepted by the parser, as
    // ClassIdAcceptsBlanksAroundDashes checks.
    static const zarn::ClassId id(L"0A1B2C3D - 0000 - 4000 - 8000 - 000000000001");
    return id;
}
zarn::NdbClassSchema* Leaf::Schema() { return s_leafSchema; }

const zarn::ClassId& Node::GetClassId() {
    static const zarn::ClassId id(L"0A1B2C3D - 0000 - 4000 - 8000 - 000000000002");
    return id;
}
zarn::NdbClassSchema* Node::Schema() { return s_nodeSchema; }

void RegisterTestClasses() {
    // The node schema pointer doubles as the mark that registration was done. Without this return
    // a second call would add the same property names to the same schemas again, since
    // CreateClassSchema gives back the existing schema for a known id.
    if (s_nodeSchema)
        return;
    auto* library = zarn::NdbClassSchemaLibraryOfCode::GetInstance();
    s_leafSchema = library->CreateClassSchema(zarn::NdbObjectSchematic::GetClassId(), Leaf::GetClassId(),
                                              L"zarn::NdbObjectSchematic", L"Leaf", FactoryOf<Leaf>(), kTestModule,
                                              L"DatabaseTests");
    // The typed null pointer only carries a type from which the kind codes are inferred. For
    // double they come out as 1, 2, 0 with a width of 8.
    zarn::InferTypeAndAddPropertySchema(static_cast<double*>(nullptr), s_leafSchema, L"Weight", L"double",
                                        &Leaf::m_weight, 273);
    s_nodeSchema = library->CreateClassSchema(zarn::NdbObjectSchematic::GetClassId(), Node::GetClassId(),
                                              L"zarn::NdbObjectSchematic", L"Node", FactoryOf<Node>(), kTestModule,
                                              L"DatabaseTests");
    // The order of these calls is the order of GetProperties. Tests below find properties by
    // position, such as 3 for StyleId and 6 for Leaves, so a new property in between shifts them.
    zarn::InferTypeAndAddPropertySchema(static_cast<double*>(nullptr), s_nodeSchema, L"Length", L"double",
                                        &Node::m_length, 273);
    zarn::InferTypeAndAddPropertySchema(static_cast<Shade*>(nullptr), s_nodeSchema, L"Shade", L"Shade",
                                        &Node::m_shade, 273);
    zarn::InferTypeAndAddPropertySchema(static_cast<zarn::Vector3d*>(nullptr), s_nodeSchema, L"Origin",
                                        L"zarn::Vector3d", &Node::m_origin, 273);
    zarn::InferTypeAndAddPropertySchema(static_cast<zarn::ElementId*>(nullptr), s_nodeSchema, L"StyleId",
                                        L"ElementId", &Node::m_styleId, 273);
    zarn::InferTypeAndAddPropertySchema(static_cast<zarn::OwnerPtr<Leaf>*>(nullptr), s_nodeSchema, L"Leaf",
                                        L"zarn::OwnerPtr<Leaf>", &Node::m_leaf, 273);
    // Shape has no schema, yet its property gets the same codes as the owned Leaf (8, 0, 0, width
    // 16). Its content can be stored only through the codec registered below.
    zarn::InferTypeAndAddPropertySchema(static_cast<zarn::OwnerPtr<Shape>*>(nullptr), s_nodeSchema, L"Shape",
                                        L"zarn::OwnerPtr<Shape>", &Node::m_shape, 273);
    // The list passes its codes and its width of 32 explicitly instead of having them inferred.
    // They are checked against the field: the same call with a width of 16 is refused as
    // KindMismatch.
    zarn::NdbClassSchema::AddPropertySchema(zarn::NdbPropertySchemaType(10), zarn::IntOrFloatType(0),
                                            zarn::IntBaseType(0), 32, s_nodeSchema, L"Leaves",
                                            L"zarn::NdbVector<zarn::OwnerPtr<Leaf>>", &Node::m_leaves, 273);

    zarn::NdbForeignCodec codec;
    codec.write = [](const void* object, std::vector<char>& bytes) {
        const auto& values = static_cast<const Shape*>(object)->m_values;
        if (!values.empty() && std::isnan(values[0]))
            return false;  // a shape the codec cannot write
        // No count is stored, because the number of bytes gives it: three values make 24 bytes
        // with 8-byte doubles. A shape without values writes zero bytes and still succeeds.
        bytes.resize(values.size() * sizeof(double));
        // An empty vector may return a null data pointer, which memcpy must not be given even for
        // a size of zero.
        if (!bytes.empty())
            std::memcpy(bytes.data(), values.data(), bytes.size());
        return true;
    };
    codec.read = [](const std::vector<char>& bytes) -> void* {
        // Refuses bytes that do not hold whole doubles: 20 bytes leave a remainder of 4 and give
        // null. Empty input passes and becomes a shape without values.
        if (bytes.size() % sizeof(double))
            return nullptr;
        std::vector<double> values(bytes.size() / sizeof(double));
        if (!bytes.empty())
            std::memcpy(values.data(), bytes.data(), bytes.size());
        // Nothing here keeps the pointer, so whoever calls read has to take ownership of the new
        // shape.
        return new Shape(values);
    };
    zarn::RegisterNdbForeignCodec(typeid(Shape), codec);
}

namespace {

class ClassSchemaTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestClasses();
        zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
    }
};

// The blanks matter only while parsing: both spellings compare equal and print without blanks.
// Text that cannot be parsed gives an id whose IsValid is false.
TEST_F(ClassSchemaTest, ClassIdAcceptsBlanksAroundDashes) {
    zarn::ClassId spaced(L"81F10506 - FCB7 - 478A - BC1D - A7DD66C53334");
    zarn::ClassId plain(L"81F10506-FCB7-478A-BC1D-A7DD66C53334");
    EXPECT_TRUE(spaced.IsValid());
    EXPECT_EQ(spaced, plain);
    EXPECT_EQ(spaced.GetGuid().Data1, 0x81F10506u);
    EXPECT_EQ(spaced.ToString(), L"81F10506-FCB7-478A-BC1D-A7DD66C53334");
    EXPECT_FALSE(zarn::ClassId(L"not a guid").IsValid());
}

TEST_F(ClassSchemaTest, SchemaRecordsClassParentFactoryAndModule) {
    const zarn::NdbClassSchema* schema =
        zarn::NdbClassSchemaLibraryOfCode::GetInstance()->FindSchema(Node::GetClassId());
    ASSERT_EQ(schema, Node::Schema());
    EXPECT_EQ(schema->GetName(), L"Node");
    EXPECT_EQ(schema->GetParentName(), L"zarn::NdbObjectSchematic");
    EXPECT_EQ(schema->GetParentClassId(), zarn::NdbObjectSchematic::GetClassId());
    EXPECT_EQ(schema->GetModuleName(), L"DatabaseTests");
    EXPECT_EQ(schema->GetModuleGuid(), kTestModule);
    zarn::OwnerPtr<zarn::NdbObject> made = schema->CreateObject();
    ASSERT_TRUE(made);
    // GetClassSchema is virtual, so getting the Node schema back shows that the factory built a
    // Node and not just its base class.
    EXPECT_EQ(made->GetClassSchema(), schema);

    auto chain = zarn::NdbClassSchemaLibraryOfCode::GetInstance()->GetSchemaChain(schema);
    // The chain runs from the root down to the class itself. The parent is listed as
    // NdbObjectSchematic, while Node records its parent's name with the zarn:: prefix, so
    // comparing the two texts would not match.
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[0]->GetName(), L"NdbObject");
    EXPECT_EQ(chain[1]->GetName(), L"NdbObjectSchematic");
    EXPECT_EQ(chain[2], schema);
}

TEST_F(ClassSchemaTest, PropertiesCarryTheirKindCodesInOrder) {
    // Each row holds the name, the three kind codes, the width in bytes and the type name. Shade
    // and Origin share the codes 1, 9, 1 and differ only in width (4 against 24) and type name, so
    // the codes alone do not identify a type.
    const std::vector<testing_support::PropertyRow> rows = {
        {L"Length", 1, 2, 0, 8, L"double"},
        {L"Shade", 1, 9, 1, 4, L"Shade"},
        {L"Origin", 1, 9, 1, 24, L"zarn::Vector3d"},
        {L"StyleId", 2, 10, 1, 8, L"ElementId"},
        {L"Leaf", 8, 0, 0, 16, L"zarn::OwnerPtr<Leaf>"},
        {L"Shape", 8, 0, 0, 16, L"zarn::OwnerPtr<Shape>"},
        {L"Leaves", 10, 0, 0, 32, L"zarn::NdbVector<zarn::OwnerPtr<Leaf>>"},
    };
    testing_support::ExpectProperties(Node::Schema()->GetProperties(), rows);
    EXPECT_EQ(sizeof(zarn::IntOrFloatType), 1u);
    EXPECT_EQ(sizeof(zarn::IntBaseType), 1u);
}

TEST_F(ClassSchemaTest, FieldOffsetsPointAtTheirFields) {
    Node node;
    // The positions used here follow the registration order: 0 is Length, 1 Shade, 3 StyleId and 6
    // Leaves.
    const auto& properties = Node::Schema()->GetProperties();
    EXPECT_EQ(properties[0].field.Locate(&node), &node.m_length);
    EXPECT_EQ(properties[3].field.Locate(&node), &node.m_styleId);
    EXPECT_EQ(properties[6].field.Locate(&node), &node.m_leaves);
    // byteOffset counts from the start of the whole Node, base class part included, and has to
    // agree with what Locate finds.
    EXPECT_EQ(reinterpret_cast<const char*>(&node) + properties[1].byteOffset,
              reinterpret_cast<const char*>(&node.m_shade));
}

TEST_F(ClassSchemaTest, RegistrationRefusesWhatDoesNotDescribeTheField) {
    // Built directly and not through the library, so the attempts below neither change the shared
    // Node schema nor add an entry to the library's list.
    zarn::NdbClassSchema scratch(zarn::ClassId(), zarn::ClassId(L"0A1B2C3D-0000-4000-8000-0000000000FF"), L"", L"Scratch",
                                 nullptr, kTestModule, L"DatabaseTests");
    // A double registered through the enumeration's pointer, a vector with
    // the codes of a double, a list with the wrong width.
    EXPECT_EQ(zarn::InferTypeAndAddPropertySchema(static_cast<Shade*>(nullptr), &scratch, L"A", L"Shade",
                                                  &Node::m_length, 273),
              zarn::NdbAddPropertyResult::TypeMismatch);
    EXPECT_EQ(zarn::NdbClassSchema::AddPropertySchema(zarn::NdbPropertySchemaType(1), zarn::IntOrFloatType(2),
                                                      zarn::IntBaseType(0), 8, &scratch, L"B", L"double",
                                                      &Node::m_origin, 273),
              zarn::NdbAddPropertyResult::KindMismatch);
    EXPECT_EQ(zarn::NdbClassSchema::AddPropertySchema(zarn::NdbPropertySchemaType(10), zarn::IntOrFloatType(0),
                                                      zarn::IntBaseType(0), 16, &scratch, L"C", L"x",
                                                      &Node::m_leaves, 273),
              zarn::NdbAddPropertyResult::KindMismatch);
    // The field is a double and so does not match Node* either, but the answer is RawPointer: that
    // refusal takes precedence over the type mismatch.
    EXPECT_EQ(zarn::InferTypeAndAddPropertySchema(static_cast<Node**>(nullptr), &scratch, L"D", L"Node*",
                                                  &Node::m_length, 273),
              zarn::NdbAddPropertyResult::RawPointer);
    // A refused registration must leave no partial entry behind; after four refusals the list is
    // still empty.
    EXPECT_TRUE(scratch.GetProperties().empty());

    EXPECT_EQ(zarn::InferTypeAndAddPropertySchema(static_cast<double*>(nullptr), &scratch, L"E", L"double",
                                                  &Node::m_length, 273),
              zarn::NdbAddPropertyResult::Added);
    // Names are unique within a schema. The repeat is refused even though it describes the same
    // field in the same way, and the first entry stays.
    EXPECT_EQ(zarn::InferTypeAndAddPropertySchema(static_cast<double*>(nullptr), &scratch, L"E", L"double",
                                                  &Node::m_length, 273),
              zarn::NdbAddPropertyResult::DuplicateName);
    EXPECT_EQ(scratch.GetProperties().size(), 1u);
}

TEST_F(ClassSchemaTest, NullSchemaWarnsAndRegistersNothing) {
    EXPECT_EQ(zarn::InferTypeAndAddPropertySchema(static_cast<double*>(nullptr), nullptr, L"Length", L"double",
                                                  &Node::m_length, 273),
              zarn::NdbAddPropertyResult::NotAdded);
    // The warning is looked up by its text together with the name of the reporting function, so
    // changing either one in the library breaks this count.
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->CountMessages(L"pClassSchema是空？",
                                                                         "zarn::InferTypeAndAddPropertySchema"),
              1u);
}

TEST_F(ClassSchemaTest, SecondRegistrationOfAClassIdKeepsTheFirst) {
    auto* library = zarn::NdbClassSchemaLibraryOfCode::GetInstance();
    // For a known id the existing schema comes back unchanged, and the new name and null factory
    // are dropped. A caller cannot tell from the pointer alone that its arguments were ignored.
    zarn::NdbClassSchema* again = library->CreateClassSchema(zarn::NdbObjectSchematic::GetClassId(),
                                                             Node::GetClassId(), L"zarn::NdbObjectSchematic",
                                                             L"Other", nullptr, kTestModule, L"DatabaseTests");
    EXPECT_EQ(again, Node::Schema());
    EXPECT_EQ(again->GetName(), L"Node");
    // A default-constructed class id cannot be registered, and the answer is null instead of a
    // schema.
    EXPECT_EQ(library->CreateClassSchema(zarn::ClassId(), zarn::ClassId(), L"", L"NoId", nullptr, kTestModule, L""),
              nullptr);
}

TEST_F(ClassSchemaTest, SchemasAreListedInRegistrationOrder) {
    // Ids in falling order, so that an order by id would list them reversed.
    auto* library = zarn::NdbClassSchemaLibraryOfCode::GetInstance();
    // Both schemas stay in the library after the test. If it runs again in the same process, the
    // same two come back in their old places, so the order still holds.
    const zarn::NdbClassSchema* later = library->CreateClassSchema(
        zarn::NdbObjectSchematic::GetClassId(), zarn::ClassId(L"0A1B2C3D-0000-4000-8000-0000000000F2"),
        L"zarn::NdbObjectSchematic", L"Later", nullptr, kTestModule, L"DatabaseTests");
    const zarn::NdbClassSchema* earlier = library->CreateClassSchema(
        zarn::NdbObjectSchematic::GetClassId(), zarn::ClassId(L"0A1B2C3D-0000-4000-8000-0000000000F1"),
        L"zarn::NdbObjectSchematic", L"Earlier", nullptr, kTestModule, L"DatabaseTests");
    std::vector<const zarn::NdbClassSchema*> schemas = library->GetSchemas();
    // The positions are searched for because the library also lists other schemas, whose number
    // depends on which tests ran before.
    auto laterAt = std::find(schemas.begin(), schemas.end(), later);
    auto earlierAt = std::find(schemas.begin(), schemas.end(), earlier);
    ASSERT_NE(laterAt, schemas.end());
    ASSERT_NE(earlierAt, schemas.end());
    EXPECT_LT(laterAt, earlierAt);
}

TEST_F(ClassSchemaTest, OwnerVectorAssignmentOnlyWarns) {
    Node node;
    node.m_leaves.push_back(zarn::OwnerPtr<Leaf>(new Leaf()));
    std::vector<zarn::OwnerPtr<Leaf>> other;
    other.push_back(zarn::OwnerPtr<Leaf>(new Leaf()));
    // The call changes neither list: the target keeps its one leaf, and the source entry is still
    // set, so nothing was moved out of it. The only effect is the warning.
    zarn::AssignValue_DONT_USE(node.m_leaves, other);
    EXPECT_EQ(node.m_leaves.size(), 1u);
    EXPECT_EQ(other.size(), 1u);
    EXPECT_TRUE(other[0]);
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->CountMessages(L"包含zarn::OwnerPtr的vector不支持直接赋值",
                                                                         "zarn::AssignValue_DONT_USE"),
              1u);
}

TEST_F(ClassSchemaTest, QueryObjectAnswersOnlyTheInternedPointer) {
    zarn::NdbObjectSchematic object;
    EXPECT_EQ(object.QueryObject(nullptr), nullptr);
    EXPECT_EQ(object.QueryObject(zarn::NdbObjectSchematic::ClassType()), &object);
    EXPECT_EQ(object.QueryObject(zarn::NdbObject::ClassType()), static_cast<zarn::NdbObject*>(&object));
    // The copy has the same characters at another address and gets null, so QueryObject compares
    // addresses and not text. Callers must pass the pointer that ClassType returns.
    std::string copy = zarn::NdbObjectSchematic::ClassType();
    EXPECT_EQ(object.QueryObject(copy.c_str()), nullptr);
}

}  // namespace
}  // namespace dbtest
