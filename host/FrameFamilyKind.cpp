/*
 * Builds a drawing frame through four functions looked up in the add-in and records the result.
 * ReadFrameKind reads the scenario and binds the functions, CreateForm makes the frame and places
 * the instances, and WriteOwnOutput asks the add-in for corners and line styles, then draws the
 * shape as SVG. The placed instances are kept in the object between the last two, so both must run
 * on the same object, in that order, while the document's elements are still alive.
 */
#include "host/FrameFamilyKind.h"

#include <fstream>
#include <utility>

#include "host/FrameScenario.h"
#include "host/FrameSvg.h"
#include "platform/DevService/FilePath.h"
#include "platform/DevService/GuidUtils.h"
#include "platform/DevService/StringUtil.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "platform/GraphicsNode/IGraphicsLine.h"
#include "platform/Model/Family.h"
#include "platform/Model/GraphicsStyle.h"
#include "platform/Model/IDocument.h"
#include "src/DrawingLayout/TqDrawingFrameHostApi.h"

namespace host {

namespace {

namespace api = tq::drawing_frame_host;
using Json = nlohmann::ordered_json;

const wchar_t* const kCategoryGuid = L"5B0E1F3A-6C2D-4E8B-9A47-3D1C0F2E8B61";
const wchar_t* const kCategoryName = L"TitleBlocks";

// The add-in's drawing frame entry points.
struct FrameEntryPoints {
    api::CreateFrameFn createFrame = nullptr;
    api::CreateFamilyInstanceFn createFamilyInstance = nullptr;
    api::AdjustPositionFn adjustPosition = nullptr;
    api::DescribeFn describe = nullptr;

    // CreateForm asks for all four before it makes anything, so an add-in that lacks one is
    // refused up front instead of leaving a frame that cannot be adjusted or described.
    bool Complete() const { return createFrame && createFamilyInstance && adjustPosition && describe; }
};

// The pointer is borrowed and must stay valid until WriteOwnOutput reads the instance's box.
struct PlacedInstance {
    std::string name;
    const zarn::IInstance* instance = nullptr;
};

// Drops z: {10, 20, 5} becomes [10.0, 20.0]. Taking the array by reference lets the compiler hold
// callers to three coordinates.
Json PlanPoint(const double (&point)[3]) { return Json::array({point[0], point[1]}); }

// Null when the id leads to no graphics style. Style then writes a null width, and the SVG lines
// fall back to 0.25.
const zarn::IGraphicsStyleData* StyleData(zarn::IDocument& document, std::int64_t id) {
    const auto* style = zarn::QueryAs<zarn::GraphicsStyle>(document.GetElementById(zarn::ElementId(id)));
    return style ? &style->GetStyleData() : nullptr;
}

Json Style(zarn::IDocument& document, std::int64_t id) {
    const zarn::IGraphicsStyleData* data = StyleData(document, id);
    return {{"id", id}, {"width", data ? Json(data->GetWidth1()) : Json(nullptr)}};
}

// An element without a model shape or graphics yields a default box instead of failing, so its
// instance still gets an entry in the summary.
zarn::Box3d BoxOf(const zarn::IElement& element) {
    const zarn::IElementModelShape* modelShape = element.GetElementModelShape();
    const zarn::IGraphicsElementShape* shape = modelShape ? modelShape->GetShape() : nullptr;
    return shape ? shape->GetBoundingBox() : zarn::Box3d();
}

class FrameKind final : public FamilyKind {
public:
    FrameKind(FrameScenario scenario, FrameEntryPoints entryPoints)
        : m_scenario(std::move(scenario)), m_api(entryPoints) {}

    std::string Name() const override { return m_scenario.name; }
    const wchar_t* CategoryGuid() const override { return kCategoryGuid; }
    const wchar_t* CategoryName() const override { return kCategoryName; }
    // Empty because the frame's codes go straight to createFrame as arguments, not through family
    // parameters.
    std::vector<FamilyParameterValue> Parameters() override { return {}; }

    zarn::IElement* CreateForm(zarn::IDocument& document, std::string& problem) override {
        if (!m_api.Complete()) {
            problem = "the add-in exports no drawing frame entry points (TqDrawingFrameHost_*)";
            return nullptr;
        }
        _GUID guid{};
        zarn::GuidUtils::FromString(kCategoryGuid, guid);
        const zarn::UniIdentity category(guid, kCategoryName);
        zarn::IElement* frame = m_api.createFrame(&document, &category, m_scenario.frameType, m_scenario.wideCode,
                                                  m_scenario.lengthen);
        if (!frame) {
            problem = "the add-in made no drawing frame";
            return nullptr;
        }
        // Without instances the extra regeneration and the move are skipped along with the
        // placing.
        if (!m_scenario.instances.empty() && !PlaceInstances(document, *frame, problem))
            return nullptr;
        return frame;
    }

