// The ramp contour classes as persistent objects: their schemas, how they are
// made, what each accessor announces, copies, archives and the move into place.
#include <gtest/gtest.h>

#include <cstring>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <string>
#include <vector>

#include "platform/Database/NdbArchive.h"
#include "platform/Database/NdbClassSchema.h"
#include "platform/DevService/DebugMessageMgr.h"
#include "platform/DevService/GuidUtils.h"
#include "tests/src/Ramp/RampContourFixtures.h"
#include "tests/support/PropertySchemaExpectations.h"

namespace {

using K = zarn::NdbDataChangeKind;
using ramptest::FullContour;
using ramptest::Line;
using ramptest::Rectangle;
using zarn::OwnerPtr;

zarn::NdbDataChangeRecorder* Recorder() { return zarn::NdbDataChangeRecorder::Get(); }
zarn::DebugMessageMgr* Messages() { return zarn::DebugMessageMgr::GetDebugMessageMgr(); }

// Keeps the shared message list and recorder from leaking between tests: messages are cleared
// before each one, so counts start at zero, and recording stops afterwards even when an ASSERT has
// ended the test early. Events are not cleared here; tests that expect an empty record right after
// Start depend on Start beginning a fresh one.
class RampContourTest : public ::testing::Test {
protected:
    void SetUp() override { Messages()->ClearMessages(); }
    void TearDown() override { Recorder()->Stop(); }
};

// ---------------------------------------------------------------- schemas

struct SchemaExpectation {
    // Functions in place of values, so that a row can stand for a class and the class is asked
    // when a test runs, after the schemas have registered.
    const char* (*classType)();
    const zarn::NdbClassSchema* (*schema)();
    const wchar_t* classId;
    const wchar_t* name;
    std::vector<testing_support::PropertyRow> properties;
};

template <class X>
const zarn::NdbClassSchema* SchemaOf() {
    return X::GetStaticClassSchema();
}

// In the order the classes register at load.
const std::vector<SchemaExpectation>& ExpectedSchemas() {
    // The order of rows is itself checked: the load order test compares them with consecutive
    // registered names. A part comes before the class that owns it, so RampSegmentSection and
    // RampPositionLine precede RampSegmentDescription, and RampContour is last.
    static const std::vector<SchemaExpectation> expected = {
        {&tq::RampLandingProfile::ClassType, &SchemaOf<tq::RampLandingProfile>,
         L"202AFD5E-3E0F-49D6-9E03-E7DB2D4830B5", L"RampLandingProfile",
         {{L"Profile", 8, 0, 0, 16, L"zarn::OwnerPtr<zarn::IPolygon>"}, {L"RelativeHeight", 1, 2, 0, 8, L"double"}}},
        {&tq::RampPositionLine::ClassType, &SchemaOf<tq::RampPositionLine>, L"7A52977B-5646-47BD-BC67-656981EF618F",
         L"RampPositionLine",
         {{L"Curve", 8, 0, 0, 16, L"zarn::OwnerPtr<zarn::ICurve2d>"},
          {L"SlopeAngle", 1, 2, 0, 8, L"double"},
          {L"StartHeight", 1, 2, 0, 8, L"double"}}},
        {&tq::RampSegmentSection::ClassType, &SchemaOf<tq::RampSegmentSection>,
         L"30F86E23-4200-42B1-AD10-ACE4A761C294", L"RampSegmentSection",
         {{L"Section", 8, 0, 0, 16, L"zarn::OwnerPtr<zarn::IPolygon>"}, {L"Width", 1, 2, 0, 8, L"double"}}},
        {&tq::RampSegmentDescription::ClassType, &SchemaOf<tq::RampSegmentDescription>,
         L"C3A89D99-F788-4ABA-94E0-1ECC1433BE4C", L"RampSegmentDescription",
         {{L"Section", 8, 0, 0, 16, L"zarn::OwnerPtr<RampSegmentSection>"},
          {L"PositionLine", 8, 0, 0, 16, L"zarn::OwnerPtr<RampPositionLine>"}}},
        {&tq::RampContour::ClassType, &SchemaOf<tq::RampContour>, L"764B985C-C596-4253-B061-73652A63391B",
         L"RampContour",
         {{L"SegmentProfiles", 10, 0, 0, 32, L"zarn::NdbVector<zarn::OwnerPtr<RampSegmentDescription>>"},
          {L"LandingProfiles", 10, 0, 0, 32, L"zarn::NdbVector<zarn::OwnerPtr<RampLandingProfile>>"}}},
    };
    return expected;
}

TEST_F(RampContourTest, SchemasCarryTheirIdsParentModuleAndEveryPropertyInOrder) {
    for (const SchemaExpectation& e : ExpectedSchemas()) {
        SCOPED_TRACE(e.classType());
        const zarn::NdbClassSchema* schema = e.schema();
        ASSERT_NE(schema, nullptr);
        EXPECT_EQ(schema->GetClassId(), zarn::ClassId(std::wstring(e.classId)));
        EXPECT_EQ(schema->GetName(), e.name);
        const std::wstring name(e.name);
        // The class type carries the namespace and the schema name does not: L"RampContour" goes
        // with "tq::RampContour". Copying wide characters one by one into a narrow string holds
        // for these names because they are plain ASCII.
        EXPECT_EQ(std::string(e.classType()), "tq::" + std::string(name.begin(), name.end()));
        EXPECT_EQ(schema->GetParentName(), L"zarn::NdbObjectSchematic");
        EXPECT_EQ(schema->GetParentClassId(), zarn::NdbObjectSchematic::GetClassId());
        EXPECT_EQ(schema->GetModuleName(), L"Dorvane");
        EXPECT_EQ(zarn::GuidUtils::ToString(schema->GetModuleGuid()), L"051EE94D-DEBF-43AA-9FAF-7FB2C2B12504");
        testing_support::ExpectProperties(schema->GetProperties(), e.properties);
    }
}

// Parts register before the classes that own them, the drawing frame's
// schemas before all five, the ramp and stair forms' after them.
TEST_F(RampContourTest, SchemasRegisterInTheirPlaceInTheLoadOrder) {
    // Positions are counted among this module's schemas alone, so registrations of other modules
    // in between do not disturb the comparison.
    std::vector<std::wstring> library;
    for (const zarn::NdbClassSchema* schema : zarn::NdbClassSchemaLibraryOfCode::GetInstance()->GetSchemas())
        if (schema->GetModuleName() == L"Dorvane")
            library.push_back(schema->GetName());
    std::size_t first = library.size();
    for (std::size_t i = 0; i < library.size(); ++i)
        if (library[i] == L"RampLandingProfile") {
            first = i;
            break;
        }
    // Requires first + 5 <= library.size(), written as a strict comparison. If the name was not
    // found, first equals the size, the check fails and the indexing below is not reached. With 20
    // schemas the last accepted value of first is 15.
    ASSERT_LT(first + ExpectedSchemas().size(), library.size() + 1);
    for (std::size_t k = 0; k < ExpectedSchemas().size(); ++k)
        EXPECT_EQ(library[first + k], ExpectedSchemas()[k].name);
    for (std::size_t i = 0; i < library.size(); ++i) {
        const std::wstring& name = library[i];
        // With position 0, rfind can match at the start alone, so this tests for a prefix without
        // scanning the rest of the name.
        if (name.rfind(L"DrawingFrameFamily", 0) == 0) {
            EXPECT_LT(i, first) << std::string(name.begin(), name.end());
        }
        if (name.rfind(L"RampFamilyForm", 0) == 0 || name.rfind(L"StairFamilyForm", 0) == 0) {
            // The five classes take first to first + 4, so first + 5 is the earliest place for a
            // form.
            EXPECT_GE(i, first + ExpectedSchemas().size()) << std::string(name.begin(), name.end());
        }
    }
}

TEST_F(RampContourTest, QueryObjectKnowsItsOwnClassTypeAndLeavesTheRestToTheSchematic) {
    tq::RampContour contour;
    tq::RampPositionLine line;
    EXPECT_EQ(contour.QueryObject(nullptr), nullptr);
    EXPECT_EQ(contour.QueryObject(tq::RampContour::ClassType()), &contour);
    EXPECT_EQ(line.QueryObject(tq::RampPositionLine::ClassType()), &line);
    EXPECT_EQ(line.QueryObject(tq::RampContour::ClassType()), nullptr);
    // Holds the same characters at another address, so a lookup that compared text would find the
    // object and fail the check.
    const std::string sameText = "tq::RampContour";
    EXPECT_EQ(contour.QueryObject(sameText.c_str()), nullptr) << "class types compare by pointer";
    // The language allows a base part to sit at another address than the whole object, so the
    // expected pointer is converted to the schematic first.
    EXPECT_EQ(contour.QueryObject(zarn::NdbObjectSchematic::ClassType()),
              static_cast<zarn::NdbObjectSchematic*>(&contour));
}

// ---------------------------------------------------------------- making objects

TEST_F(RampContourTest, FactoryMadeObjectsStartEmptyAndZero) {
    OwnerPtr<tq::RampPositionLine> line = zarn::OwnerPtrCast<tq::RampPositionLine>(tq::RampPositionLine::CreateNdbObject());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetCurve(), nullptr);
    EXPECT_EQ(line->GetSlopeAngle(), 0.0);
    EXPECT_EQ(line->GetStartHeight(), 0.0);
    OwnerPtr<tq::RampContour> contour = zarn::OwnerPtrCast<tq::RampContour>(tq::RampContour::CreateNdbObject());
    ASSERT_TRUE(contour);
    EXPECT_TRUE(contour->GetSegmentProfiles().empty());
    EXPECT_TRUE(contour->GetLandingProfiles().empty());
    for (const SchemaExpectation& e : ExpectedSchemas()) {
        // Creation through the schema has to yield the row's own class: an object of another class
        // would not answer to this class type with its own address.
        OwnerPtr<zarn::NdbObject> made = e.schema()->CreateObject();
        ASSERT_TRUE(made) << e.classType();
        EXPECT_EQ(made->QueryObject(e.classType()), made.get()) << e.classType();
    }
}

