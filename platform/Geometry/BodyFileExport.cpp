// STEP and STL files of bodies, for the host program.
#include "platform/Geometry/BodyFileExport.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_SequenceOfPrinters.hxx>
#include <STEPControl_Writer.hxx>
#include <StlAPI_Writer.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>

#include <algorithm>
#include <cmath>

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

// The STEP writer reports its statistics on standard output, which belongs to
// the host program: keep the kernel's messenger quiet while writing.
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

}  // namespace

bool BodyFileExport::WriteStep(const std::vector<const IBody*>& bodies, const std::string& path) {
    std::vector<TopoDS_Shape> shapes;
    if (path.empty() || !CollectShapes(bodies, shapes))
        return false;
    try {
        QuietKernel quiet;
        STEPControl_Writer writer;
        for (const auto& shape : shapes)
            if (writer.Transfer(shape, STEPControl_AsIs) != IFSelect_RetDone)
                return false;
        return writer.Write(path.c_str()) == IFSelect_RetDone;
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
        QuietKernel quiet;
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
