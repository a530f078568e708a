/*
 * Registers the component base classes with the database schema and supplies their identity
 * services and default answers. A component passes itself to DbObjectUtils, which casts it to
 * NdbObject and answers from its schema or with a shared behaviour object. The regeneration and
 * transformation defaults do nothing, while the copy default reports the owner, so a derived
 * component overrides only where its element differs.
 */
#include "platform/Model/ElementComponentBases.h"

#include "platform/Database/NdbClassSchema.h"
#include "platform/DevService/UniqueString.h"
#include "platform/Model/IElement.h"

namespace zarn {

// The parent named is the nearest class with a schema of its own; the ElementComponentBase
// template in between declares none and is passed over.
ZARN_NDB_CLASS_IMPL(zarn::ElementRegenerationBehavior, NdbObjectSchematic, L"zarn::NdbObjectSchematic",
                    ElementRegenerationBehavior, L"C7B1E2A0 - 4F3D - 4E21 - 8A6B - 1D0E5F9A2C11",
                    &detail::MakePlatformObject<ElementRegenerationBehavior>)
ZARN_NDB_CLASS_IMPL(zarn::ElementTransformationComponent, NdbObjectSchematic, L"zarn::NdbObjectSchematic",
                    ElementTransformationComponent, L"C7B1E2A0 - 4F3D - 4E21 - 8A6B - 1D0E5F9A2C12",
                    &detail::MakePlatformObject<ElementTransformationComponent>)
ZARN_NDB_CLASS_IMPL(zarn::ElementCopyStrategyComponent, NdbObjectSchematic, L"zarn::NdbObjectSchematic",
                    ElementCopyStrategyComponent, L"C7B1E2A0 - 4F3D - 4E21 - 8A6B - 1D0E5F9A2C13",
                    &detail::MakePlatformObject<ElementCopyStrategyComponent>)
ZARN_NDB_CLASS_IMPL(zarn::ElementCopyWithConstraintsStrategyComponent, ElementCopyStrategyComponent,
                    L"zarn::ElementCopyStrategyComponent", ElementCopyWithConstraintsStrategyComponent,
                    L"C7B1E2A0 - 4F3D - 4E21 - 8A6B - 1D0E5F9A2C14",
                    &detail::MakePlatformObject<ElementCopyWithConstraintsStrategyComponent>)

const char* IElementRegenerationComponent::ClassType() {
    // Looked up on the first call only; later calls return the same pointer.
    static const char* const type = UniqueString::Find("zarn::IElementRegenerationComponent", true)->GetChars();
    return type;
}
const char* IElementCopyStrategyComponent::ClassType() {
    static const char* const type = UniqueString::Find("zarn::IElementCopyStrategyComponent", true)->GetChars();
    return type;
}
const char* IElementTransformationComponent::ClassType() {
    static const char* const type = UniqueString::Find("zarn::IElementTransformationComponent", true)->GetChars();
    return type;
}

namespace {
class BuiltInSerializationBehavior : public ISerializationBehavior {};
class BuiltInCloneBehavior : public ICloneBehavior {};

// The cast is checked at run time and gives null for null or for an object of another kind, so the
// callers test only its result.
const NdbObject* AsDatabaseObject(const IObject* object) { return dynamic_cast<const NdbObject*>(object); }
}  // namespace

_GUID DbObjectUtils::GetClassGuidThroughBuiltInMethod(const IObject* object) {
    const NdbObject* ndb = AsDatabaseObject(object);
    const NdbClassSchema* schema = ndb ? ndb->GetClassSchema() : nullptr;
    return schema ? schema->GetClassId().GetGuid() : _GUID{};
}

ISerializationBehavior* DbObjectUtils::GetBuiltInSerializationBehavior(const IObject* object) {
    // One stateless object serves all callers and stays owned by this function, so a caller must
    // not delete it.
    static BuiltInSerializationBehavior behavior;
    return AsDatabaseObject(object) ? &behavior : nullptr;
}

ICloneBehavior* DbObjectUtils::GetBuiltInCloneBehavior(const IObject* object) {
    static BuiltInCloneBehavior behavior;
    return AsDatabaseObject(object) ? &behavior : nullptr;
}

void ElementRegenerationBehavior::GetCalculators(ICalculatorCollection* /*calculators*/) const {}

// CanBeMoved and CanBeRotated answer true in this base too, so only the result of the call tells
// whether anything moved.
bool ElementTransformationComponent::Translate(const Vector3d& /*offset*/) { return false; }
bool ElementTransformationComponent::Rotate(const Vector3d& /*point*/, const Vector3d& /*axis*/, double /*angle*/) {
    return false;
}
bool ElementTransformationComponent::Transform(const Matrix4d& /*matrix*/) { return false; }

void ElementCopyStrategyComponent::Report(const ICopyContext& /*context*/, ICopyStrategyReporter& reporter) const {
    // Without an owner the id is InvalidID, and the reporter then receives nothing.
    ElementId owner = GetOwnerElementId();
    if (owner.IsValid())
        reporter.ReportToCopy(owner);
}

}  // namespace zarn