// The constructors leave some doubles to the setters; on storage that held
// something else those doubles must still read 0, not leftovers.
TEST_F(RampContourTest, DoublesTheConstructorsLeaveStartAtZeroOnAnyStorage) {
    // Constructs an object on bytes set beforehand, so that a member the constructor leaves unset
    // shows up as a non-zero value. On fresh memory, which is often zero, the same mistake could
    // go unseen.
    auto onDirtyStorage = [](auto construct) {
        using X = decltype(construct(nullptr));
        // Static inside a generic lambda, so each callable passed in gets a buffer of its own. The
        // buffer outlives the call, which lets the returned pointer be used, and it is aligned as
        // strictly as any scalar type needs.
        alignas(std::max_align_t) static unsigned char storage[1024];
        static_assert(sizeof(std::remove_pointer_t<X>) <= sizeof(storage), "storage too small");
        std::memset(storage, 0xA5, sizeof(storage));
        return construct(storage);
    };
    auto* section = onDirtyStorage([](void* s) { return new (s) tq::RampSegmentSection(Rectangle(0, 0, 1, 1)); });
    EXPECT_EQ(section->GetWidth(), 0.0);
    // Placement new allocated nothing, so the destructor is called by hand to release the
    // geometry; delete would hand static storage to the heap.
    section->~RampSegmentSection();
    auto* landing = onDirtyStorage([](void* s) { return new (s) tq::RampLandingProfile(Rectangle(0, 0, 1, 1)); });
    EXPECT_EQ(landing->GetLandingRelativeHeight(), 0.0);
    landing->~RampLandingProfile();
    auto* line = onDirtyStorage([](void* s) { return new (s) tq::RampPositionLine(Line({0, 0}, {1, 0})); });
    EXPECT_EQ(line->GetSlopeAngle(), 0.0);
    EXPECT_EQ(line->GetStartHeight(), 0.0);
    line->~RampPositionLine();
    // No parentheses after the class name: with them the language may zero the object before
    // construction, which could hide a member left unset.
    auto* plainLine = onDirtyStorage([](void* s) { return new (s) tq::RampPositionLine; });
    EXPECT_EQ(plainLine->GetSlopeAngle(), 0.0);
    EXPECT_EQ(plainLine->GetCurve(), nullptr);
    plainLine->~RampPositionLine();
}

