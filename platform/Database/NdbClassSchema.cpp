#include "platform/Database/NdbClassSchema.h"

#include "platform/DevService/DebugMessageMgr.h"

namespace zarn {

namespace {
void Warn(int line, const char* function, const std::wstring& message) {
    DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn("NdbClassSchema.cpp", line, function, message, L"zarn",
                                                         L"");
}
}  // namespace

namespace detail {

KindCodes CodesOfKind(NdbFieldKind kind) {
    switch (kind) {
        case NdbFieldKind::Double:
            return {NdbPropertySchemaType::Value, IntOrFloatType::Float, IntBaseType::None, 8};
        case NdbFieldKind::Enum32:
            return {NdbPropertySchemaType::Value, IntOrFloatType::Compound, IntBaseType::Integer, 4};
        case NdbFieldKind::Vector3d:
            return {NdbPropertySchemaType::Value, IntOrFloatType::Compound, IntBaseType::Integer, 24};
        case NdbFieldKind::ElementId:
            return {NdbPropertySchemaType::ElementIdValue, IntOrFloatType::Identifier, IntBaseType::Integer, 8};
        case NdbFieldKind::OwnedObject:
            return {NdbPropertySchemaType::OwnedObject, IntOrFloatType::None, IntBaseType::None, 16};
        case NdbFieldKind::OwnedObjectList:
            return {NdbPropertySchemaType::OwnedObjectList, IntOrFloatType::None, IntBaseType::None, 32};
        case NdbFieldKind::Unsupported:
            break;
    }
    return {NdbPropertySchemaType::Invalid, IntOrFloatType::None, IntBaseType::None, 0};
}

void WarnNullClassSchema() { Warn(__LINE__, "zarn::InferTypeAndAddPropertySchema", L"pClassSchema是空？"); }

void WarnTypeMismatch(const std::wstring& name) {
    Warn(__LINE__, "zarn::InferTypeAndAddPropertySchema",
         L"property " + name + L" is registered with another type than its field");
}

void WarnOwnerVectorAssignment() {
    Warn(__LINE__, "zarn::AssignValue_DONT_USE", L"包含zarn::OwnerPtr的vector不支持直接赋值");
}

}  // namespace detail

NdbClassSchema::NdbClassSchema(const ClassId& parentId, const ClassId& id, const std::wstring& parentName,
                               const std::wstring& name, Factory factory, const _GUID& moduleGuid,
                               const std::wstring& moduleName)
    : m_parentId(parentId), m_id(id), m_parentName(parentName), m_name(name), m_factory(std::move(factory)),
      m_moduleGuid(moduleGuid), m_moduleName(moduleName) {}

OwnerPtr<NdbObject> NdbClassSchema::CreateObject() const {
    if (!m_factory)
        return OwnerPtr<NdbObject>();
    return m_factory();
}

const NdbPropertySchema* NdbClassSchema::FindProperty(const std::wstring& name) const {
    for (const NdbPropertySchema& property : m_properties)
        if (property.name == name)
            return &property;
    return nullptr;
}

NdbAddPropertyResult NdbClassSchema::AddPropertySchema(NdbPropertySchemaType type, IntOrFloatType intOrFloat,
                                                       IntBaseType intBase, int width, NdbClassSchema* schema,
                                                       const std::wstring& name, const std::wstring& typeString,
                                                       const NdbFieldOffset& offset, int flags) {
    if (!schema)
        return NdbAddPropertyResult::NotAdded;
    if (!offset.IsValid()) {
        Warn(__LINE__, "zarn::NdbClassSchema::AddPropertySchema", L"property " + name + L" has no field");
        return NdbAddPropertyResult::KindMismatch;
    }
    detail::KindCodes expected = detail::CodesOfKind(offset.GetOps().kind);
    if (offset.GetOps().kind == NdbFieldKind::Unsupported || expected.type != type ||
        expected.intOrFloat != intOrFloat || expected.intBase != intBase || expected.width != width) {
        Warn(__LINE__, "zarn::NdbClassSchema::AddPropertySchema",
             L"property " + name + L" is registered with codes that do not describe its field");
        return NdbAddPropertyResult::KindMismatch;
    }
    if (schema->FindProperty(name)) {
        Warn(__LINE__, "zarn::NdbClassSchema::AddPropertySchema", L"property " + name + L" is registered twice");
        return NdbAddPropertyResult::DuplicateName;
    }
    NdbPropertySchema property;
    property.type = type;
    property.intOrFloat = intOrFloat;
    property.intBase = intBase;
    property.width = width;
    property.name = name;
    property.typeString = typeString;
    property.byteOffset = offset.GetByteOffset();
    property.flags = flags;
    property.position = static_cast<int>(schema->m_properties.size());
    property.field = offset;
    schema->m_properties.push_back(std::move(property));
    return NdbAddPropertyResult::Added;
}

NdbClassSchemaLibraryOfCode* NdbClassSchemaLibraryOfCode::GetInstance() {
    // Never destroyed: schemas are asked for until the very end of the process.
    static NdbClassSchemaLibraryOfCode* const instance = new NdbClassSchemaLibraryOfCode();
    return instance;
}

NdbClassSchema* NdbClassSchemaLibraryOfCode::CreateClassSchema(const ClassId& parentId, const ClassId& id,
                                                               const std::wstring& parentName,
                                                               const std::wstring& name,
                                                               NdbClassSchema::Factory factory,
                                                               const _GUID& moduleGuid,
                                                               const std::wstring& moduleName) {
    if (!id.IsValid()) {
        Warn(__LINE__, "zarn::NdbClassSchemaLibraryOfCode::CreateClassSchema",
             L"class " + name + L" has no valid class id");
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_schemas.find(id);
    if (found != m_schemas.end()) {
        Warn(__LINE__, "zarn::NdbClassSchemaLibraryOfCode::CreateClassSchema",
             L"class id of " + name + L" is registered already");
        return found->second.get();
    }
    auto schema =
        std::make_unique<NdbClassSchema>(parentId, id, parentName, name, std::move(factory), moduleGuid, moduleName);
    NdbClassSchema* result = schema.get();
    m_schemas.emplace(id, std::move(schema));
    m_registrationOrder.push_back(result);
    return result;
}

const NdbClassSchema* NdbClassSchemaLibraryOfCode::FindSchema(const ClassId& id) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_schemas.find(id);
    return found == m_schemas.end() ? nullptr : found->second.get();
}

std::vector<const NdbClassSchema*> NdbClassSchemaLibraryOfCode::GetSchemaChain(const NdbClassSchema* schema) const {
    std::vector<const NdbClassSchema*> chain;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The depth bound guards against a cycle of parent ids in bad registrations.
    while (schema && chain.size() < m_schemas.size() + 1) {
        chain.insert(chain.begin(), schema);
        auto parent = m_schemas.find(schema->GetParentClassId());
        schema = (parent == m_schemas.end() || parent->second.get() == schema) ? nullptr : parent->second.get();
    }
    return chain;
}

std::vector<const NdbClassSchema*> NdbClassSchemaLibraryOfCode::GetSchemas() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_registrationOrder;
}

}  // namespace zarn
