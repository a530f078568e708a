/*
 * Finds families by name, places instances of their types and keeps each instance's box graphics
 * in step with its transform. Placement runs from an input object through the family and type
 * lookup to Instance::Place. Later moves enter through the transformation component that the
 * Instance constructor installs, and go on to ApplyTransform. Both paths end in RebuildShape,
 * which derives the graphics from the stored box and transform.
 */
#include "platform/Model/Family.h"

#include "platform/DevService/UniqueString.h"
#include "platform/GraphicsNode/IGraphicsElementShape.h"
#include "platform/GraphicsNode/IGraphicsLine.h"
#include "platform/Model/IDocument.h"

namespace zarn {

ZARN_NDB_CLASS_IMPL(zarn::Family, ElementDefaultImpl<IFamily>, L"zarn::NdbElement", Family,
                    L"C7B1E2A0 - 4F3D - 4E21 - 8A6B - 1D0E5F9A2C31", &detail::MakePlatformObject<Family>)
ZARN_NDB_CLASS_IMPL(zarn::FamilyType, ElementDefaultImpl<IFamilyType>, L"zarn::NdbElement", FamilyType,
                    L"C7B1E2A0 - 4F3D - 4E21 - 8A6B - 1D0E5F9A2C32", &detail::MakePlatformObject<FamilyType>)
ZARN_NDB_CLASS_IMPL(zarn::Instance, ElementDefaultImpl<IInstance>, L"zarn::NdbElement", Instance,
                    L"C7B1E2A0 - 4F3D - 4E21 - 8A6B - 1D0E5F9A2C33", &detail::MakePlatformObject<Instance>)
ZARN_NDB_CLASS_IMPL(zarn::InstanceTransformationComponent, ElementTransformationComponent,
                    L"zarn::ElementTransformationComponent", InstanceTransformationComponent,
                    L"C7B1E2A0 - 4F3D - 4E21 - 8A6B - 1D0E5F9A2C34",
                    &detail::MakePlatformObject<InstanceTransformationComponent>)

const char* IFamily::ClassType() {
    static const char* const type = UniqueString::Find("zarn::IFamily", true)->GetChars();
    return type;
}
const char* IFamilyType::ClassType() {
    static const char* const type = UniqueString::Find("zarn::IFamilyType", true)->GetChars();
    return type;
}
const char* IInstance::ClassType() {
    static const char* const type = UniqueString::Find("zarn::IInstance", true)->GetChars();
    return type;
}

IFamily* IFamily::GetFamilyByName(IDocument* document, const std::wstring& name) {
    if (!document)
        return nullptr;
    // A linear scan with an exact, case-sensitive comparison; if two families share a name, the
    // first in the document's order is returned.
    for (IElement* element : document->GetElements()) {
        Family* family = QueryAs<Family>(element);
        if (family && family->GetName() == name)
            return family;
    }
    return nullptr;
}

// Types are held by id and resolved on each call. An id the document can't resolve is skipped, so
// the result can be shorter than m_typeIds, and it is empty while the family has no document.
std::vector<IElement*> Family::GetInstanceTypes() const {
    std::vector<IElement*> types;
    IDocument* document = GetDocument();
    for (ElementId id : m_typeIds)
        if (IElement* type = document ? document->GetElementById(id) : nullptr)
            types.push_back(type);
    return types;
}

// --- placement ------------------------------------------------------------

namespace {

// Keeps its own copy of the type name but only a plain pointer to the document, which must outlive
// the input.
class OnePointInstanceInput : public IOnePointInstanceInput {
public:
    OnePointInstanceInput(IDocument* document, ElementId hostId, ElementId familyId, const std::wstring& typeName)
        : m_document(document), m_hostId(hostId), m_familyId(familyId), m_typeName(typeName) {}
    IDocument* GetDocument() const override { return m_document; }
    ElementId GetHostId() const override { return m_hostId; }
    ElementId GetFamilyId() const override { return m_familyId; }
    const std::wstring& GetTypeName() const override { return m_typeName; }
    const Vector3d& GetPosition() const override { return m_position; }
    void SetPosition(const Vector3d& position) override { m_position = position; }

private:
    IDocument* m_document;
    ElementId m_hostId;
    ElementId m_familyId;
    std::wstring m_typeName;
    Vector3d m_position;
};

}  // namespace

OwnerPtr<IOnePointInstanceInput> IOnePointInstanceInput::Create(IDocument* document, const ElementId& hostId,
                                                                ElementId familyId, const std::wstring& typeName) {
    return OwnerPtr<IOnePointInstanceInput>(new OnePointInstanceInput(document, hostId, familyId, typeName));
}

// The family and type are both resolved before anything is created, so a failed lookup leaves no
// half-made instance in the document.
IInstance* IInstance::CreateByOnePoint(const IOnePointInstanceInput* input, bool /*regenerate*/) {
    IDocument* document = input ? input->GetDocument() : nullptr;
    if (!document)
        return nullptr;
    Family* family = QueryAs<Family>(document->GetElementById(input->GetFamilyId()));
    if (!family)
        return nullptr;
    const FamilyType* type = nullptr;
    for (IElement* candidate : family->GetInstanceTypes()) {
        const FamilyType* familyType = QueryAs<FamilyType>(candidate);
        // Type names are matched exactly, and the first match in the family's order wins.
        if (familyType && familyType->GetBasicInformation()->GetName() == input->GetTypeName()) {
            type = familyType;
            break;
        }
    }
    if (!type)
        return nullptr;
    Instance* instance =
        DocUtil::CreateElement<Instance>(document, ElementCreationOptions::Normal, nullptr, UniIdentity());
    if (!instance)
        return nullptr;
    instance->GetBasicInformation()->SetCategory(family->GetBasicInformation()->GetCategory());
    // Place comes after creation because RebuildShape stamps the shape with the element id, which
    // is set when the document takes the element in. The box is copied into the instance, so a
    // later change to the type's box does not reach it.
    instance->Place(family->GetElementId(), type->GetElementId(), type->GetBox(), input->GetPosition());
    return instance;
}

Instance::Instance() {
    // The implementation already exists here, made by the base constructor. Under an
    // ElementPartsScope that leaves it out, the install fails, the component is destroyed and the
    // instance has no transformation component.
    ElementImpl::SetElementTransformationComponent(
        this, OwnerPtr<IElementTransformationComponent>(new InstanceTransformationComponent()));
}

void Instance::Place(ElementId familyId, ElementId typeId, const Box3d& box, const Vector3d& position) {
    m_familyId = familyId;
    m_typeId = typeId;
    m_box = box;
    m_transform.MakeTranslate(position);
    RebuildShape();
}

void Instance::ApplyTransform(const Matrix4d& matrix) {
    // The new matrix goes on the left, so it acts after the existing transform and in document
    // coordinates. An instance placed at (10, 0, 0) and turned 90 degrees about +z through the
    // origin ends at (0, 10, 0); with the factors swapped it would turn on the spot and stay at
    // (10, 0, 0).
    m_transform = matrix * m_transform;
    RebuildShape();
}

// Builds a complete new shape instead of editing the old one. If no shape can be made or the box
// is empty, it returns early and the previous shape stays in place.
void Instance::RebuildShape() {
    OwnerPtr<IGraphicsElementShape> shape = IGraphicsElementShape::Create(GraphicsRenderLayer::Model);
    if (!shape || m_box.IsEmpty())
        return;
    shape->SetElementId(GetElementId());
    const Vector3d& lo = m_box.GetMinPoint();
    const Vector3d& hi = m_box.GetMaxPoint();
    // Bits 0, 1 and 2 of the index choose the high X, Y and Z: corner 5 (binary 101) is high X,
    // low Y, high Z. The loops below join a corner only to those with one more bit set, so each
    // edge is drawn once: corner 0 starts edges to 1, 2 and 4, corner 3 only to 7, and corner 7
    // none.
    auto corner = [&](int i) {
        return m_transform.TransformPoint(
            Vector3d((i & 1) ? hi.X() : lo.X(), (i & 2) ? hi.Y() : lo.Y(), (i & 4) ? hi.Z() : lo.Z()));
    };
    // The twelve edges: corners that differ in exactly one coordinate bit.
    for (int a = 0; a < 8; ++a)
        for (int bit : {1, 2, 4})
            if (!(a & bit))
                shape->AddChild(OwnerPtr<IGraphicsNode>(IGraphicsLine::Create(corner(a), corner(a | bit))));
    // Ownership passes to the model shape and the earlier shape is released, so a pointer from
    // GetShape must not be kept across a move or turn.
    GetElementModelShape()->SetShape(std::move(shape));
}

namespace {
// The owner is known only as an IElement; one that is not an Instance gives null, which Transform
// answers with false.
Instance* OwnerInstance(ElementTransformationComponent& component) {
    return QueryAs<Instance>(component.GetOwnerElement());
}
}  // namespace

// The offset is along the document's axes, even for an instance that has been turned.
bool InstanceTransformationComponent::Translate(const Vector3d& offset) {
    Matrix4d matrix;
    matrix.MakeTranslate(offset);
    return Transform(matrix);
}

// Point and axis are in document coordinates, so turning an instance on the spot needs its current
// position as the point.
bool InstanceTransformationComponent::Rotate(const Vector3d& point, const Vector3d& axis, double angle) {
    Matrix4d matrix;
    matrix.MakeRotate(point, axis, angle);
    return Transform(matrix);
}

// Translate and Rotate both end here, so this is the one place where the component changes its
// instance; on false nothing has changed.
bool InstanceTransformationComponent::Transform(const Matrix4d& matrix) {
    Instance* instance = OwnerInstance(*this);
    if (!instance)
        return false;
    instance->ApplyTransform(matrix);
    return true;
}

}  // namespace zarn