// Each constructor that takes a geometry stores it as its setter would.
TEST_F(RampContourTest, GeometryConstructorsTakeTheArgumentAndAnnounceOnThemselves) {
    Recorder()->Start();
    OwnerPtr<zarn::IPolygon> polygon = Rectangle(0, 0, 2, 1);
    const zarn::IPolygon* rawPolygon = polygon.get();
    tq::RampSegmentSection section(std::move(polygon));
    // The const getter is selected by as_const. The mutable one would announce Validate and
    // PreChange on the section and spoil the list compared next.
    EXPECT_EQ(std::as_const(section).GetSection(), rawPolygon);
    EXPECT_EQ(Recorder()->GetKindsOf(&section), (std::vector<K>{K::Validate, K::PreChange, K::PostChange}));

    OwnerPtr<zarn::IPolygon> outline = Rectangle(0, 0, 3, 3);
    tq::RampLandingProfile landing(std::move(outline));
    EXPECT_NE(std::as_const(landing).GetProfile(), nullptr);
    EXPECT_EQ(Recorder()->GetKindsOf(&landing), (std::vector<K>{K::Validate, K::PreChange, K::PostChange}));

    OwnerPtr<zarn::ICurve2d> curve = Line({0, 0}, {5, 0});
    const zarn::ICurve2d* rawCurve = curve.get();
    // Drops the events of the section and the landing, so that the count at the end covers the
    // line alone: three events, one per kind.
    Recorder()->Clear();
    tq::RampPositionLine line(std::move(curve));
    EXPECT_EQ(std::as_const(line).GetCurve(), rawCurve);
    EXPECT_EQ(line.GetSlopeAngle(), 0.0);
    EXPECT_EQ(Recorder()->GetKindsOf(&line), (std::vector<K>{K::Validate, K::PreChange, K::PostChange}));
    EXPECT_EQ(Recorder()->GetEvents().size(), 3u) << "nothing but the line itself announces";
}

