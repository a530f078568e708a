/*
 * Checks persisted test classes against the platform: type queries, schema registration, property
 * tables, creation, copying, archiving and the announcements made around a change. MakeGadget
 * builds a filled object and SameGadget compares by value, so a copy or an archive round trip can
 * be held against a freshly made reference. The tests share process-wide singletons for messages,
 * assertions and change events, which the fixture clears before a test or stops after it. Nothing
 * here removes a schema once it is registered, so registrations carry over from one test to the
 * next.
 */
#include <gtest/gtest.h>

#include "tests/support/PropertySchemaExpectations.h"

#include <cstring>
#include <new>

#include "GlueTestClasses.h"
#include "platform/Database/NdbArchive.h"
#include "platform/Database/NdbObjectCopyUtils.h"
#include "platform/DevService/AssertHelper.h"
#include "platform/DevService/DebugMessageMgr.h"
#include "platform/DevService/GuidUtils.h"
#include "src/TqWarn.h"

namespace gluetest {
namespace {

using K = zarn::NdbDataChangeKind;

zarn::OwnerPtr<Part> MakePart(double mass) { return zarn::OwnerPtr<Part>(new Part(mass)); }

// Distinct values in every persisted field; the list has an empty entry
// between two present ones.
zarn::OwnerPtr<Gadget> MakeGadget() {
    // The factory returns an owner of the base class, so it is cast back to Gadget before the
    // fields can be set.
    zarn::OwnerPtr<Gadget> gadget = zarn::OwnerPtrCast<Gadget>(Gadget::CreateNdbObject());
    gadget->SetLength(2.75);
    gadget->SetFinish(Finish::Galvanised);
    gadget->SetAnchor(zarn::Vector3d(-4, 5.5, 6));
    gadget->SetStyleId(zarn::ElementId(321));
    // SetCore empties the pointer it is given, so the part goes through a named variable that is
    // null afterwards.
    zarn::OwnerPtr<Part> core = MakePart(8.5);
    gadget->SetCore(core);
    zarn::OwnerPtr<Outline> outline(new Outline({0.5, -1.5}));
    gadget->SetOutline(outline);
    gadget->PartsFW().push_back(MakePart(1));
    gadget->PartsFW().push_back(zarn::OwnerPtr<Part>());
    gadget->PartsFW().push_back(MakePart(3));
    return gadget;
}

::testing::AssertionResult SameGadget(const Gadget& a, const Gadget& b) {
    // Two parts match when both are absent or when both are present with equal mass. Addresses are
    // not compared, so a deep copy can equal its source.
    auto samePart = [](const zarn::OwnerPtr<Part>& x, const zarn::OwnerPtr<Part>& y) {
        return (!x && !y) || (x && y && x->GetMass() == y->GetMass());
    };
    // Doubles are compared exactly here and below: copying and archiving must hand back the same
    // values, not close ones.
    if (a.Length() != b.Length())
        return ::testing::AssertionFailure() << "Length " << a.Length() << " vs " << b.Length();
    if (a.GetFinish() != b.GetFinish())
        return ::testing::AssertionFailure() << "Finish differs";
    if (!(a.Anchor().X() == b.Anchor().X() && a.Anchor().Y() == b.Anchor().Y() && a.Anchor().Z() == b.Anchor().Z()))
        return ::testing::AssertionFailure() << "Anchor differs";
    if (a.StyleId() != b.StyleId())
        return ::testing::AssertionFailure() << "StyleId differs";
    if (!samePart(a.Core(), b.Core()))
        return ::testing::AssertionFailure() << "Core differs";
    // The first half settles that both outlines are present or both absent, so the second half may
    // follow b's pointer once a's is known to be set.
    if (static_cast<bool>(a.GetOutline()) != static_cast<bool>(b.GetOutline()) ||
        (a.GetOutline() && a.GetOutline()->m_values != b.GetOutline()->m_values))
        return ::testing::AssertionFailure() << "Outline differs";
    // The sizes must agree before the loop, because it indexes both lists by the length of a's.
    if (a.Parts().size() != b.Parts().size())
        return ::testing::AssertionFailure() << "Parts count differs";
    for (std::size_t i = 0; i < a.Parts().size(); ++i)
        if (!samePart(a.Parts()[i], b.Parts()[i]))
            return ::testing::AssertionFailure() << "Parts[" << i << "] differs";
    return ::testing::AssertionSuccess();
}

class PersistentClassTest : public ::testing::Test {
protected:
    // Messages and assertion records outlive a test, and several tests expect an exact number of
    // them, so each test starts from none.
    void SetUp() override {
        zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
        zarn::AssertHelper::GetInstance()->Clear();
    }
    // The recorder also outlives the test. It is stopped and loses its listener even when an
    // assertion ended the test early, so that no callback into dead locals is left behind.
    void TearDown() override {
        zarn::NdbDataChangeRecorder::Get()->Stop();
        zarn::NdbDataChangeRecorder::Get()->SetListener(nullptr);
    }
};

TEST_F(PersistentClassTest, ClassTypeIsInternedOnceAndCompareByPointer) {
    EXPECT_STREQ(Gadget::ClassType(), "gluetest::Gadget");
    // EXPECT_EQ on two C strings compares addresses, unlike the EXPECT_STREQ above, so this
    // demands one shared string.
    EXPECT_EQ(Gadget::ClassType(), Gadget::ClassType());
    Gadget gadget;
    std::string sameText = "gluetest::Gadget";
    EXPECT_EQ(gadget.QueryObject(nullptr), nullptr);
    EXPECT_EQ(gadget.QueryObject(Gadget::ClassType()), &gadget);
    // The text is equal but lies in another buffer, so the query has to come back empty: types are
    // told apart by address.
    EXPECT_EQ(gadget.QueryObject(sameText.c_str()), nullptr);
    // Asked for its base type, the object answers with the address of its base part, which the
    // cast works out for comparison.
    EXPECT_EQ(gadget.QueryObject(zarn::NdbObjectSchematic::ClassType()),
              static_cast<zarn::NdbObjectSchematic*>(&gadget));
    EXPECT_EQ(gadget.QueryObject(Part::ClassType()), nullptr);
    EXPECT_TRUE(gadget.CheckClassInheritanceRelationship());
}

TEST_F(PersistentClassTest, LoadRegisteredTheSchemaWithIdParentAndModule) {
    // This test calls no AddNdbSchema: the schema must already have been registered when the
    // program was loaded.
    const zarn::NdbClassSchema* schema = Gadget::GetStaticClassSchema();
    ASSERT_NE(schema, nullptr);
    Gadget gadget;
    EXPECT_EQ(gadget.GetClassSchema(), schema);
    EXPECT_EQ(schema->GetClassId(), zarn::ClassId(L"5E0C1A7B-0D4F-4A2B-9C13-7F55E2A10002"));
    // The addresses are compared, so both calls must return a reference to the same id object; the
    // next line compares the values.
    EXPECT_EQ(&Gadget::GetClassId(), &Gadget::GetClassId());
    EXPECT_EQ(schema->GetClassId(), Gadget::GetClassId());
    EXPECT_EQ(schema->GetName(), L"Gadget");
    EXPECT_EQ(schema->GetParentName(), L"zarn::NdbObjectSchematic");
    EXPECT_EQ(schema->GetParentClassId(), zarn::NdbObjectSchematic::GetClassId());
    EXPECT_EQ(schema->GetModuleName(), L"Dorvane");
    EXPECT_EQ(zarn::GuidUtils::ToString(schema->GetModuleGuid()), L"051EE94D-DEBF-43AA-9FAF-7FB2C2B12504");
    EXPECT_EQ(zarn::NdbClassSchemaLibraryOfCode::GetInstance()->FindSchema(Gadget::GetClassId()), schema);
}

TEST_F(PersistentClassTest, WarningsAndTranslationsGoUnderTheSchemasModuleName) {
    // The schema's module name is the reference: the author of a warning and tq::ModuleName must
    // both equal it, or texts would be filed under different modules.
    const std::wstring module = Gadget::GetStaticClassSchema()->GetModuleName();
    TQ_WARN("TqPersistentClassTest", "gluetest::Probe", L"probe");
    const std::vector<zarn::DebugMessage> warnings = zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessages();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].author, module);
    EXPECT_EQ(tq::ModuleName(), module);
}

