/*
 * Loads family files into a document, writes them back out and places instances of their types.
 * Each test works in its own temporary directory with a new document, so a family loaded by one
 * test is not already present in the next. Loading failures are checked through a null result, a
 * filled reason and mostly a document left without elements. The instance tests build on the same
 * fixture: they write a sample file, load it, place one of its types and follow its box through
 * rotation and translation.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/DevService/StringUtil.h"
#include "platform/Foundation/Constants.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "platform/Model/Family.h"
#include "platform/Model/IDocument.h"

namespace zarn {
namespace {

class FamilyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random seed and the test's name go into the directory name, so two tests of one run
        // do not share files. The name is available because GoogleTest sets the current test
        // before SetUp.
        m_dir = std::filesystem::temp_directory_path() /
                ("zarn-family-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::wstring Write(const std::string& name, const std::string& content) {
        std::filesystem::path path = m_dir / name;
        // The unnamed stream is destroyed at the end of this statement, so the content is flushed
        // and the file closed before the path is returned. Binary mode keeps the bytes as given.
        std::ofstream(path, std::ios::binary) << content;
        return path.wstring();
    }

    std::filesystem::path m_dir;
    OwnerPtr<IDocument> m_document = IDocument::Create(false);
};

// Two types in a fixed order, which the tests rely on. A3 has no thickness in z and A4 is 5 thick,
// so a flat box must count as valid.
const char* kTitleBlock = R"({"format": "zarn-family", "version": 1, "types": [
    {"name": "A3", "box": {"min": [-180, 0, 0], "max": [0, 60, 0]}},
    {"name": "A4", "box": {"min": [-100, 0, 0], "max": [0, 20, 5]}}]})";

TEST_F(FamilyTest, LoadsAFamilyUnderItsFileName) {
    // Starting from a non-empty text shows that a successful load clears the reason, and not
    // merely that it leaves it alone.
    std::wstring error = L"unset";
    IFamily* family = FamilyUtils::LoadFamily(m_document.get(), Write("TitleBlock.zfam", kTitleBlock), error, nullptr);
    ASSERT_NE(family, nullptr) << std::string(error.begin(), error.end());
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(family->GetName(), L"TitleBlock");
    EXPECT_EQ(IFamily::GetFamilyByName(m_document.get(), L"TitleBlock"), family);
    auto types = family->GetInstanceTypes();
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0]->GetBasicInformation()->GetName(), L"A3");
    EXPECT_EQ(types[1]->GetBasicInformation()->GetName(), L"A4");
    // A family already in the document is answered without reading the file.
    EXPECT_EQ(FamilyUtils::LoadFamily(m_document.get(), (m_dir / "missing" / "TitleBlock.zfam").wstring(), error,
                                      nullptr),
              family);
}

// The cases share one document but use different file names, because a family already loaded under
// a name would be answered without opening the file.
TEST_F(FamilyTest, MissingOrMalformedFilesGiveNullAndAReason) {
    struct Case {
        const char* name;
        const char* content;  // null: no file is written
    };
    // The cases go from no file at all, through broken JSON, to valid JSON with wrong content. In
    // the last three a point has two coordinates, min x is 2 against max x 1, and a number is
    // written as the text "0", which must not be converted.
    const Case cases[] = {
        {"Missing.zfam", nullptr},
        {"Empty.zfam", ""},
        {"NotJson.zfam", "{\"format\": \"zarn-family\", "},
        {"Array.zfam", "[1, 2]"},
        {"NoFormat.zfam", R"({"version": 1, "types": []})"},
        {"WrongVersion.zfam", R"({"format": "zarn-family", "version": 2, "types": []})"},
        {"NoTypes.zfam", R"({"format": "zarn-family", "version": 1})"},
        {"NamelessType.zfam", R"({"format": "zarn-family", "version": 1, "types": [{"box": {}}]})"},
        {"ShortPoint.zfam",
         R"({"format": "zarn-family", "version": 1, "types": [{"name": "T", "box": {"min": [0, 0], "max": [1, 1, 1]}}]})"},
        {"InvertedBox.zfam",
         R"({"format": "zarn-family", "version": 1, "types": [{"name": "T", "box": {"min": [2, 0, 0], "max": [1, 1, 1]}}]})"},
        {"TextNumber.zfam",
         R"({"format": "zarn-family", "version": 1, "types": [{"name": "T", "box": {"min": ["0", 0, 0], "max": [1, 1, 1]}}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::wstring path = c.content ? Write(c.name, c.content) : (m_dir / c.name).wstring();
        std::wstring error;
        EXPECT_EQ(FamilyUtils::LoadFamily(m_document.get(), path, error, nullptr), nullptr);
        EXPECT_FALSE(error.empty());
    }
    std::wstring error;
    EXPECT_EQ(FamilyUtils::LoadFamily(m_document.get(), m_dir.wstring(), error, nullptr), nullptr) << "a directory";
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(FamilyUtils::LoadFamily(m_document.get(), L"", error, nullptr), nullptr);
    // The file itself is good here, so only the null document can be the cause of the refusal.
    EXPECT_EQ(FamilyUtils::LoadFamily(nullptr, Write("Fine.zfam", kTitleBlock), error, nullptr), nullptr);
    EXPECT_TRUE(m_document->GetElements().empty()) << "a refused file changes nothing";
}

// Whether the error says `part`; shown as UTF-8 when it does not.
testing::AssertionResult Says(const std::wstring& error, const std::wstring& part) {
    if (error.find(part) != std::wstring::npos)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << StringUtil::ToUtf8(error);
}

// Both points are pasted into the JSON as text, so a case decides exactly how its numbers are
// spelled, such as 1.000001e9.
std::string BoxFamily(const std::string& lo, const std::string& hi) {
    return R"({"format": "zarn-family", "version": 1, "types": [{"name": "Far", "box": {"min": [)" + lo +
           R"(], "max": [)" + hi + "]}}]}";
}

// Each refused file is named in the reason, and none is read into the
// document; a device or a FIFO is refused without waiting on it.
TEST_F(FamilyTest, OnlyRegularFilesWithinTheBoundsAreRead) {
    const std::filesystem::path fifo = m_dir / "Pipe.zfam";
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    // A loader that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path large = m_dir / "Large.zfam";
    std::ofstream(large).close();
    // 4 * 1024 * 1024 + 1 = 4194305 bytes, one more than the limit, so the comparison is tested
    // right at its edge.
    std::filesystem::resize_file(large, 4u * 1024u * 1024u + 1u);  // sparse: nothing is written
    const std::string max = "1.7976931348623157e308";
    const struct {
        const char* why;
        std::wstring path;
        std::wstring says;
    } cases[] = {
        {"device", L"/dev/zero", L"/dev/zero is not a regular file"},
        {"FIFO", fifo.wstring(), L"Pipe.zfam is not a regular file"},
        {"too large", large.wstring(), L"Large.zfam is larger than the 4 MiB limit"},
        {"±1e308", Write("Wide.zfam", BoxFamily("-1e308, -1e308, 0", "1e308, 1e308, 0")),
         L"the family type \"Far\" of " + (m_dir / "Wide.zfam").wstring() + L" has a box beyond \u00B11e9 mm"},
        {"±DBL_MAX", Write("Max.zfam", BoxFamily("-" + max + ", 0, 0", max + ", 1, 0")), L"\"Far\" of"},
        {"just past 1e9", Write("Past.zfam", BoxFamily("0, 0, 0", "1, 1.000001e9, 0")), L"\"Far\" of"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::wstring error;
        EXPECT_EQ(FamilyUtils::LoadFamily(m_document.get(), c.path, error, nullptr), nullptr);
        EXPECT_TRUE(Says(error, c.says));
    }
    EXPECT_TRUE(m_document->GetElements().empty());

    std::wstring error;
    // Exactly 1e9 in each direction is accepted, so the bound is inclusive. Together with the case
    // just past it, this fixes where the limit lies.
    EXPECT_NE(FamilyUtils::LoadFamily(m_document.get(), Write("Edge.zfam", BoxFamily("-1e9, -1e9, -1e9", "1e9, 1e9, 1e9")),
                                      error, nullptr),
              nullptr)
        << StringUtil::ToUtf8(error);
    // 2e9 in y is past the bound, so the writer must refuse a file that the loader would later
    // reject.
    EXPECT_FALSE(FamilyUtils::WriteFamilyFile((m_dir / "Beyond.zfam").wstring(),
                                              {{L"T", Box3d(Vector3d(0, 0, 0), Vector3d(1, 2e9, 1))}}, error))
        << "the writer keeps to what the reader takes";
}

// File names are UTF-8 on disk whatever the process locale (the tests run
// under "C").
TEST_F(FamilyTest, PathsBeyondAsciiAreOpenedAndNamedAsTheyAre) {
    const std::filesystem::path folder = m_dir / u8"楼梯" / u8"é";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / u8"标题栏.zfam";
    std::ofstream(file, std::ios::binary) << kTitleBlock;
    // The loader gets a wide path and has to turn it back into the same UTF-8 bytes to find the
    // file. A conversion through the "C" locale could not express these characters.
    const std::wstring path = StringUtil::FromUtf8(file.string());
    std::wstring error;
    IFamily* family = FamilyUtils::LoadFamily(m_document.get(), path, error, nullptr);
    ASSERT_NE(family, nullptr) << StringUtil::ToUtf8(error);
    EXPECT_EQ(family->GetName(), L"标题栏");

    // The folder exists and only the file is missing, so the reason has to show the whole
    // non-ASCII path unharmed.
    EXPECT_EQ(FamilyUtils::LoadFamily(m_document.get(), StringUtil::FromUtf8((folder / u8"缺.zfam").string()), error,
                                      nullptr),
              nullptr);
    EXPECT_TRUE(Says(error, L"楼梯/é/缺.zfam"));
}

TEST_F(FamilyTest, OpensExactlyThePathGiven) {
    Write("Block.zfam", kTitleBlock);
    std::wstring error;
    // Block.zfam is there but Block is not, so this load could only succeed if the extension were
    // filled in.
    EXPECT_EQ(FamilyUtils::LoadFamily(m_document.get(), (m_dir / "Block").wstring(), error, nullptr), nullptr)
        << "no extension is added";
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

TEST_F(FamilyTest, WrittenFilesReadBackWithTheirTypesAndAreReproducible) {
    // Values such as -0.1 and 1.0 / 3.0 have no exact binary form, and printing them with too few
    // digits would give back a neighbouring double. The second name is outside ASCII, so names are
    // tested for the round trip as well.
    const std::vector<FamilyTypeDescription> types = {
        {L"Block", Box3d(Vector3d(-180, 0, 0), Vector3d(0, 60, 0))},
        {L"\u6807\u9898", Box3d(Vector3d(-0.1, -2.5, 1), Vector3d(1e-3, 1.0 / 3.0, 1))},
    };
    std::wstring error = L"unset";
    const std::wstring path = (m_dir / "Written.zfam").wstring();
    ASSERT_TRUE(FamilyUtils::WriteFamilyFile(path, types, error));
    EXPECT_TRUE(error.empty());
    const std::string first = ReadAll(path);
    // The second write goes over the first file, so leftover content would show up in the
    // comparison as well as any difference in the output.
    ASSERT_TRUE(FamilyUtils::WriteFamilyFile(path, types, error));
    EXPECT_EQ(ReadAll(path), first) << "the same types give the same bytes";

    IFamily* family = FamilyUtils::LoadFamily(m_document.get(), path, error, nullptr);
    ASSERT_NE(family, nullptr) << std::string(error.begin(), error.end());
    auto loaded = family->GetInstanceTypes();
    ASSERT_EQ(loaded.size(), types.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        SCOPED_TRACE(i);
        // The list gives the types through a general interface, and the box is only reachable on
        // FamilyType.
        const FamilyType* type = QueryAs<FamilyType>(loaded[i]);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->GetBasicInformation()->GetName(), types[i].name);
        EXPECT_EQ(type->GetBox().GetMinPoint(), types[i].box.GetMinPoint()) << "coordinates round-trip exactly";
        EXPECT_EQ(type->GetBox().GetMaxPoint(), types[i].box.GetMaxPoint());
    }
}

TEST_F(FamilyTest, WriterRefusesTypesThatWouldNotReadBack) {
    const double nan = std::nan("");
    const struct {
        const char* why;
        FamilyTypeDescription type;
    } cases[] = {
        {"no name", {L"", Box3d(Vector3d::Zero, Vector3d(1, 1, 1))}},
        {"empty box", {L"T", Box3d()}},
        {"non-finite box", {L"T", Box3d(Vector3d(0, 0, 0), Vector3d(1, HUGE_VAL, 1))}},
        {"NaN box", {L"T", Box3d(Vector3d(nan, 0, 0), Vector3d(1, 1, 1))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // All cases use the same path, so a file left by one of them would make the following
        // checks fail too.
        const std::filesystem::path path = m_dir / "Refused.zfam";
        std::wstring error;
        EXPECT_FALSE(FamilyUtils::WriteFamilyFile(path.wstring(), {c.type}, error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(std::filesystem::exists(path)) << "nothing is written";
    }
    std::wstring error;
    EXPECT_FALSE(FamilyUtils::WriteFamilyFile((m_dir / "no-such-dir" / "F.zfam").wstring(), {}, error));
    EXPECT_NE(error.find(L"no-such-dir"), std::wstring::npos) << "the reason names the path";
}

class InstanceTest : public FamilyTest {
protected:
    // Writes and loads the sample family, then places the named type. A second call in the same
    // test gets the family already in the document. Null comes back both when loading fails and
    // when the type is unknown, so a test expecting null should know that the family itself loads.
    IInstance* Place(const std::wstring& typeName) {
        std::wstring error;
        IFamily* family = FamilyUtils::LoadFamily(m_document.get(), Write("Block.zfam", kTitleBlock), error, nullptr);
        if (!family)
            return nullptr;
        OwnerPtr<IOnePointInstanceInput> input =
            IOnePointInstanceInput::Create(m_document.get(), ElementId::InvalidID, family->GetElementId(), typeName);
        return IInstance::CreateByOnePoint(input, true);
    }
    // Goes straight through the shape pointer, so it may only be called for an instance that has a
    // shape.
    static Box3d BoxOf(IInstance* instance) { return instance->GetElementModelShape()->GetShape()->GetBoundingBox(); }
};

// The tolerance absorbs the rounding of the quarter turn, since the cosine of a double close to pi
// / 2 is not exactly zero.
void ExpectPoint(const Vector3d& actual, double x, double y, double z) {
    EXPECT_NEAR(actual.X(), x, 1e-9);
    EXPECT_NEAR(actual.Y(), y, 1e-9);
    EXPECT_NEAR(actual.Z(), z, 1e-9);
}

TEST_F(InstanceTest, PlacedInstanceCarriesItsTypeBox) {
    IInstance* instance = Place(L"A3");
    ASSERT_NE(instance, nullptr);
    ASSERT_NE(instance->GetElementModelShape()->GetShape(), nullptr);
    // No position is passed when placing, so the instance's box has the same coordinates as its
    // type.
    ExpectPoint(BoxOf(instance).GetMinPoint(), -180, 0, 0);
    ExpectPoint(BoxOf(instance).GetMaxPoint(), 0, 60, 0);
    // The same family has just given an A3 instance, so only the unknown type name can be the
    // reason for null.
    EXPECT_EQ(Place(L"NoSuchType"), nullptr);
    EXPECT_EQ(IInstance::CreateByOnePoint(nullptr, true), nullptr);
}

TEST_F(InstanceTest, TransformationComponentMovesAndTurnsTheInstance) {
    IInstance* instance = Place(L"A4");
    ASSERT_NE(instance, nullptr);
    IElementTransformationComponent* transformation = instance->GetElementTransformationComponent();
    ASSERT_NE(transformation, nullptr);
    // A right-hand quarter turn about +z through (0, 0, 0) takes the box
    // x -100..0, y 0..20 to x -20..0, y -100..0.
    EXPECT_TRUE(transformation->Rotate(Vector3d::Zero, Vector3d::UnitZ, MATH_PI_2));
    ExpectPoint(BoxOf(instance).GetMinPoint(), -20, -100, 0);
    ExpectPoint(BoxOf(instance).GetMaxPoint(), 0, 0, 5);
    Matrix4d move;
    // Each step works on the result of the one before. The turned box x -20..0, y -100..0 becomes
    // x 5..25, y -110..-10, and the last step lifts the top from z = 5 to 6.
    move.MakeTranslate(Vector3d(25, -10, 0));
    EXPECT_TRUE(transformation->Transform(move));
    ExpectPoint(BoxOf(instance).GetMinPoint(), 5, -110, 0);
    EXPECT_TRUE(transformation->Translate(Vector3d(0, 0, 1)));
    ExpectPoint(BoxOf(instance).GetMaxPoint(), 25, -10, 6);
}

}  // namespace
}  // namespace zarn