// ---------------------------------------------------------------- accessors

// The generated accessors are protected; a derived class may name them.
struct GeneratedAccess : tq::RampContour {
    // Naming the member through the derived class satisfies the protected check, yet the pointer
    // has the type of a RampContour member. It can therefore be applied to a plain RampContour
    // that is not a GeneratedAccess.
    static void SetLandings(tq::RampContour& contour, const std::vector<OwnerPtr<tq::RampLandingProfile>>& list) {
        (contour.*(&GeneratedAccess::SetLandingProfiles__))(list);
    }
};
struct GeneratedCurveAccess : tq::RampPositionLine {
    static void SetCurve(tq::RampPositionLine& line, const OwnerPtr<zarn::ICurve2d>& curve) {
        (line.*(&GeneratedCurveAccess::SetCurve__))(curve);
    }
};

TEST_F(RampContourTest, ConstReadsAnnounceNothingMutableGettersAnnounceBefore) {
    OwnerPtr<tq::RampSegmentDescription> segment = ramptest::StraightSegment(0, 1000, 900, 0.05, 10);
    const tq::RampSegmentDescription& constSegment = *segment;
    Recorder()->Start();
    // Everything is reached through constSegment, so the const getters are chosen all the way down
    // and the record stays empty.
    const tq::RampSegmentSection* constSection = constSegment.GetSection();
    ASSERT_NE(constSection, nullptr);
    EXPECT_EQ(constSection->GetWidth(), 900.0);
    EXPECT_NE(constSection->GetSection(), nullptr);
    const tq::RampPositionLine* constLine = constSegment.GetPositionLine();
    ASSERT_NE(constLine, nullptr);
    EXPECT_EQ(constLine->GetSlopeAngle(), 0.05);
    EXPECT_EQ(constLine->GetStartHeight(), 10.0);
    EXPECT_NE(constLine->GetCurve(), nullptr);
    EXPECT_TRUE(Recorder()->GetEvents().empty());

    // Each mutable getter announces on the object it is called on, before handing out a pointer
    // that can be written through: two events on the segment, two on the section, four in all. No
    // PostChange follows, since the getter has returned before the caller writes.
    tq::RampSegmentSection* section = segment->GetSection();
    zarn::IPolygon* polygon = section->GetSection();
    EXPECT_EQ(polygon, constSection->GetSection());
    EXPECT_EQ(Recorder()->GetKindsOf(segment.get()), (std::vector<K>{K::Validate, K::PreChange}));
    EXPECT_EQ(Recorder()->GetKindsOf(section), (std::vector<K>{K::Validate, K::PreChange}));
    EXPECT_EQ(Recorder()->GetEvents().size(), 4u);
}