TEST_F(PersistentClassTest, PropertiesAreRegisteredInDeclarationOrderWithTheirCodes) {
    // The rows follow the order in which MakeGadget fills the fields. A property that is added,
    // moved or retyped in Gadget needs the same change here.
    const std::vector<testing_support::PropertyRow> rows = {
        {L"Length", 1, 2, 0, 8, L"double"},
        {L"Finish", 1, 9, 1, 4, L"Finish"},
        {L"Anchor", 1, 9, 1, 24, L"zarn::Vector3d"},
        {L"StyleId", 2, 10, 1, 8, L"ElementId"},
        {L"Core", 8, 0, 0, 16, L"zarn::OwnerPtr<Part>"},
        {L"Outline", 8, 0, 0, 16, L"zarn::OwnerPtr<Outline>"},
        {L"Parts", 10, 0, 0, 32, L"zarn::NdbVector<zarn::OwnerPtr<Part>>"},
    };
    testing_support::ExpectProperties(Gadget::GetStaticClassSchema()->GetProperties(), rows);
    EXPECT_EQ(Part::GetStaticClassSchema()->GetProperties().size(), 1u);
}

TEST_F(PersistentClassTest, FactoryMakesZeroedObjectsDeletedAsTheirClass) {
    // The owner is typed as the base class, so the object is destroyed through a base pointer at
    // the end of the test; gadget below merely borrows it.
    zarn::OwnerPtr<zarn::NdbObject> made = Gadget::CreateNdbObject();
    Gadget* gadget = zarn::QueryAs<Gadget>(made.get());
    ASSERT_NE(gadget, nullptr);
    EXPECT_EQ(gadget->Length(), 0.0);
    EXPECT_EQ(gadget->GetFinish(), Finish::Raw);
    EXPECT_EQ(gadget->Anchor().Length(), 0.0);
    EXPECT_FALSE(gadget->Core());
    EXPECT_FALSE(gadget->GetOutline());
    EXPECT_TRUE(gadget->Parts().empty());
}

