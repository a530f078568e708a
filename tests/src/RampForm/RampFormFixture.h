/*
 * Supplies the ramps category, the parameter definitions, a sample contour and the test base class
 * that brings them together. SetUp clears the log and notifications, makes the document, finds its
 * family manager and then writes the parameter values, so a derived fixture has to run it before
 * using m_document or m_manager. The helpers for making and filling documents are static and take
 * the document as an argument where they need one, so a test can prepare a second family the same
 * way. Parameters are reached through RampParameter, whose values index the list of definitions.
 */
#pragma once
// A family document for ramp forms: the family manager in a ramps category
// with the three ramp parameters, filled with a buildable ramp of one straight
// segment and the landing at its top.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/FamilyService/FamilyService.h"
#include "platform/Geometry/ILine2d.h"
#include "platform/Model/Transaction.h"
#include "src/Ramp/MurnRampBuiltInParameterDefinitionsNew.h"
#include "src/Ramp/TqRampContour.h"
#include "src/Ramp/TqRampFamilyForm.h"
#include "tests/src/Ramp/RampGeometryFixtures.h"

namespace rampformtest {

// The function-local static is built on first use and shared by all callers, so the returned
// reference stays good for the whole run.
inline const zarn::UniIdentity& RampsCategory() {
    static const zarn::UniIdentity category(_GUID{0x4A3B9, 0x11, 0x22, {1, 2, 3, 4, 5, 6, 7, 8}}, L"Ramps");
    return category;
}

// The order has to match RampDefinitions, because ParameterOf uses the value as an index into that
// list. RampParameterCount is 3 and serves as a loop bound, not as a parameter.
enum RampParameter { LandingThickness, SegmentThickness, Contour, RampParameterCount };

// The three definitions in the order the ramp reads them.
inline std::vector<const zarn::IParameterDefinition*> RampDefinitions() {
    return {::GetParamDef_RampLandingThicknessBuiltInParameter(), ::GetParamDef_RampSegmentThicknessBuiltInParameter(),
            ::GetParamDef_RampContourBuiltInParameter()};
}

// A segment 1200 wide running 3000 up the Y axis at a slope of 1 in 12 from
// height 0, and a landing 1500 deep whose top meets the segment's top end.
inline constexpr double kRise = 3000.0 / 12.0;

// Built from the inside out, since an owner takes its parts by move: line and section into the
// segment, segment and landing into the lists, the lists into the contour. A call makes a fresh
// object, so one can be handed to a family and another kept for comparison.
inline zarn::OwnerPtr<tq::RampContour> StraightRampWithLanding() {
    zarn::OwnerPtr<tq::RampPositionLine> line(
        new tq::RampPositionLine(zarn::ILine2d::Create(zarn::Vector2d(0, 0), zarn::Vector2d(0, 3000))));
    // The setter takes an angle, not a ratio: 1 in 12 is about 0.083 radians, or 4.76 degrees.
    line->SetSlopeAngle(std::atan(1.0 / 12.0));
    line->SetStartHeight(0.0);
    // From x = -600 to 600 the outline is 1200 wide, matching SetWidth, and lies centred on the
    // position line at x = 0.
    zarn::OwnerPtr<tq::RampSegmentSection> section(new tq::RampSegmentSection(ramptest::Rectangle(-600, 0, 600, 3000)));
    section->SetWidth(1200);
    zarn::OwnerPtr<tq::RampSegmentDescription> segment(new tq::RampSegmentDescription());
    segment->SetSection(std::move(section));
    segment->SetPositionLine(std::move(line));
    // Starts at y = 3000, exactly where the segment ends, so the two plans share an edge without
    // overlapping.
    zarn::OwnerPtr<tq::RampLandingProfile> landing(new tq::RampLandingProfile(ramptest::Rectangle(-600, 3000, 600, 4500)));
    landing->SetLandingRelativeHeight(kRise);

    std::vector<zarn::OwnerPtr<tq::RampSegmentDescription>> segments;
    segments.push_back(std::move(segment));
    std::vector<zarn::OwnerPtr<tq::RampLandingProfile>> landings;
    landings.push_back(std::move(landing));
    zarn::OwnerPtr<tq::RampContour> contour(new tq::RampContour());
    contour->SetSegmentProfiles(std::move(segments));
    contour->SetLandingProfiles(std::move(landings));
    return contour;
}

class RampFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        zarn::DebugMessageMgr::GetDebugMessageMgr()->ClearMessages();
        zarn::NotificationUtils::ClearNotifications();
        m_document = MakeFamilyDocument();
        // A fatal failure in SetUp makes gtest skip the test body, so tests can use the document
        // and manager without checking them.
        ASSERT_TRUE(m_document);
        m_manager = tolv::FamFamilyManager::GetFamilyManagerFW(m_document.get());
        ASSERT_NE(m_manager, nullptr);
        FillParameters(m_document.get());
    }

    static zarn::OwnerPtr<zarn::IDocument> MakeFamilyDocument() {
        return tolv::FamilyDocumentUtils::CreateFamilyDocument(RampsCategory(), RampDefinitions());
    }
    static zarn::Parameter* ParameterOf(zarn::IDocument* document, RampParameter which) {
        // The id is looked up by identity in the given document's own library, so the same enum
        // value works for any document holding these definitions.
        const int id = zarn::IParameterDefinitionLibrary::Get(document)->FindIdByIdentity(
            RampDefinitions()[static_cast<std::size_t>(which)]->GetIdentity());
        return tolv::FamFamilyManager::GetFamilyManagerFW(document)->GetFamilyParameterFW(id);
    }
    // Also serves to restore good values after a test has spoiled them. It only sets values and
    // does not bring back a removed parameter.
    static void FillParameters(zarn::IDocument* document) {
        ParameterOf(document, LandingThickness)->SetDouble(150);
        ParameterOf(document, SegmentThickness)->SetDouble(200);
        ParameterOf(document, Contour)->SetCustomData(StraightRampWithLanding());
    }
    zarn::Parameter* Parameter(RampParameter which) { return ParameterOf(m_document.get(), which); }

    static std::size_t Warnings(const std::wstring& message) {
        return zarn::DebugMessageMgr::GetDebugMessageMgr()->CountMessages(message);
    }
    static std::size_t Warnings(const std::wstring& message, const char* function) {
        return zarn::DebugMessageMgr::GetDebugMessageMgr()->CountMessages(message, function);
    }
    static std::size_t AllWarnings() { return zarn::DebugMessageMgr::GetDebugMessageMgr()->GetMessageCount(); }

    zarn::OwnerPtr<zarn::IDocument> m_document;
    // Points to an element of m_document and is of use only while that document lives.
    tolv::FamFamilyManager* m_manager = nullptr;
};

}  // namespace rampformtest