TEST_F(RampContourTest, SetterTakesTheGeometryOverAndDestroysThePrevious) {
    tq::RampPositionLine line(Line({0, 0}, {1, 0}));
    OwnerPtr<zarn::ICurve2d> replacement = Line({0, 0}, {2, 0});
    const zarn::ICurve2d* rawReplacement = replacement.get();
    Recorder()->Start();
    // The parameter is a const reference, yet the owner behind it gives up its curve; a caller
    // must not expect to use the argument afterwards.
    GeneratedCurveAccess::SetCurve(line, replacement);
    EXPECT_FALSE(replacement) << "the argument passed by reference is left empty";
    EXPECT_EQ(std::as_const(line).GetCurve(), rawReplacement);
    EXPECT_EQ(Recorder()->GetKindsOf(&line), (std::vector<K>{K::Validate, K::PreChange, K::PostChange}));

    line.SetSlopeAngle(0.25);
    line.SetStartHeight(-40);
    EXPECT_EQ(line.GetSlopeAngle(), 0.25);
    EXPECT_EQ(line.GetStartHeight(), -40.0);
    // Three setter calls with three events apiece: SetCurve__, SetSlopeAngle and SetStartHeight.
    EXPECT_EQ(Recorder()->GetKindsOf(&line).size(), 9u);
}

// Counts its destructions, to see which list entries a setter destroys.
class CountedSegment : public tq::RampSegmentDescription {
public:
    explicit CountedSegment(int* destroyed) : m_destroyed(destroyed) {}
    // Runs when a list entry is deleted through an owner of the base class, which needs the base
    // destructor to be virtual; override makes the compiler check that.
    ~CountedSegment() override { ++*m_destroyed; }

private:
    int* m_destroyed;
};

TEST_F(RampContourTest, ListSetterTakesTheEntriesOverAndAnnouncesBeforeOnly) {
    // Declared ahead of the contour: locals are destroyed in reverse order, and the contour's own
    // destruction still increments destroyedNew for the entry it holds.
    int destroyedOld = 0, destroyedNew = 0;
    tq::RampContour contour;
    contour.SetSegmentProfiles(ramptest::List<tq::RampSegmentDescription>(
        OwnerPtr<tq::RampSegmentDescription>(new CountedSegment(&destroyedOld)),
        OwnerPtr<tq::RampSegmentDescription>(new CountedSegment(&destroyedOld))));
    std::vector<OwnerPtr<tq::RampSegmentDescription>> replacement = ramptest::List<tq::RampSegmentDescription>(
        OwnerPtr<tq::RampSegmentDescription>(new CountedSegment(&destroyedNew)),
        OwnerPtr<tq::RampSegmentDescription>());
    const tq::RampSegmentDescription* first = replacement[0].get();

    Recorder()->Start();
    contour.SetSegmentProfiles(std::move(replacement));
    EXPECT_TRUE(replacement.empty());  // NOLINT(bugprone-use-after-move): the setter promises an empty argument
    EXPECT_EQ(destroyedOld, 2);
    EXPECT_EQ(destroyedNew, 0);
    ASSERT_EQ(contour.GetSegmentProfiles().size(), 2u);
    EXPECT_EQ(contour.GetSegmentProfiles()[0].get(), first);
    EXPECT_FALSE(contour.GetSegmentProfiles()[1]);
    // Unlike the setters of RampPositionLine, the list setter sends no PostChange, so a listener
    // waiting for that kind hears nothing of this change.
    EXPECT_EQ(Recorder()->GetKindsOf(&contour), (std::vector<K>{K::Validate, K::PreChange}));
}