TEST_F(PersistentClassTest, FieldsStartEmptyWithoutTheFactorysZeroFill) {
    // The compiler may drop the factory's fill before the constructor as a
    // dead store; the fields must start empty on any storage all the same.
    alignas(Gadget) unsigned char storage[sizeof(Gadget)];
    // A non-zero pattern makes a field that the constructor leaves alone show up as garbage
    // instead of passing as zero by luck.
    std::memset(storage, 0xA5, sizeof(storage));
    // Empty parentheses after the class name could zero the storage first and hide a missing
    // initialiser.
    Gadget* gadget = new (storage) Gadget;  // default-initialised, as under a user-written constructor
    EXPECT_EQ(gadget->Length(), 0.0);
    EXPECT_EQ(gadget->GetFinish(), Finish::Raw);
    EXPECT_EQ(gadget->Anchor().Length(), 0.0);
    EXPECT_EQ(gadget->StyleId(), zarn::ElementId());
    EXPECT_FALSE(gadget->Core());
    EXPECT_FALSE(gadget->GetOutline());
    EXPECT_TRUE(gadget->Parts().empty());
    // An object placed in a local buffer is not destroyed by itself, so the destructor is called
    // by hand; the buffer goes with the stack frame.
    gadget->~Gadget();
}

TEST_F(PersistentClassTest, DeepCopyAndArchiveRoundTripKeepEveryField) {
    zarn::OwnerPtr<Gadget> source = MakeGadget();
    zarn::OwnerPtr<Gadget> copy = zarn::NdbObjectCopyUtils::CopyObjectAs<Gadget>(source.get());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(SameGadget(*copy, *source));
    // MakeGadget gives equal values at each call, so a new one stands for the source as it was
    // before copying. A copy that moved parts out of the source would fail here.
    EXPECT_TRUE(SameGadget(*source, *MakeGadget())) << "copying changed the source";
    // Equal values at different addresses: the owned objects were duplicated, not shared.
    EXPECT_NE(copy->Core().get(), source->Core().get());
    EXPECT_NE(copy->GetOutline().get(), source->GetOutline().get());
    EXPECT_FALSE(copy->Parts()[1]);

    // The first part's mass goes from 1 to -1 and the outline is emptied in the copy alone; the
    // source must still match a fresh gadget.
    copy->PartsFW()[0]->SetMass(-1);
    copy->OutlineFW()->m_values.clear();
    EXPECT_TRUE(SameGadget(*source, *MakeGadget())) << "the copy shares objects with the source";

    std::wstring error;
    // The source is written to the archive form and read straight back. The error text is printed
    // if nothing comes out.
    zarn::OwnerPtr<Gadget> read =
        zarn::OwnerPtrCast<Gadget>(zarn::NdbArchive::Read(zarn::NdbArchive::Write(source.get()), &error));
    ASSERT_TRUE(read) << std::string(error.begin(), error.end());
    EXPECT_TRUE(SameGadget(*read, *source));
    EXPECT_TRUE(SameGadget(*source, *MakeGadget()));
}

