#pragma once
// Root of every object that the object database stores, copies and archives.
// A persistent class is known to the database only through its class schema
// (NdbClassSchema): the schema names the class, its parent and its factory,
// and lists the persisted fields. Copying (NdbObjectCopyUtils) and archiving
// (NdbArchive) are driven entirely by those schemas.
#include "platform/Database/ClassId.h"
#include "platform/Database/IObject.h"
#include "platform/Foundation/OwnerPtr.h"

namespace zarn {

class NdbClassSchema;

class NdbObject {
public:
    NdbObject() = default;
    NdbObject(const NdbObject&) = delete;
    NdbObject& operator=(const NdbObject&) = delete;

    static const char* ClassType();
    static const ClassId& GetClassId();

    // Null for a null class type, this object for ClassType(), else null.
    virtual void* QueryObject(const char* classType) const;
    // Objects do not know who owns them; the answer is this object.
    virtual const NdbObject* GetTopOwnerObject() const;
    // The registered schema of the object's class; null before registration.
    virtual const NdbClassSchema* GetClassSchema() const;
    virtual bool CheckClassInheritanceRelationship() const;
    virtual bool IsComplete() const;
    virtual void SetIsComplete(bool complete);
    // The data a container holds (its inner std::vector); null for others.
    virtual const void* GetContaineeData() const;
    virtual ~NdbObject();
    // Called on a fresh deep copy once every persisted field is copied.
    virtual void OnCloned(const NdbObject* source);
    // Called on an object read from an archive once its fields are read.
    virtual void OnUnserialized();

private:
    bool m_isComplete = true;
};

// Base of schema-described objects: the parent of every persistent class that
// is no element.
class NdbObjectSchematic : public NdbObject {
public:
    static const char* ClassType();
    static const ClassId& GetClassId();
    static NdbClassSchema* GetStaticClassSchema();

    void* QueryObject(const char* classType) const override;
    const NdbClassSchema* GetClassSchema() const override;
    ~NdbObjectSchematic() override;
    void OnCloned(const NdbObject* source) override;
    void OnUnserialized() override;
};

// Base of the persistent containers (NdbVector).
class NdbObjectContainer : public NdbObject {
public:
    static const char* ClassType();
    void* QueryObject(const char* classType) const override;
};

}  // namespace zarn
