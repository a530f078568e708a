#pragma once
// A small persistent class tree written by hand against the schema library:
// a node with one field of every kind, owning leaves and a foreign shape.
#include <string>
#include <vector>

#include "platform/Database/NdbClassSchema.h"
#include "platform/Database/NdbObject.h"
#include "platform/Database/NdbVector.h"

namespace dbtest {

enum class Shade : int { None = 0, Light = 1, Dark = 7 };

// Owned object that is no database object, like the platform's geometry.
class Shape {
public:
    explicit Shape(std::vector<double> values) : m_values(std::move(values)) {}
    virtual ~Shape() = default;
    zarn::OwnerPtr<Shape> Clone() const { return zarn::OwnerPtr<Shape>(new Shape(m_values)); }
    std::vector<double> m_values;
};

class Leaf : public zarn::NdbObjectSchematic {
public:
    static const zarn::ClassId& GetClassId();
    static zarn::NdbClassSchema* Schema();
    const zarn::NdbClassSchema* GetClassSchema() const override { return Schema(); }

    double m_weight = 0.0;
};

class Node : public zarn::NdbObjectSchematic {
public:
    static const zarn::ClassId& GetClassId();
    static zarn::NdbClassSchema* Schema();
    const zarn::NdbClassSchema* GetClassSchema() const override { return Schema(); }

    double m_length = 0.0;
    Shade m_shade = Shade::None;
    zarn::Vector3d m_origin;
    zarn::ElementId m_styleId;
    zarn::OwnerPtr<Leaf> m_leaf;
    zarn::OwnerPtr<Shape> m_shape;
    zarn::NdbVector<zarn::OwnerPtr<Leaf>> m_leaves;
    int m_transient = 0;  // not persisted
};

// Registers both schemas once (and the shape codec, which cannot write a
// shape whose first value is NaN).
void RegisterTestClasses();

}  // namespace dbtest
