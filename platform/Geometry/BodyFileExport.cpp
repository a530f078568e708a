// STEP and STL files of bodies, for the host program.
#include "platform/Geometry/BodyFileExport.h"

#include <APIHeaderSection_MakeHeader.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_SequenceOfPrinters.hxx>
#include <Poly_Triangulation.hxx>
#include <STEPControl_Writer.hxx>
#include <StepBasic_Product.hxx>
#include <StepData_Protocol.hxx>
#include <StepData_StepModel.hxx>
#include <StepData_StepWriter.hxx>
#include <StlAPI_Writer.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shape.hxx>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Geometry/Detail/EdgeTolerances.h"
#include "platform/Geometry/Detail/KernelFloor.h"
#include "platform/Geometry/Detail/KernelFailure.h"
#include "platform/Geometry/Detail/OccBody.h"

namespace zarn {

namespace {

bool CollectShapes(const std::vector<const IBody*>& bodies, std::vector<TopoDS_Shape>& shapes) {
    if (bodies.empty())
        return false;
    for (const IBody* body : bodies) {
        const auto* occ = detail::AsOccBody(body);
        if (!occ || occ->Shape().IsNull())
            return false;
        shapes.push_back(occ->Shape());
    }
    return true;
}

// Keeps the kernel's messenger quiet while a writer of the kernel tells what
// the layer tells better itself.
class QuietKernel {
public:
    QuietKernel() : m_messenger(Message::DefaultMessenger()), m_printers(m_messenger->Printers()) {
        m_messenger->ChangePrinters().Clear();
    }
    ~QuietKernel() { m_messenger->ChangePrinters() = m_printers; }
    QuietKernel(const QuietKernel&) = delete;
    QuietKernel& operator=(const QuietKernel&) = delete;

private:
    Handle(Message_Messenger) m_messenger;
    Message_SequenceOfPrinters m_printers;
};

// Several bodies go into one compound: each transfer would be a product of
// its own, and the file describes one.
TopoDS_Shape OneShape(const std::vector<TopoDS_Shape>& shapes) {
    if (shapes.size() == 1)
        return shapes.front();
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const auto& shape : shapes)
        builder.Add(compound, shape);
    return compound;
}

// The writer's setting is global; kept only for the transfer.
class CompoundAsOnePart {
public:
    CompoundAsOnePart() : m_previous(Interface_Static::IVal(kAssemblyMode)) {
        Interface_Static::SetIVal(kAssemblyMode, 0);
    }
    ~CompoundAsOnePart() { Interface_Static::SetIVal(kAssemblyMode, m_previous); }
    CompoundAsOnePart(const CompoundAsOnePart&) = delete;
    CompoundAsOnePart& operator=(const CompoundAsOnePart&) = delete;

private:
    static constexpr const char* kAssemblyMode = "write.step.assembly";
    Standard_Integer m_previous;
};

Handle(TCollection_HAsciiString) StepText(const std::string& text) { return new TCollection_HAsciiString(text.c_str()); }

// The writer names each product after a counter of the whole process, so the
// same bodies would get another name in each file: name them here instead.
void NameProducts(const Handle(StepData_StepModel)& model, const std::string& name) {
    for (Standard_Integer i = 1; i <= model->NbEntities(); ++i) {
        const Handle(StepBasic_Product) product = Handle(StepBasic_Product)::DownCast(model->Value(i));
        if (product.IsNull())
            continue;
        product->SetId(StepText(name));
        product->SetName(StepText(name));
    }
}

std::string UtcTimeStampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// The writer's own header names the kernel as the file's maker and fills
// author and organisation with placeholders.
void DescribeFile(const Handle(StepData_StepModel)& model, const std::string& path,
                  const StepFileDescription& description) {
    APIHeaderSection_MakeHeader header(model);
    header.SetName(StepText(std::filesystem::path(path).filename().string()));
    header.SetTimeStamp(StepText(UtcTimeStampNow()));
    header.SetAuthorValue(1, StepText(description.author));
    header.SetOrganizationValue(1, StepText(description.organization));
    header.SetOriginatingSystem(StepText(description.originatingSystem));
    header.SetAuthorisation(StepText(std::string()));
    header.Apply(model);
}

// Writes the model with every real number in full (17 significant digits).
// The writer's own 13 digits keep only 11 decimals of a parameter past 10,
// which on a face running some turns round a cylinder of 12 m is 6e-8 mm: a
// reader then finds the edges' curves further apart than the confusion
// distance it gives them.
bool WriteInFull(const Handle(StepData_StepModel)& model, const std::string& path) {
    const Handle(StepData_Protocol) protocol = Handle(StepData_Protocol)::DownCast(model->Protocol());
    if (protocol.IsNull())
        return false;
    StepData_StepWriter writer(model);
    writer.FloatWriter().SetFormat("%.16E");
    writer.SendModel(protocol);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file || !writer.Print(file))
        return false;
    file.close();
    return static_cast<bool>(file);
}

