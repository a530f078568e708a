#pragma once
// Persistent test classes built with the library's glue: a gadget with one
// field of every persisted kind, the part it owns, and a class declared under
// a wrong name.
#include <vector>

#include "platform/Database/NdbObject.h"
#include "src/TqPersistentClass.h"

namespace gluetest {

enum class Finish : int { Raw = 0, Painted = 3, Galvanised = 11 };

// An owned object that is no database object, like the platform's geometry.
class Outline {
public:
    explicit Outline(std::vector<double> values) : m_values(std::move(values)) {}
    virtual ~Outline() = default;
    zarn::OwnerPtr<Outline> Clone() const { return zarn::OwnerPtr<Outline>(new Outline(m_values)); }
    std::vector<double> m_values;
};

class Part : public zarn::NdbObjectSchematic {
    TQ_PERSISTENT_CLASS(gluetest::Part, zarn::NdbObjectSchematic)
    TQ_PERSISTENT_PROPERTY(double, Mass, L"double")
public:
    Part() = default;
    explicit Part(double mass) { m_Mass = mass; }
    double GetMass() const { return GetMass__(); }
    void SetMass(double mass) { SetMass__(mass); }
    double& GetMassFW() { return GetMassFW__(); }
};

class Gadget : public zarn::NdbObjectSchematic {
    TQ_PERSISTENT_CLASS(gluetest::Gadget, zarn::NdbObjectSchematic)
    TQ_PERSISTENT_PROPERTY(double, Length, L"double")
    TQ_PERSISTENT_PROPERTY(gluetest::Finish, Finish, L"Finish")
    TQ_PERSISTENT_PROPERTY(zarn::Vector3d, Anchor, L"zarn::Vector3d")
    TQ_PERSISTENT_PROPERTY(zarn::ElementId, StyleId, L"ElementId")
    TQ_PERSISTENT_PROPERTY(zarn::OwnerPtr<gluetest::Part>, Core, L"zarn::OwnerPtr<Part>")
    TQ_PERSISTENT_PROPERTY(zarn::OwnerPtr<gluetest::Outline>, Outline, L"zarn::OwnerPtr<Outline>")
    TQ_PERSISTENT_LIST_PROPERTY(gluetest::Part, Parts, L"zarn::OwnerPtr<Part>")
public:
    // The generated accessors are protected; tests reach them through these.
    const double& Length() const { return GetLength__(); }
    void SetLength(double v) { SetLength__(v); }
    double& LengthFW() { return GetLengthFW__(); }
    const gluetest::Finish& GetFinish() const { return GetFinish__(); }
    void SetFinish(gluetest::Finish v) { SetFinish__(v); }
    const zarn::Vector3d& Anchor() const { return GetAnchor__(); }
    void SetAnchor(const zarn::Vector3d& v) { SetAnchor__(v); }
    const zarn::ElementId& StyleId() const { return GetStyleId__(); }
    void SetStyleId(const zarn::ElementId& v) { SetStyleId__(v); }
    const zarn::OwnerPtr<Part>& Core() const { return GetCore__(); }
    void SetCore(const zarn::OwnerPtr<Part>& v) { SetCore__(v); }
    const zarn::OwnerPtr<gluetest::Outline>& GetOutline() const { return GetOutline__(); }
    void SetOutline(const zarn::OwnerPtr<gluetest::Outline>& v) { SetOutline__(v); }
    zarn::OwnerPtr<gluetest::Outline>& OutlineFW() { return GetOutlineFW__(); }
    const std::vector<zarn::OwnerPtr<Part>>& Parts() const { return GetParts__(); }
    const zarn::NdbVector<zarn::OwnerPtr<Part>>& PartsAsNdbVector() const { return GetPartsAsNdbVector__(); }
    std::vector<zarn::OwnerPtr<Part>>& PartsFW() { return GetPartsFW__(); }
    void SetParts(const std::vector<zarn::OwnerPtr<Part>>& v) { SetParts__(v); }

    int m_notPersisted = 0;
};

// Declared under a name without its namespace: registering it must assert.
class Misnamed : public zarn::NdbObjectSchematic {
    TQ_PERSISTENT_CLASS(Misnamed, zarn::NdbObjectSchematic)
};

// A raw pointer field: registering it must assert, and the next field is
// still registered.
class RawHolder : public zarn::NdbObjectSchematic {
    TQ_PERSISTENT_CLASS(gluetest::RawHolder, zarn::NdbObjectSchematic)
    TQ_PERSISTENT_PROPERTY(gluetest::Part*, Raw, L"Part*")
    TQ_PERSISTENT_PROPERTY(double, After, L"double")
};

}  // namespace gluetest