TEST_F(RampContourTest, ListSetterGivenTheContoursOwnListKeepsIt) {
    tq::RampContour contour;
    contour.SetLandingProfiles(ramptest::List<tq::RampLandingProfile>(ramptest::Landing(Rectangle(0, 0, 1, 1), 5)));
    const tq::RampLandingProfile* landing = contour.GetLandingProfiles()[0].get();
    // The contour itself is not const, so casting away the const of the returned reference is
    // defined. Source and destination are now one vector, and a setter that cleared the
    // destination before taking the entries would destroy the landing.
    auto& ownList = const_cast<std::vector<OwnerPtr<tq::RampLandingProfile>>&>(contour.GetLandingProfiles());
    Recorder()->Start();
    contour.SetLandingProfiles(std::move(ownList));
    ASSERT_EQ(contour.GetLandingProfiles().size(), 1u);
    EXPECT_EQ(contour.GetLandingProfiles()[0].get(), landing);
    EXPECT_EQ(Recorder()->GetKindsOf(&contour), (std::vector<K>{K::Validate, K::PreChange}));
}

TEST_F(RampContourTest, GeneratedListSetterWarnsAndChangesNothing) {
    OwnerPtr<tq::RampContour> contour = FullContour();
    const tq::RampLandingProfile* landing = contour->GetLandingProfiles()[0].get();
    std::vector<OwnerPtr<tq::RampLandingProfile>> replacement =
        ramptest::List<tq::RampLandingProfile>(ramptest::Landing(Rectangle(0, 0, 1, 1), 5));
    Recorder()->Start();
    GeneratedAccess::SetLandings(*contour, replacement);
    ASSERT_EQ(contour->GetLandingProfiles().size(), 2u);
    EXPECT_EQ(contour->GetLandingProfiles()[0].get(), landing);
    ASSERT_EQ(replacement.size(), 1u);
    EXPECT_TRUE(replacement[0]);
    // The text says that a vector containing zarn::OwnerPtr does not support direct assignment. It
    // is matched literally, together with the function that reports it.
    EXPECT_EQ(Messages()->CountMessages(L"包含zarn::OwnerPtr的vector不支持直接赋值", "zarn::AssignValue_DONT_USE"), 1u);
    EXPECT_EQ(Recorder()->GetKindsOf(contour.get()), (std::vector<K>{K::Validate, K::PreChange, K::PostChange}));
}

// ---------------------------------------------------------------- geometry

TEST_F(RampContourTest, EndPointsComeFromTheCurveOrAreZeroWithAWarning) {
    tq::RampPositionLine line(Line({1, 2}, {4, 6}));
    EXPECT_EQ(line.GetStartPoint(), zarn::Vector2d(1, 2));
    EXPECT_EQ(line.GetEndPoint(), zarn::Vector2d(4, 6));
    EXPECT_TRUE(Messages()->GetMessages().empty());

    // Without a curve the two getters fall back to zero points, and each adds one message under
    // its own function name, which makes two in total.
    tq::RampPositionLine empty;
    EXPECT_EQ(empty.GetStartPoint(), zarn::Vector2d::Zero);
    EXPECT_EQ(Messages()->CountMessages(L"GetCurve()为空", "tq::RampPositionLine::GetStartPoint"), 1u);
    EXPECT_EQ(empty.GetEndPoint(), zarn::Vector2d::Zero);
    EXPECT_EQ(Messages()->CountMessages(L"GetCurve()为空", "tq::RampPositionLine::GetEndPoint"), 1u);
    ASSERT_EQ(Messages()->GetMessages().size(), 2u);
    EXPECT_EQ(Messages()->GetMessages()[0].file, "TqRampContour");
}

zarn::Matrix4d Translation(double x, double y) {
    zarn::Matrix4d matrix;
    matrix.MakeTranslate(zarn::Vector3d(x, y, 0));
    return matrix;
}

// Reads the start of the first curve in the polygon's first loop, so the polygon must have one.
// The expected values below rely on Rectangle beginning at its lower left corner: (0, -450) for a
// segment 900 wide.
zarn::Vector2d FirstCorner(const zarn::IPolygon* polygon) {
    return polygon->GetPolyCurveView(0)->GetCurve(0)->GetStartPoint();
}

