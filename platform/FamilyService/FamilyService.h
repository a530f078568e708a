#pragma once
// The family editor's service: the family manager of a family document (its
// family parameters and current type), and the bases of family forms and
// their components.
#include <map>
#include <vector>

#include "platform/Model/Element.h"
#include "platform/Model/ElementComponentBases.h"
#include "platform/Model/IDocument.h"
#include "platform/Model/Parameter.h"

namespace tolv {

class FamEntity : public zarn::Element {
    ZARN_NDB_CLASS(tolv::FamEntity)
};

class FamForm : public FamEntity {
    ZARN_NDB_CLASS(tolv::FamForm)
public:
    // A plain form depends on nothing; derived forms report their parents after it.
    void ReportParents(zarn::IElementParentReporter& reporter) const override;

    const zarn::UniIdentity& GetSubCategoryId__() const { return m_subCategoryId; }
    // Announces the change like every persisted field's setter.
    void SetSubCategoryId__(const zarn::UniIdentity& subCategory);

private:
    zarn::UniIdentity m_subCategoryId;
};

class FamGeneralForm : public FamForm {
    ZARN_NDB_CLASS(tolv::FamGeneralForm)
public:
    // True while the user edits the form's sketch; the host sets it.
    bool GetIsEditingSketch() const { return m_isEditingSketch; }
    void SetIsEditingSketch(bool editing) { m_isEditingSketch = editing; }

private:
    bool m_isEditingSketch = false;
};

class FamFormCopyStrategyComponent : public zarn::ElementCopyWithConstraintsStrategyComponent {
    ZARN_NDB_CLASS(tolv::FamFormCopyStrategyComponent)
public:
    void Report(const zarn::ICopyContext& context, zarn::ICopyStrategyReporter& reporter) const override;
};

class FamGeneralFormParametersCustomizer : public zarn::IElementParametersCustomizer {
public:
    explicit FamGeneralFormParametersCustomizer(const zarn::IElement* form) : m_form(form) {}
    const zarn::IElement* GetForm() const { return m_form; }

private:
    const zarn::IElement* m_form;
};

class FamFormParametersCustomizer : public zarn::IElementParametersCustomizer {
public:
    explicit FamFormParametersCustomizer(const zarn::IElement* form) : m_form(form) {}
    const zarn::IElement* GetForm() const { return m_form; }

private:
    const zarn::IElement* m_form;
};

class FamFamilyManager : public zarn::Element {
    ZARN_NDB_CLASS(tolv::FamFamilyManager)
public:
    // The document's family manager; null for a null document or one without.
    static const FamFamilyManager* GetFamilyManager(const zarn::IDocument* document);
    static FamFamilyManager* GetFamilyManagerFW(zarn::IDocument* document);

    // The family parameter of that definition id (IParameterDefinitionLibrary),
    // null when the family lacks it.
    const zarn::Parameter* GetFamilyParameter(int definitionId) const;
    zarn::Parameter* GetFamilyParameterFW(int definitionId);
    // Adds (or answers the existing) parameter of a definition known to the
    // document's definition library; null for an unknown definition.
    zarn::Parameter* AddFamilyParameter(const zarn::IParameterDefinition* definition);
    bool RemoveFamilyParameter(int definitionId);
    std::vector<int> GetFamilyParameterIds() const;

    const std::wstring& GetCurrentTypeName() const { return m_currentTypeName; }
    void SetCurrentTypeName(const std::wstring& name) { m_currentTypeName = name; }
    zarn::RegenDataId GetCurrentTypeNameRdId() const;

private:
    std::map<int, zarn::OwnerPtr<zarn::Parameter>> m_parameters;
    std::wstring m_currentTypeName;
};

class FamilyDocumentUtils {
public:
    // A family document with its family manager (in the given category) and
    // one family parameter for each given definition; definitions unknown to
    // the definition library are skipped.
    static zarn::OwnerPtr<zarn::IDocument> CreateFamilyDocument(
        const zarn::UniIdentity& category, const std::vector<const zarn::IParameterDefinition*>& definitions);
};

}  // namespace tolv
