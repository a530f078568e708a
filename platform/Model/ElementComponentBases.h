#pragma once
// Platform bases of element components. Each is a schema-described database
// object implementing one component interface; the owner element is set when
// an element implementation takes the component over.
#include "platform/Database/NdbClassMacros.h"
#include "platform/Database/NdbObject.h"
#include "platform/Model/ElementComponents.h"
#include "platform/Model/IElement.h"

namespace zarn {

// Identity and owner handling shared by the component bases.
template <class Interface>
class ElementComponentBase : public NdbObjectSchematic, public Interface {
public:
    _GUID GetClassGuid() override { return DbObjectUtils::GetClassGuidThroughBuiltInMethod(this); }
    ISerializationBehavior* GetSerializationBehavior() const override {
        return DbObjectUtils::GetBuiltInSerializationBehavior(this);
    }
    ICloneBehavior* GetCloneBehavior() const override { return DbObjectUtils::GetBuiltInCloneBehavior(this); }
    void SetOwnerElement(IElement* owner) override { m_owner = owner; }
    const IElement* GetOwnerElement() const override { return m_owner; }
    IElement* GetOwnerElement() override { return m_owner; }
    // The owner's id and document; invalid and null without an owner.
    ElementId GetOwnerElementId() const { return m_owner ? m_owner->GetElementId() : ElementId::InvalidID; }
    IDocument* GetDocument() const { return m_owner ? m_owner->GetDocument() : nullptr; }

private:
    IElement* m_owner = nullptr;
};

class ElementRegenerationBehavior : public ElementComponentBase<IElementRegenerationComponent> {
    ZARN_NDB_CLASS(zarn::ElementRegenerationBehavior)
public:
    bool CanHaveRegenData() const override { return true; }
    bool CanHaveCalculators() const override { return true; }
    // The base adds no calculator.
    void GetCalculators(ICalculatorCollection* calculators) const override;
};

class ElementTransformationComponent : public ElementComponentBase<IElementTransformationComponent> {
    ZARN_NDB_CLASS(zarn::ElementTransformationComponent)
public:
    // The base moves nothing and answers false; components of elements that
    // can move override these.
    bool Translate(const Vector3d& offset) override;
    bool Rotate(const Vector3d& point, const Vector3d& axis, double angle) override;
    bool Transform(const Matrix4d& matrix) override;
    bool CanBeMoved() const override { return true; }
    bool CanBeRotated() const override { return true; }
};

class ElementCopyStrategyComponent : public ElementComponentBase<IElementCopyStrategyComponent> {
    ZARN_NDB_CLASS(zarn::ElementCopyStrategyComponent)
public:
    // Reports the owner element itself as what is copied.
    void Report(const ICopyContext& context, ICopyStrategyReporter& reporter) const override;
};

class ElementCopyWithConstraintsStrategyComponent : public ElementCopyStrategyComponent {
    ZARN_NDB_CLASS(zarn::ElementCopyWithConstraintsStrategyComponent)
};

}  // namespace zarn