    bool WriteOwnOutput(zarn::IDocument& document, zarn::IElement& form, const KindOutput& output,
                        BuildRecord& record, std::ostream& err) override {
        TqDrawingFrameState state{};
        // Comes first because the style ids in state decide the role of each SVG line further
        // down.
        if (!m_api.describe(&form, &state)) {
            err << "dorvane-host: the drawing frame does not describe itself\n";
            return false;
        }
        // MakeSummary copies record.extra into the summary, so these fields appear there only if
        // this method has run before it.
        record.extra["frame"] = {{"leftTop", PlanPoint(state.leftTop)},
                                 {"rightTop", PlanPoint(state.rightTop)},
                                 {"rightBottom", PlanPoint(state.rightBottom)},
                                 {"wideLineStyle", Style(document, state.wideLineStyleId)},
                                 {"frameLineStyle", Style(document, state.frameLineStyleId)}};
        Json instances = Json::array();
        std::vector<SvgOutline> outlines;
        // The boxes are read here and not at placement, because adjustPosition moves the instances
        // after they are placed.
        for (const PlacedInstance& placed : m_placed) {
            const zarn::Box3d box = BoxOf(*placed.instance);
            instances.push_back({{"name", placed.name}, {"box", DescribeBox(box)}});
            outlines.push_back({placed.name, box});
        }
        record.extra["instances"] = std::move(instances);

        // The suffix is appended as text because the name may hold dots: "A1.v2" gives
        // "A1.v2.svg", where replacing the extension would give "A1.svg".
        const std::filesystem::path svgPath = output.folder / (output.name + ".svg");
        if (!record.shape) {
            // Nothing drawn (the frame refused its sheet code): no picture,
            // and none left from an earlier run.
            std::error_code ignored;
            // The error_code overload does not throw, and a file that was not there counts as no
            // error.
            std::filesystem::remove(svgPath, ignored);
            return true;
        }
        std::vector<SvgLine> svgLines;
        ForEachDrawnNode(record.shape, [&](const zarn::IGraphicsNode& node) {
            const auto* line = dynamic_cast<const zarn::IGraphicsLine*>(&node);
            if (!line)
                return;
            const std::int64_t style = line->GetStyleId().AsInt64();
            const zarn::IGraphicsStyleData* data = StyleData(document, style);
            // The wide line style is compared first, so if both ids were equal the line would get
            // the sheet edge role.
            const char* role = style == state.wideLineStyleId    ? kSheetEdgeRole
                               : style == state.frameLineStyleId ? "inner-frame"
                                                                 : "line";
            svgLines.push_back({line->GetStartPoint(), line->GetEndPoint(), data ? data->GetWidth1() : 0.25, role});
        });
        std::ofstream file(svgPath, std::ios::binary | std::ios::trunc);
        file << MakeFrameSvg(svgLines, outlines);
        // Closing flushes the buffer, so a write error that shows up only then, such as a full
        // disk, is still caught by the test below.
        file.close();
        if (!file) {
            err << "dorvane-host: cannot write " << zarn::FilePath::Printable(svgPath.native()) << '\n';
            return false;
        }
        // Added after the check, so a picture that failed to write is not listed.
        record.files.push_back(svgPath.filename().string());
        return true;
    }

private:
    // The frame's corners exist once it has regenerated, as they would after
    // the transaction that made it; then the instances are placed and moved.
    bool PlaceInstances(zarn::IDocument& document, zarn::IElement& frame, std::string& problem) {
        document.Regenerate();
        // One slot for each instance argument of adjustPosition. With a single instance in the
        // scenario the second stays null and is passed that way.
        zarn::IInstance* placed[2] = {nullptr, nullptr};
        for (std::size_t i = 0; i < m_scenario.instances.size() && i < 2; ++i) {
            const FrameInstanceInput& input = m_scenario.instances[i];
            // Built from the path as the scenario gives it, not from resolvedFile: the family name
            // is taken from this same path, so "parts/stamp.fam" is added as "stamp" even when it
            // links to a file of another name.
            const std::wstring path = zarn::FilePath::FromFileSystem(input.familyFile.native());
            const std::wstring name = zarn::StringUtil::FromUtf8(input.name);
            // The family is the one the reader checked, under the name the
            // add-in looks it up by: the add-in finds it and opens no file.
            if (!zarn::FamilyUtils::AddFamily(&document, zarn::FilePath(path).GetFileNameWithoutExtension(),
                                              input.types)) {
                problem = "the family of " + zarn::FilePath::Printable(input.familyFile.native()) +
                          " could not be made in the document";
                return false;
            }
            placed[i] = m_api.createFamilyInstance(&document, &path, &name);
            if (!placed[i]) {
                problem = "the add-in placed no instance of " + zarn::FilePath::Printable(input.familyFile.native());
                return false;
            }
            m_placed.push_back({input.name, placed[i]});
        }
        // One call moves both instances, so it has to wait until the loop has placed them.
        if (!m_api.adjustPosition(&document, &frame, placed[0], placed[1])) {
            problem = "the add-in could not move the instances onto the frame";
            return false;
        }
        return true;
    }

    FrameScenario m_scenario;
    FrameEntryPoints m_api;
    // Filled in scenario order and never cleared, so one object serves one form.
    std::vector<PlacedInstance> m_placed;
};

}  // namespace

std::unique_ptr<FamilyKind> ReadFrameKind(const nlohmann::json& top, const KindContext& context) {
    FrameScenario scenario = ReadFrameScenario(top, context.scenarioFolder);
    FrameEntryPoints entryPoints;
    // A function that is not found stays null here and is reported by CreateForm, so a scenario
    // can be read and checked without an add-in. The lookup casts without checking the signature;
    // the types in api must match what the add-in exports under these names.
    entryPoints.createFrame = FindEntryPoint<api::CreateFrameFn>(context, "TqDrawingFrameHost_CreateFrame");
    entryPoints.createFamilyInstance =
        FindEntryPoint<api::CreateFamilyInstanceFn>(context, "TqDrawingFrameHost_CreateFamilyInstance");
    entryPoints.adjustPosition = FindEntryPoint<api::AdjustPositionFn>(context, "TqDrawingFrameHost_AdjustPosition");
    entryPoints.describe = FindEntryPoint<api::DescribeFn>(context, "TqDrawingFrameHost_Describe");
    return std::make_unique<FrameKind>(std::move(scenario), entryPoints);
}

}  // namespace host