TEST_F(RampContourTest, TransferFromLocalMovesThePlanGeometryAndKeepsTheNumbers) {
    OwnerPtr<tq::RampSegmentDescription> segment = ramptest::StraightSegment(0, 1000, 900, 0.05, 10);
    const tq::RampSegmentDescription& read = *segment;
    Recorder()->Start();
    // The shift by (100, 50) takes the line from (0, 0)-(1000, 0) to (100, 50)-(1100, 50) and the
    // corner (0, -450) to (100, -400). Width, slope and start height are unaffected by a move in
    // plan.
    segment->TransferFromLocal(Translation(100, 50));
    EXPECT_EQ(read.GetPositionLine()->GetStartPoint(), zarn::Vector2d(100, 50));
    EXPECT_EQ(read.GetPositionLine()->GetEndPoint(), zarn::Vector2d(1100, 50));
    EXPECT_EQ(FirstCorner(read.GetSection()->GetSection()), zarn::Vector2d(100, -400));
    EXPECT_EQ(read.GetSection()->GetWidth(), 900.0);
    EXPECT_EQ(read.GetPositionLine()->GetSlopeAngle(), 0.05);
    EXPECT_EQ(read.GetPositionLine()->GetStartHeight(), 10.0);
    const std::vector<K> before = {K::Validate, K::PreChange};
    // The segment fetches its two parts through mutable getters, two events each; the section and
    // the line then announce two apiece on fetching their own geometry, which adds up to eight.
    EXPECT_EQ(Recorder()->GetKindsOf(segment.get()), (std::vector<K>{K::Validate, K::PreChange, K::Validate, K::PreChange}));
    EXPECT_EQ(Recorder()->GetKindsOf(read.GetPositionLine()), before);
    EXPECT_EQ(Recorder()->GetKindsOf(read.GetSection()), before);
    EXPECT_EQ(Recorder()->GetEvents().size(), 8u) << "nothing is announced after";
}

TEST_F(RampContourTest, TransferFromLocalMovesWhicheverPartsThereAre) {
    OwnerPtr<tq::RampSegmentDescription> sectionOnly =
        ramptest::Segment(ramptest::Section(Rectangle(0, 0, 10, 10), 10), nullptr);
    sectionOnly->TransferFromLocal(Translation(-5, 7));
    EXPECT_EQ(FirstCorner(static_cast<const tq::RampSegmentDescription&>(*sectionOnly).GetSection()->GetSection()),
              zarn::Vector2d(-5, 7));

    tq::RampSegmentDescription bare;
    Recorder()->Start();
    // Both getters are called even though there is nothing to move, and they announce whether or
    // not the part exists: four events, all on the segment.
    bare.TransferFromLocal(Translation(1, 1));
    EXPECT_EQ(Recorder()->GetKindsOf(&bare), (std::vector<K>{K::Validate, K::PreChange, K::Validate, K::PreChange}));
    EXPECT_EQ(Recorder()->GetEvents().size(), 4u);
}

// ---------------------------------------------------------------- copies

std::vector<char> Bytes(const zarn::NdbObject* object) { return zarn::NdbArchive::Write(object); }