TEST_F(PersistentClassTest, SetterValidatesAndAnnouncesBeforeAndAfter) {
    Gadget gadget;
    zarn::NdbDataChangeRecorder::Get()->Start();
    gadget.SetLength(4);
    EXPECT_EQ(zarn::NdbDataChangeRecorder::Get()->GetKindsOf(&gadget),
              (std::vector<K>{K::Validate, K::PreChange, K::PostChange}));
    zarn::NdbDataChangeRecorder::Get()->Clear();
    // The getter returns a reference and the caller writes 9 through it later, after the getter is
    // done. It can therefore announce the steps before the change but no PostChange.
    gadget.LengthFW() = 9;
    EXPECT_EQ(zarn::NdbDataChangeRecorder::Get()->GetKindsOf(&gadget), (std::vector<K>{K::Validate, K::PreChange}));
    EXPECT_EQ(gadget.Length(), 9.0);
    zarn::NdbDataChangeRecorder::Get()->Clear();
    (void)gadget.Length();
    EXPECT_TRUE(zarn::NdbDataChangeRecorder::Get()->GetEvents().empty());
}

// What a field holds at each announcement about its object, oldest first.
struct Heard {
    K kind;
    double length;
    // EXPECT_EQ on vectors of Heard needs this operator; the length is compared exactly.
    friend bool operator==(const Heard& a, const Heard& b) { return a.kind == b.kind && a.length == b.length; }
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of Heard.
void PrintTo(const Heard& h, std::ostream* os) { *os << "{kind " << static_cast<int>(h.kind) << ", " << h.length << "}"; }

TEST_F(PersistentClassTest, SetterWritesBetweenTheBeforeAndTheAfterAnnouncement) {
    Gadget gadget;
    // Set before the listener and the recorder are active, so this change is not heard; 1.5 is the
    // old value expected below.
    gadget.SetLength(1.5);
    std::vector<Heard> heard;
    // The listener reads the field while the announcement is being made, which shows whether the
    // write has happened yet. Events about other objects are left out.
    zarn::NdbDataChangeRecorder::Get()->SetListener([&](const zarn::NdbDataChangeEvent& event) {
        if (event.object == &gadget)
            heard.push_back({event.kind, gadget.Length()});
    });
    zarn::NdbDataChangeRecorder::Get()->Start();
    gadget.SetLength(4);
    EXPECT_EQ(heard, (std::vector<Heard>{{K::Validate, 1.5}, {K::PreChange, 1.5}, {K::PostChange, 4}}));

    // The writable getter announces before it hands the field out.
    heard.clear();
    gadget.LengthFW() = 9;
    // The listener refers to heard and gadget, which are destroyed before TearDown runs, so it is
    // taken off while both still exist.
    zarn::NdbDataChangeRecorder::Get()->SetListener(nullptr);
    EXPECT_EQ(heard, (std::vector<Heard>{{K::Validate, 4}, {K::PreChange, 4}}));
}

TEST_F(PersistentClassTest, OwnedObjectSetterTakesTheArgumentOver) {
    Gadget gadget;
    zarn::OwnerPtr<Part> first = MakePart(1);
    gadget.SetCore(first);
    EXPECT_FALSE(first);
    zarn::OwnerPtr<Part> second = MakePart(2);
    // The address is kept beforehand because second is null after the call; it proves that the
    // object itself moved in and was not copied.
    Part* secondRaw = second.get();
    gadget.SetCore(second);
    EXPECT_FALSE(second);
    EXPECT_EQ(gadget.Core().get(), secondRaw);
    // A setter that released the old part before taking the new one would lose it here, since both
    // are the same pointer.
    gadget.SetCore(gadget.Core());
    EXPECT_EQ(gadget.Core().get(), secondRaw) << "assigning a pointer to itself changes nothing";
}

TEST_F(PersistentClassTest, ListSetterWarnsChangesNothingAndStillAnnounces) {
    Gadget gadget;
    gadget.PartsFW().push_back(MakePart(5));
    std::vector<zarn::OwnerPtr<Part>> replacement;
    replacement.push_back(MakePart(6));
    replacement.push_back(MakePart(7));
    zarn::NdbDataChangeRecorder::Get()->Start();
    // A list of owners cannot be assigned by plain copying, so the setter leaves both lists as
    // they are and warns; the checks below cover the old list, the argument and the warning.
    gadget.SetParts(replacement);
    ASSERT_EQ(gadget.Parts().size(), 1u);
    EXPECT_EQ(gadget.Parts()[0]->GetMass(), 5.0);
    EXPECT_EQ(replacement.size(), 2u);
    EXPECT_TRUE(replacement[0]);
    EXPECT_EQ(zarn::DebugMessageMgr::GetDebugMessageMgr()->CountMessages(L"包含zarn::OwnerPtr的vector不支持直接赋值",
                                                                         "zarn::AssignValue_DONT_USE"),
              1u);
    // All three announcements come although nothing changed, so a listener cannot take PostChange
    // as proof of a new value.
    EXPECT_EQ(zarn::NdbDataChangeRecorder::Get()->GetKindsOf(&gadget),
              (std::vector<K>{K::Validate, K::PreChange, K::PostChange}));
    // Equal addresses: the NdbVector view shows the field's own list, not a copy of it.
    EXPECT_EQ(&gadget.PartsAsNdbVector().Items(), &gadget.Parts());
}

TEST_F(PersistentClassTest, WrongFullNameAssertsAndStillRegisters) {
    // Assertions are switched by a global flag, so the test sets the state it relies on.
    zarn::SetAssertEnabled(true);
    Misnamed::AddNdbSchema();
    ASSERT_NE(Misnamed::GetStaticClassSchema(), nullptr);
    EXPECT_EQ(Misnamed::GetStaticClassSchema()->GetName(), L"Misnamed");
    auto records = zarn::AssertHelper::GetInstance()->GetRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].message, L"!\"Please declare \"\"Misnamed\"\" with full namespace\"");

    // The record left by Misnamed has to go first, or the check for an empty list below would
    // fail.
    zarn::AssertHelper::GetInstance()->Clear();
    Gadget::AddNdbSchema();  // correctly declared: silent (the second registration keeps the first schema)
    EXPECT_TRUE(zarn::AssertHelper::GetInstance()->GetRecords().empty());
}