// The STL writer leaves out the faces the mesher could not fill (and says so
// only on the kernel's messenger): each is warned about here, where the body
// and the face are known.
void WarnUnmeshedFaces(const TopoDS_Shape& meshed) {
    int body = 0;
    for (TopoDS_Iterator bodies(meshed); bodies.More(); bodies.Next(), ++body) {
        int unmeshed = 0, count = 0;
        for (TopExp_Explorer faces(bodies.Value(), TopAbs_FACE); faces.More(); faces.Next(), ++count) {
            TopLoc_Location location;
            if (BRep_Tool::Triangulation(TopoDS::Face(faces.Current()), location).IsNull())
                ++unmeshed;
        }
        if (unmeshed > 0)
            detail::WarnShortfall("zarn::BodyFileExport::WriteStl",
                                  std::to_string(unmeshed) + " of the " + std::to_string(count) + " faces of body " +
                                      std::to_string(body) + " could not be meshed; the STL file leaves them out");
    }
}

}  // namespace

bool BodyFileExport::WriteStep(const std::vector<const IBody*>& bodies, const std::string& path,
                               const StepFileDescription& description) {
    std::vector<TopoDS_Shape> shapes;
    if (path.empty() || !CollectShapes(bodies, shapes))
        return false;
    try {
        STEPControl_Writer writer;
        {
            CompoundAsOnePart onePart;
            if (writer.Transfer(OneShape(shapes), STEPControl_AsIs) != IFSelect_RetDone)
                return false;
        }
        NameProducts(writer.Model(), description.productName);
        DescribeFile(writer.Model(), path, description);
        return WriteInFull(writer.Model(), path);
    } catch (...) {
        detail::WarnKernelException("zarn::BodyFileExport::WriteStep");
        return false;
    }
}

bool BodyFileExport::WriteStl(const std::vector<const IBody*>& bodies, const std::string& path, double deflection) {
    std::vector<TopoDS_Shape> shapes;
    if (path.empty() || !std::isfinite(deflection) || !(deflection > 0.0) || !CollectShapes(bodies, shapes))
        return false;
    try {
        BRep_Builder builder;
        TopoDS_Compound compound;
        builder.MakeCompound(compound);
        for (const auto& shape : shapes)
            builder.Add(compound, shape);
        // Meshing stores triangles on the shape: mesh a copy, never the bodies.
        TopoDS_Shape copy = BRepBuilderAPI_Copy(compound, true, false).Shape();
        BRepMesh_IncrementalMesh mesh(copy, deflection, false, 0.5, true);
        if (!mesh.IsDone())
            return false;
        WarnUnmeshedFaces(copy);
        // The writer would say the same again, less precisely.
        QuietKernel quiet;
        StlAPI_Writer writer;
        writer.ASCIIMode() = false;
        return writer.Write(copy, path.c_str());
    } catch (...) {
        detail::WarnKernelException("zarn::BodyFileExport::WriteStl");
        return false;
    }
}

bool detail::BareExport(const IBody& body, const std::string& stepPath, const std::string& stlPath,
                        double deflection) {
    const detail::OccBody* occ = detail::AsOccBody(&body);
    if (!occ)
        return false;
    try {
        STEPControl_Writer step;
        bool done = step.Transfer(occ->Shape(), STEPControl_AsIs) == IFSelect_RetDone &&
                    step.Write(stepPath.c_str()) == IFSelect_RetDone;
        TopoDS_Shape copy = BRepBuilderAPI_Copy(occ->Shape(), true, false).Shape();
        BRepMesh_IncrementalMesh mesh(copy, deflection, false, 0.5, true);
        StlAPI_Writer stl;
        stl.ASCIIMode() = false;
        done = done && mesh.IsDone() && stl.Write(copy, stlPath.c_str());
        return done && detail::PassesBodyChecks(occ->Shape());
    } catch (...) {
        return false;
    }
}

double BodyFileExport::DeflectionFor(const std::vector<const IBody*>& bodies) {
    constexpr double kFinest = 0.5;
    constexpr double kShareOfDiagonal = 1e-4;
    Box3d box;
    for (const IBody* body : bodies)
        if (body)
            box.MergeBox(body->GetBox());
    if (box.IsEmpty())
        return kFinest;
    const double diagonal = (box.GetMaxPoint() - box.GetMinPoint()).Length();
    return std::isfinite(diagonal) ? std::max(kFinest, diagonal * kShareOfDiagonal) : kFinest;
}

}  // namespace zarn
