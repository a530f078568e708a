#pragma once
// Component interfaces that an element implementation holds, and the object
// identity services of components.
#include <vector>

#include "platform/Database/IObject.h"
#include "platform/Foundation/ElementId.h"
#include "platform/Foundation/Guid.h"
#include "platform/Math/Matrix4d.h"
#include "platform/Math/Vector3d.h"

namespace zarn {

class IElement;
class IDocument;
class ICalculatorCollection;

class ISerializationBehavior {
public:
    virtual ~ISerializationBehavior() = default;
};
class ICloneBehavior {
public:
    virtual ~ICloneBehavior() = default;
};

class DbObjectUtils {
public:
    // The class id GUID of a database object's schema; the zero GUID for an
    // object that is none or has no schema.
    static _GUID GetClassGuidThroughBuiltInMethod(const IObject* object);
    // The shared built-in behaviours: archive through the schema, copy
    // through the schema. Never null for a database object, null otherwise.
    static ISerializationBehavior* GetBuiltInSerializationBehavior(const IObject* object);
    static ICloneBehavior* GetBuiltInCloneBehavior(const IObject* object);
};

// What every component offers: identity and its owner element.
class IElementComponent : public IObject {
public:
    virtual _GUID GetClassGuid() = 0;
    virtual ISerializationBehavior* GetSerializationBehavior() const = 0;
    virtual ICloneBehavior* GetCloneBehavior() const = 0;
    virtual void SetOwnerElement(IElement* owner) = 0;
    virtual const IElement* GetOwnerElement() const = 0;
    virtual IElement* GetOwnerElement() = 0;
};

class IElementRegenerationComponent : public IElementComponent {
public:
    static const char* ClassType();
    virtual bool CanHaveRegenData() const = 0;
    virtual bool CanHaveCalculators() const = 0;
    // Adds the calculators that regenerate the owner element.
    virtual void GetCalculators(ICalculatorCollection* calculators) const = 0;
};

class ICopyContext {
public:
    virtual ~ICopyContext() = default;
    virtual IDocument* GetSourceDocument() const = 0;
    virtual IDocument* GetTargetDocument() const = 0;
};

class ICopyStrategyReporter {
public:
    virtual ~ICopyStrategyReporter() = default;
    // An element that must be copied along with the one being copied.
    virtual void ReportToCopy(const ElementId& id) = 0;
};

class CopyContext : public ICopyContext {
public:
    CopyContext(IDocument* source, IDocument* target) : m_source(source), m_target(target) {}
    IDocument* GetSourceDocument() const override { return m_source; }
    IDocument* GetTargetDocument() const override { return m_target; }

private:
    IDocument* m_source;
    IDocument* m_target;
};

class CopyStrategyReporter : public ICopyStrategyReporter {
public:
    void ReportToCopy(const ElementId& id) override { m_toCopy.push_back(id); }
    const std::vector<ElementId>& GetReported() const { return m_toCopy; }

private:
    std::vector<ElementId> m_toCopy;
};

class IElementCopyStrategyComponent : public IElementComponent {
public:
    static const char* ClassType();
    virtual void Report(const ICopyContext& context, ICopyStrategyReporter& reporter) const = 0;
};

class IElementTransformationComponent : public IElementComponent {
public:
    static const char* ClassType();
    // Moves the owner element by a vector.
    virtual bool Translate(const Vector3d& offset) = 0;
    // Turns the owner element about the axis through point by angle (radians,
    // right-handed about the axis: a positive angle about +z turns
    // anticlockwise seen from above).
    virtual bool Rotate(const Vector3d& point, const Vector3d& axis, double angle) = 0;
    virtual bool Transform(const Matrix4d& matrix) = 0;
    virtual bool CanBeMoved() const = 0;
    virtual bool CanBeRotated() const = 0;
};

}  // namespace zarn