TEST_F(PersistentClassTest, RawPointerPropertyAssertsAndTheNextIsStillRegistered) {
    zarn::SetAssertEnabled(true);
    RawHolder holder;
    // This needs RawHolder to be unregistered so far. The last test in this file registers it too,
    // so this test has to run earlier in the same process.
    EXPECT_EQ(holder.GetClassSchema(), nullptr) << "no schema before registration";
    // The class id can be asked for before registration, and the schema must later carry the same
    // one.
    const zarn::ClassId idBefore = RawHolder::GetClassId();
    RawHolder::AddNdbSchema();
    EXPECT_EQ(holder.GetClassSchema(), RawHolder::GetStaticClassSchema());
    EXPECT_EQ(RawHolder::GetStaticClassSchema()->GetClassId(), idBefore);
    auto records = zarn::AssertHelper::GetInstance()->GetRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].message,
              L"!\"Raw pointer as property who supports archive must be only zarn::IDocument* or IElement*\"");
    const auto& properties = RawHolder::GetStaticClassSchema()->GetProperties();
    // The raw pointer property is left out of the schema, while the one declared after it still
    // gets in.
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0].name, L"After");
}

TEST_F(PersistentClassTest, AssertionsGoToTheLogWhenDisabled) {
    zarn::SetAssertEnabled(false);
    ::testing::internal::CaptureStderr();
    Misnamed::AddNdbSchema();
    RawHolder::AddNdbSchema();
    const std::string log = ::testing::internal::GetCapturedStderr();
    // The flag is global, so it is switched back on before the checks, where a failed ASSERT could
    // leave the test early.
    zarn::SetAssertEnabled(true);
    auto records = zarn::AssertHelper::GetInstance()->GetRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[0].logged);
    EXPECT_TRUE(records[1].logged);
    // The log names the registering function of the class in question.
    EXPECT_NE(log.find(" Misnamed::AddNdbSchema: "), std::string::npos) << log;
    // The blank in front pins the whole name: Misnamed appears above without a namespace,
    // RawHolder here with its own.
    EXPECT_NE(log.find(" gluetest::RawHolder::AddNdbRawProperty: "), std::string::npos) << log;
}

}  // namespace
}  // namespace gluetest