TEST_F(RampContourTest, CloneAndArchiveKeepTheWholeContourAndLeaveTheOriginal) {
    OwnerPtr<tq::RampContour> original = FullContour();
    // The archive bytes serve as an exact fingerprint, while HasSameValue would let differences
    // within tolerance pass.
    const std::vector<char> before = Bytes(original.get());
    const tq::RampContour& source = *original;

    Recorder()->Start();
    OwnerPtr<zarn::IParameterCustomData> cloned = source.Clone();
    std::wstring error;
    OwnerPtr<zarn::NdbObject> read = zarn::NdbArchive::Read(Bytes(original.get()), &error);
    EXPECT_TRUE(Recorder()->GetEvents().empty()) << "copying announces nothing";
    Recorder()->Stop();

    ASSERT_TRUE(cloned);
    ASSERT_TRUE(read) << std::string(error.begin(), error.end());
    // Both routes have to give an equal result, so the clone and the object read back go through
    // the same checks. The vector borrows the pointers; cloned and read keep owning them.
    for (const zarn::NdbObject* copy : std::vector<const zarn::NdbObject*>{cloned.get(), read.get()}) {
        const tq::RampContour* contour = zarn::QueryAs<tq::RampContour>(copy);
        ASSERT_NE(contour, nullptr);
        EXPECT_NE(contour, original.get());
        EXPECT_TRUE(contour->HasSameValue(original.get()));
        EXPECT_TRUE(original->HasSameValue(contour));
        EXPECT_EQ(Bytes(contour), before) << "every number and geometry, exactly";
        ASSERT_EQ(contour->GetSegmentProfiles().size(), 3u);
        EXPECT_FALSE(contour->GetSegmentProfiles()[1]) << "an empty entry stays empty";
        ASSERT_EQ(contour->GetLandingProfiles().size(), 2u);
        EXPECT_FALSE(contour->GetLandingProfiles()[1]);
        const tq::RampSegmentDescription* curved = contour->GetSegmentProfiles()[2].get();
        EXPECT_TRUE(curved->GetPositionLine()->GetCurve()->IsA<zarn::IArc2d>());
        // Different addresses show a deep copy: changing the copy's line or section cannot reach
        // the original's.
        EXPECT_NE(curved->GetPositionLine(), source.GetSegmentProfiles()[2]->GetPositionLine());
        EXPECT_NE(curved->GetSection()->GetSection(), source.GetSegmentProfiles()[2]->GetSection()->GetSection());
    }
    EXPECT_EQ(Bytes(original.get()), before);

    // Changing the copy leaves the original as it was.
    tq::RampContour* copy = zarn::QueryAs<tq::RampContour>(cloned.get());
    std::vector<OwnerPtr<tq::RampSegmentDescription>> fewer =
        ramptest::List<tq::RampSegmentDescription>(ramptest::StraightSegment(0, 10, 10, 0, 0));
    copy->SetSegmentProfiles(std::move(fewer));
    EXPECT_FALSE(copy->HasSameValue(original.get()));
    EXPECT_EQ(Bytes(original.get()), before);
}

TEST_F(RampContourTest, PartsCloneDeeplyAsTheirOwnClass) {
    OwnerPtr<tq::RampContour> contour = FullContour();
    const tq::RampSegmentDescription& segment = *contour->GetSegmentProfiles()[0];
    const tq::RampLandingProfile& landing = *contour->GetLandingProfiles()[0];
    Recorder()->Start();
    // Clone on a part gives an owner of that part's class, so no query is needed before its
    // setters are called, unlike the clone of the contour above.
    OwnerPtr<tq::RampSegmentDescription> segmentCopy = segment.Clone();
    OwnerPtr<tq::RampLandingProfile> landingCopy = landing.Clone();
    EXPECT_TRUE(Recorder()->GetEvents().empty());
    ASSERT_TRUE(segmentCopy);
    ASSERT_TRUE(landingCopy);
    EXPECT_TRUE(segmentCopy->HasSameValue(&segment));
    EXPECT_TRUE(landingCopy->HasSameValue(&landing));
    EXPECT_EQ(Bytes(segmentCopy.get()), Bytes(&segment));
    EXPECT_EQ(Bytes(landingCopy.get()), Bytes(&landing));
    // Writes through the copies alone. If a part were shared, the first segment's width of 1200 or
    // the first landing's height of 250, set by FullContour, would change with them.
    segmentCopy->GetSection()->SetWidth(1);
    landingCopy->SetLandingRelativeHeight(-1);
    EXPECT_EQ(segment.GetSection()->GetWidth(), 1200.0);
    EXPECT_EQ(landing.GetLandingRelativeHeight(), 250.0);
}

TEST_F(RampContourTest, IdentityAndVersionAreFixed) {
    OwnerPtr<tq::RampContour> full = FullContour();
    tq::RampContour empty;
    // A filled and an empty contour are both asked, to show that id and version belong to the
    // class and do not depend on contents.
    for (const tq::RampContour* contour : std::vector<const tq::RampContour*>{full.get(), &empty}) {
        EXPECT_EQ(contour->GetCustomDataId(), L"RampContourId");
        EXPECT_EQ(contour->GetVersion(), 1);
    }
}

}  // namespace
