#pragma once
// Families, their types and their placed instances.
//
// A family is loaded from a family file (see FamilyUtils::LoadFamily) and is
// known in the document by the file's name without extension. Each type
// carries the box its instances occupy; an instance's graphics are the edges
// of that box placed by the instance's transform, so its shape's bounding box
// follows every move and turn.
#include <string>
#include <vector>

#include "platform/DevService/RegularFile.h"
#include "platform/Foundation/OwnerPtr.h"
#include "platform/Math/Box2d.h"
#include "platform/Math/Matrix4d.h"
#include "platform/Model/Element.h"
#include "platform/Model/ElementComponentBases.h"

namespace zarn {

class IDocument;

class IFamilyType : public IElement {
public:
    static const char* ClassType();
    virtual ElementId GetFamilyId() const = 0;
    // The box an instance of the type occupies, in the instance's own coordinates.
    virtual const Box3d& GetBox() const = 0;
};

class IFamily : public IElement {
public:
    static const char* ClassType();
    // The family of that name in the document, or null.
    static IFamily* GetFamilyByName(IDocument* document, const std::wstring& name);
    virtual const std::wstring& GetName() const = 0;
    // The family's types in file order; entries are never null here.
    virtual std::vector<IElement*> GetInstanceTypes() const = 0;
};

class IFamilyLoadOptions {
public:
    virtual ~IFamilyLoadOptions() = default;
};

// One type of a family file: its name and the box its instances occupy.
struct FamilyTypeDescription {
    std::wstring name;
    Box3d box;
};

class FamilyUtils {
public:
    // Loads the family file at exactly the given path (no search, no added
    // extension) into the document. A family file is a JSON object:
    //   {"format": "zarn-family", "version": 1,
    //    "types": [{"name": "A1", "box": {"min": [x, y, z], "max": [x, y, z]}}, ...]}
    // A missing, unreadable, oversized or malformed file gives null and the
    // reason in error; the document is then unchanged. A family of the same
    // name already in the document is answered as it is.
    static IFamily* LoadFamily(IDocument* document, const std::wstring& path, std::wstring& error,
                               const IFamilyLoadOptions* options);
    // LoadFamily in two halves, for a caller that checks a file before it
    // has the document to load it into, and wants the family to be what it
    // checked. ReadFamilyFile reads and checks the types of the file at
    // exactly `path` (bytes read once, through one descriptor) and touches no
    // document; with LinkRule::Refuse the path is an already resolved one and
    // no link put in its way since is followed. False, with the reason as
    // LoadFamily gives it, for a file LoadFamily would refuse.
    static bool ReadFamilyFile(const std::wstring& path, LinkRule links, std::vector<FamilyTypeDescription>& types,
                               std::wstring& error);
    // A family of that name with these types, made in the document; the
    // family of that name already in the document is answered as it is. Null
    // for no document or an empty name.
    static IFamily* AddFamily(IDocument* document, const std::wstring& name,
                              const std::vector<FamilyTypeDescription>& types);
    // Writes a family file that LoadFamily reads back with these types in
    // this order; the same types always give the same bytes. False, with the
    // reason in error and no file written, for a type without a name or with
    // an empty or non-finite box; false for a path that cannot be written.
    static bool WriteFamilyFile(const std::wstring& path, const std::vector<FamilyTypeDescription>& types,
                                std::wstring& error);
};

// Where and what to place.
class IOnePointInstanceInput {
public:
    static OwnerPtr<IOnePointInstanceInput> Create(IDocument* document, const ElementId& hostId, ElementId familyId,
                                                   const std::wstring& typeName);
    virtual ~IOnePointInstanceInput() = default;
    virtual IDocument* GetDocument() const = 0;
    virtual ElementId GetHostId() const = 0;
    virtual ElementId GetFamilyId() const = 0;
    virtual const std::wstring& GetTypeName() const = 0;
    // The insertion point; the origin unless set.
    virtual const Vector3d& GetPosition() const = 0;
    virtual void SetPosition(const Vector3d& position) = 0;
};

class IInstance : public IElement {
public:
    static const char* ClassType();
    // Places an instance of the input's family type; null when the document,
    // the family or the type is missing. The flag asks for the instance's
    // graphics to be made at once (they are made either way).
    static IInstance* CreateByOnePoint(const IOnePointInstanceInput* input, bool regenerate);
    static IInstance* CreateByOnePoint(const OwnerPtr<IOnePointInstanceInput>& input, bool regenerate) {
        return CreateByOnePoint(input.get(), regenerate);
    }
    virtual ElementId GetFamilyId() const = 0;
    virtual ElementId GetTypeId() const = 0;
    // Instance coordinates to document coordinates.
    virtual const Matrix4d& GetTransform() const = 0;
    // Applies a further transform and rebuilds the graphics.
    virtual void ApplyTransform(const Matrix4d& matrix) = 0;
};

class Family : public ElementDefaultImpl<IFamily> {
    ZARN_NDB_CLASS(zarn::Family)
public:
    const std::wstring& GetName() const override { return m_name; }
    std::vector<IElement*> GetInstanceTypes() const override;
    void SetName(const std::wstring& name) { m_name = name; }
    void AddType(ElementId typeId) { m_typeIds.push_back(typeId); }

private:
    std::wstring m_name;
    std::vector<ElementId> m_typeIds;
};

class FamilyType : public ElementDefaultImpl<IFamilyType> {
    ZARN_NDB_CLASS(zarn::FamilyType)
public:
    ElementId GetFamilyId() const override { return m_familyId; }
    const Box3d& GetBox() const override { return m_box; }
    void Set(ElementId familyId, const Box3d& box) {
        m_familyId = familyId;
        m_box = box;
    }

private:
    ElementId m_familyId;
    Box3d m_box;
};

class Instance : public ElementDefaultImpl<IInstance> {
    ZARN_NDB_CLASS(zarn::Instance)
public:
    Instance();
    ElementId GetFamilyId() const override { return m_familyId; }
    ElementId GetTypeId() const override { return m_typeId; }
    const Matrix4d& GetTransform() const override { return m_transform; }
    void ApplyTransform(const Matrix4d& matrix) override;
    void Place(ElementId familyId, ElementId typeId, const Box3d& box, const Vector3d& position);

private:
    void RebuildShape();

    ElementId m_familyId;
    ElementId m_typeId;
    Box3d m_box;
    Matrix4d m_transform;
};

// Moves and turns its instance for real.
class InstanceTransformationComponent : public ElementTransformationComponent {
    ZARN_NDB_CLASS(zarn::InstanceTransformationComponent)
public:
    bool Translate(const Vector3d& offset) override;
    bool Rotate(const Vector3d& point, const Vector3d& axis, double angle) override;
    bool Transform(const Matrix4d& matrix) override;
};

}  // namespace zarn
