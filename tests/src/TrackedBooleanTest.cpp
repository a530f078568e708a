/*
 * Tests TrackedBoolOperate, which combines two solids and carries the origin of their faces and
 * edges into the result, and TrackedUniteChain, which unites a list of solids with it. The
 * operands are boxes whose ids come from an asker bound to the fixture's record list. The boolean
 * looks up and adds origins in that same list, so ids from operands and results resolve in one
 * place. Several tests pass their own boolean function, which wraps the platform's and watches,
 * replaces or damages the source records before the tracking step reads them.
 */
#include "src/TqTrackedBoolean.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/DevService/DebugMessageMgr.h"
#include "platform/Geometry/IPolygon.h"
#include "platform/Geometry/KyBodyBuilder.h"
#include "src/Stair/TqStairNodeIdAsker.h"

namespace {

using tq::StairBodyTopoTrackingInfo;
using zarn::BodyBooleanOperation;
using zarn::IBody;
using zarn::OwnerPtr;
using zarn::Vector2d;
using zarn::Vector3d;

// Passed to each call and expected back as the file of the warnings it raises.
constexpr const char* kUnit = "TestUnit";

class TrackedBoolean : public testing::Test {
protected:
    void SetUp() override { Messages()->ClearMessages(); }
    static zarn::DebugMessageMgr* Messages() { return zarn::DebugMessageMgr::GetDebugMessageMgr(); }

    // An axis-aligned box extruded from its plan rectangle, with ids from an
    // asker of the given context.
    OwnerPtr<IBody> Box(Vector2d min, Vector2d max, double z0, double z1, bool isLanding, int index) {
        OwnerPtr<zarn::IPolygon> polygon = zarn::IPolygon::Create();
        // The first corner is repeated at the end to close the rectangle.
        polygon->AddPolyCurve(zarn::IPolyCurve::Create(
            {min, Vector2d(max.X(), min.Y()), max, Vector2d(min.X(), max.Y()), min}));
        // Only the index that fits the kind of box is passed on, the other is 0. A box made with
        // isLanding = false and index 1 thus gets landing index 0 and flight index 1. The asker
        // writes its records into the fixture's list, which has to be the list later given to the
        // boolean.
        tq::StairGraphicsNodeIdAsker asker(&list, isLanding, isLanding ? index : 0, !isLanding,
                                           isLanding ? 0 : index);
        return zarn::KyBodyBuilder::CreateExtrudeBody(&asker, zarn::Coordinate3d(), polygon.get(), Vector3d::UnitZ,
                                                      z0, z1, tq::MakeSequentialIndices(1, 4));
    }

    // Every face and edge id resolves to a record; answers the records of the faces.
    std::vector<StairBodyTopoTrackingInfo> FaceRecords(const IBody& body) {
        std::vector<StairBodyTopoTrackingInfo> records;
        for (int i = 0; i < body.GetFaceCount(); ++i)
            records.push_back(list.GetTopoTrackingInfo(body.GetFace(i)->GetTopologyId()));
        // The records of the edges are looked up and dropped: a lookup that finds nothing leaves a
        // warning, and the count below picks that up.
        for (int j = 0; j < body.GetEdgeCount(); ++j)
            list.GetTopoTrackingInfo(body.GetEdge(j)->GetTopologyId());
        // Counts everything since the messages were last cleared, so a failed lookup earlier in
        // the same test also shows here.
        EXPECT_EQ(Messages()->CountMessages(L"未找到相应的拓扑信息"), 0u) << "an id that names no record";
        return records;
    }

    tq::StairBodyTopoTrackingInfos list;
};

// A long landing slab with a flight block pushed through it, clear of the
// slab's faces: the union splits each of the block's four long faces into a
// piece on either side of the slab.
struct Crossing {
    // The block reaches 50 beyond the slab on both sides in y. In x it runs from 100 to 200 inside
    // 0 to 300, and the tests give it heights 20 to 60 inside 0 to 100, so no face of one lies in
    // a face of the other.
    Vector2d slabMin{0, 0}, slabMax{300, 100};
    Vector2d blockMin{100, -50}, blockMax{200, 150};
};

TEST_F(TrackedBoolean, UnionKeepsOriginsAndGivesSplitPiecesFreshIdsOfTheSameOrigin) {
    const Crossing c;
    OwnerPtr<IBody> slab = Box(c.slabMin, c.slabMax, 0, 100, true, 0);
    OwnerPtr<IBody> block = Box(c.blockMin, c.blockMax, 20, 60, false, 1);
    ASSERT_TRUE(slab && block);
    // Taken after both boxes are built, so records from this number on can only come from the
    // boolean.
    const std::size_t recordsBefore = list.GetRecords().size();

    // The platform's boolean, watched: its edge records tell which edges are new.
    std::vector<zarn::BoolResultEdgeSourceData> edgeSources;
    const tq::SourceTrackingBoolean watched =
        [&](const IBody* a, const IBody* b, BodyBooleanOperation op, std::vector<zarn::BoolResultFaceSourceData>& faces,
            std::vector<zarn::BoolResultEdgeSourceData>& edges, double tolerance) {
            OwnerPtr<IBody> r = zarn::AlgorithmBodyTopologyOperate::BoolOperate(a, b, op, faces, edges, tolerance);
            // Copies the edge records out, since the vector belongs to the code that calls this
            // function. The test needs them later to know which result edges are new.
            edgeSources = edges;
            return r;
        };
    OwnerPtr<IBody> result =
        tq::TrackedBoolOperate(kUnit, slab.get(), block.get(), BodyBooleanOperation::Unite, &list, watched);
    ASSERT_TRUE(result);
    // The part of the block inside the slab adds nothing. Outside it are two pieces 100 wide, 50
    // long and 40 high, together 400,000, on top of the slab's 3,000,000.
    EXPECT_NEAR(result->GetVolume(), 300.0 * 100 * 100 + 100.0 * 100 * 40, 1e-3);

    std::map<int, int> idUses;
    int landingFaces = 0, flightFaces = 0;
    for (const StairBodyTopoTrackingInfo& record : FaceRecords(*result)) {
        // Counts faces per id. A split face must not leave its id on both pieces, as the id could
        // then no longer tell them apart.
        ++idUses[record.topoId];
        EXPECT_EQ(record.encodingFlag, 1) << "face records come from face tracking objects";
        if (record.isLanding) {
            EXPECT_EQ(record.landingIndex, 0);
            ++landingFaces;
        } else {
            EXPECT_TRUE(record.isFlight);
            EXPECT_EQ(record.flightIndex, 1);
            ++flightFaces;
        }
    }
    for (const auto& [id, uses] : idUses)
        EXPECT_EQ(uses, 1) << "faces share id " << id;
    // The slab keeps its 6 faces (two of them now with a hole); the block's
    // four long faces each fall into two pieces, its two ends stay whole.
    EXPECT_EQ(landingFaces, 6);
    // Four long faces in two pieces each make 8, and the two ends bring it to 10.
    EXPECT_EQ(flightFaces, 10);

    // New edges (where block and slab meet) got fresh records with an empty origin.
    ASSERT_EQ(edgeSources.size(), static_cast<std::size_t>(result->GetEdgeCount()));
    int newEdges = 0;
    for (int j = 0; j < result->GetEdgeCount(); ++j) {
        const StairBodyTopoTrackingInfo r = list.GetTopoTrackingInfo(result->GetEdge(j)->GetTopologyId());
        // Source records and result edges share one index, which is why the sizes were compared
        // first.
        if (edgeSources[j].isNewEdge) {
            ++newEdges;
            EXPECT_GE(static_cast<std::size_t>(r.topoId), recordsBefore);
            // A default record has no origin, so an equal key means that the new edge was assigned
            // to neither operand.
            EXPECT_TRUE(r.HasSameKey(StairBodyTopoTrackingInfo{})) << "edge " << j;
        } else {
            // The two flags must differ: an edge that isn't new comes from the landing or from the
            // flight, never from both or neither.
            EXPECT_NE(r.isLanding, r.isFlight) << "edge " << j << " lost its origin";
        }
    }
    // Each of the block's four long faces pierces the slab's two long faces.
    EXPECT_EQ(newEdges, 8);
}

// No boolean function is passed, so the default one runs. Indices 2 and 4 differ from each other
// and from 0, which makes a mixed-up or missing origin visible.
TEST_F(TrackedBoolean, CutFacesFromTheToolCarryTheToolsOrigin) {
    const Crossing c;
    OwnerPtr<IBody> slab = Box(c.slabMin, c.slabMax, 0, 100, true, 2);
    OwnerPtr<IBody> block = Box(c.blockMin, c.blockMax, 20, 60, false, 4);
    OwnerPtr<IBody> result =
        tq::TrackedBoolOperate(kUnit, slab.get(), block.get(), BodyBooleanOperation::Subtract, &list);
    ASSERT_TRUE(result);
    // The block takes 100 * 100 * 40 = 400,000 out of the slab, leaving 2,600,000.
    EXPECT_NEAR(result->GetVolume(), 300.0 * 100 * 100 - 100.0 * 100 * 40, 1e-3);
    int toolFaces = 0;
    for (const StairBodyTopoTrackingInfo& record : FaceRecords(*result)) {
        if (record.isFlight) {
            EXPECT_EQ(record.flightIndex, 4);
            ++toolFaces;
        } else {
            EXPECT_TRUE(record.isLanding);
            EXPECT_EQ(record.landingIndex, 2);
        }
    }
    // The block's two ends lie outside the slab and leave no face in the result, so only its four
    // long faces remain.
    EXPECT_EQ(toolFaces, 4) << "the tunnel's two walls, floor and ceiling come from the block";
}

// The source records alone decide between an inherited and a fresh id, and
// which operand a record names; the geometry of the result does not.
TEST_F(TrackedBoolean, SourceRecordsDecideBetweenInheritedAndFreshIds) {
    const Crossing c;
    OwnerPtr<IBody> slab = Box(c.slabMin, c.slabMax, 0, 100, true, 3);
    OwnerPtr<IBody> block = Box(c.blockMin, c.blockMax, 20, 60, false, 5);
    // Order matters: operandIndex 0 in a source record means the first body passed to the boolean
    // and 1 the second.
    const IBody* operands[] = {slab.get(), block.get()};
    struct FaceCase {
        zarn::BoolResultFaceSourceData record;
        bool fresh;
    };
    // A face gets a fresh id only if its flag is set and its count is above 0. So {0, 0, true, 0}
    // and {0, 1, false, 3} keep their source's id, while {1, 2, true, 1} gets a new one.
    const FaceCase faces[] = {
        {{0, 0, true, 0}, false},   // flagged, but the first piece: the source's own id
        {{0, 1, false, 3}, false},  // a count without the flag: likewise
        {{1, 2, true, 1}, true},    // a later piece of the second operand's face
        {{1, 3, true, 4}, true},
        {{1, 4, false, 0}, false},  // the second operand's own id
    };
    zarn::BoolResultEdgeSourceData newEdge;  // new, whatever the other fields say
    newEdge.operandIndex = 1;
    newEdge.sourceIndex = 0;
    newEdge.flag = true;
    newEdge.count = 2;
    newEdge.isNewEdge = true;
    zarn::BoolResultEdgeSourceData keptEdge;
    // The flag and the count stay at their defaults; this edge is expected to keep the id of its
    // source, edge 5 of the block.
    keptEdge.operandIndex = 1;
    keptEdge.sourceIndex = 5;
    // Edges follow the same rule as faces: flag set and count 1 make this a later piece, so it
    // needs a fresh id with the origin of the slab's edge 2.
    zarn::BoolResultEdgeSourceData splitEdge;
    splitEdge.operandIndex = 0;
    splitEdge.sourceIndex = 2;
    splitEdge.flag = true;
    splitEdge.count = 1;
    const zarn::BoolResultEdgeSourceData edges[] = {newEdge, keptEdge, splitEdge};

    const tq::SourceTrackingBoolean scripted =
        [&](const IBody* a, const IBody* b, BodyBooleanOperation op, std::vector<zarn::BoolResultFaceSourceData>& f,
            std::vector<zarn::BoolResultEdgeSourceData>& e, double tolerance) {
            // The real boolean runs first, so the result is a proper body and the number of
            // records matches it. Only the leading five face records and three edge records are
            // then overwritten, which keeps the counts right. at() throws if the result has fewer.
            OwnerPtr<IBody> r = zarn::AlgorithmBodyTopologyOperate::BoolOperate(a, b, op, f, e, tolerance);
            for (std::size_t i = 0; i < std::size(faces); ++i)
                f.at(i) = faces[i].record;
            for (std::size_t j = 0; j < std::size(edges); ++j)
                e.at(j) = edges[j];
            return r;
        };
    // Fresh ids continue from the number of records already in the list, so its size before the
    // call is the first id to expect.
    const std::int32_t firstFresh = static_cast<std::int32_t>(list.GetRecords().size());
    OwnerPtr<IBody> result =
        tq::TrackedBoolOperate(kUnit, slab.get(), block.get(), BodyBooleanOperation::Unite, &list, scripted);
    ASSERT_TRUE(result);

    // Advances only when a face is expected to be fresh, so the test also fixes that fresh ids go
    // out in face order without gaps: faces 2 and 3 get firstFresh and firstFresh + 1.
    std::int32_t nextFresh = firstFresh;
    for (std::size_t i = 0; i < std::size(faces); ++i) {
        SCOPED_TRACE(i);
        const zarn::BoolResultFaceSourceData& record = faces[i].record;
        // The expected id is read from the operand named by the scripted record, not from where
        // the face actually came from in the geometry.
        const std::int32_t sourceId = operands[record.operandIndex]->GetFace(record.sourceIndex)->GetTopologyId();
        const std::int32_t id = result->GetFace(static_cast<int>(i))->GetTopologyId();
        if (!faces[i].fresh) {
            EXPECT_EQ(id, sourceId);
            continue;
        }
        EXPECT_EQ(id, nextFresh++);
        // The id is new but the origin is copied: both ids must lead to records with the same key.
        EXPECT_TRUE(list.GetTopoTrackingInfo(id).HasSameKey(list.GetTopoTrackingInfo(sourceId)));
        // Both fresh faces name operand 1, the block, which was built as a flight.
        EXPECT_TRUE(list.GetTopoTrackingInfo(id).isFlight);
    }

    // Edge 0 was scripted with a valid source, a flag and a count, yet being new must win: a fresh
    // id and an empty origin.
    const StairBodyTopoTrackingInfo newRecord = list.GetTopoTrackingInfo(result->GetEdge(0)->GetTopologyId());
    EXPECT_GE(newRecord.topoId, firstFresh);
    EXPECT_TRUE(newRecord.HasSameKey(StairBodyTopoTrackingInfo{}));
    // Edge 1 is neither new nor split, so it takes over the id itself and needs no new record.
    EXPECT_EQ(result->GetEdge(1)->GetTopologyId(), block->GetEdge(5)->GetTopologyId());
    const StairBodyTopoTrackingInfo splitRecord = list.GetTopoTrackingInfo(result->GetEdge(2)->GetTopologyId());
    EXPECT_GE(splitRecord.topoId, firstFresh);
    EXPECT_TRUE(splitRecord.HasSameKey(list.GetTopoTrackingInfo(slab->GetEdge(2)->GetTopologyId())));
    EXPECT_TRUE(splitRecord.isLanding);
    EXPECT_EQ(splitRecord.landingIndex, 3);
    EXPECT_EQ(Messages()->CountMessages(L"未找到相应的拓扑信息"), 0u);
}

// The boolean must deliver one source record per face and per edge of the result. One face record
// too few or one edge record too many makes the call return an empty result with a warning of its
// own for each kind.
TEST_F(TrackedBoolean, MismatchedRecordsGiveAnEmptyResultAndLeaveTheListAlone) {
    const Crossing c;
    OwnerPtr<IBody> slab = Box(c.slabMin, c.slabMax, 0, 100, true, 0);
    OwnerPtr<IBody> block = Box(c.blockMin, c.blockMax, 20, 60, false, 1);
    struct Case {
        bool dropFace;
        const wchar_t* warning;
    };
    for (const Case& k : {Case{true, L"BoolOperate面Track不匹配"}, Case{false, L"BoolOperate边Track不匹配"}}) {
        const tq::SourceTrackingBoolean shortOfOne =
            [&](const IBody* a, const IBody* b, BodyBooleanOperation op,
                std::vector<zarn::BoolResultFaceSourceData>& faces, std::vector<zarn::BoolResultEdgeSourceData>& edges,
                double tolerance) {
                OwnerPtr<IBody> r = zarn::AlgorithmBodyTopologyOperate::BoolOperate(a, b, op, faces, edges, tolerance);
                // Damages one kind of record per pass and leaves the other intact, so the warning
                // shows which check caught it.
                if (k.dropFace)
                    faces.pop_back();
                else
                    edges.push_back(zarn::BoolResultEdgeSourceData());
                return r;
            };
        // The list must have the same size after the failed call, so the counts have to be checked
        // before any fresh record is added.
        const std::size_t records = list.GetRecords().size();
        EXPECT_FALSE(tq::TrackedBoolOperate(kUnit, slab.get(), block.get(), BodyBooleanOperation::Unite, &list,
                                            shortOfOne));
        // Messages aren't cleared between the passes; a count of one works because each pass
        // expects a different text.
        EXPECT_EQ(Messages()->CountMessages(k.warning, "BoolOperate"), 1u);
        EXPECT_EQ(list.GetRecords().size(), records);
    }
    EXPECT_EQ(Messages()->GetMessages().front().file, kUnit);
}

// Separates two outcomes. A boolean without a result, or a call without a list, gives an empty
// pointer; single bad source records cost only a warning each and the body is still returned.
TEST_F(TrackedBoolean, FailedOrEmptyBooleansAndBadRecordsAreReported) {
    OwnerPtr<IBody> slab = Box({0, 0}, {100, 100}, 0, 100, true, 0);
    // Stands 400 away from the slab in x and y, so the intersection below is empty while a union
    // still gives a body.
    OwnerPtr<IBody> far = Box({500, 500}, {600, 600}, 0, 100, false, 0);
    EXPECT_FALSE(tq::TrackedBoolOperate(kUnit, slab.get(), far.get(), BodyBooleanOperation::Intersect, &list));
    EXPECT_FALSE(tq::TrackedBoolOperate(kUnit, slab.get(), nullptr, BodyBooleanOperation::Unite, &list));
    // Covers both calls above: the empty intersection and the missing operand lead to the same
    // warning.
    EXPECT_EQ(Messages()->CountMessages(L"BoolOperate失败"), 2u);
    EXPECT_FALSE(tq::TrackedBoolOperate(kUnit, slab.get(), far.get(), BodyBooleanOperation::Unite, nullptr));

    // Records that name no operand or no source are skipped with a warning;
    // the result still comes back.
    const tq::SourceTrackingBoolean scrambled =
        [](const IBody* a, const IBody* b, BodyBooleanOperation op, std::vector<zarn::BoolResultFaceSourceData>& faces,
           std::vector<zarn::BoolResultEdgeSourceData>& edges, double tolerance) {
            OwnerPtr<IBody> r = zarn::AlgorithmBodyTopologyOperate::BoolOperate(a, b, op, faces, edges, tolerance);
            // An operand index other than 0 or 1 names no body, and index 999 lies beyond the
            // faces and edges of a box. Faces 0 and 1 get one fault each.
            faces[0].operandIndex = 7;
            faces[1].sourceIndex = 999;
            // Forced to false because a new edge is given an empty origin without its operand or
            // source being looked at, and the bad indices would then go unnoticed.
            edges[0].isNewEdge = false;
            edges[0].operandIndex = -1;
            edges[1].isNewEdge = false;
            edges[1].operandIndex = 1;
            edges[1].sourceIndex = 999;
            return r;
        };
    // Drops the warnings of the failed calls above, so the counts below belong to the scrambled
    // records alone.
    Messages()->ClearMessages();
    EXPECT_TRUE(tq::TrackedBoolOperate(kUnit, slab.get(), far.get(), BodyBooleanOperation::Unite, &list, scrambled));
    // Two of each: one from a face and one from an edge. A missing source edge is reported with
    // the same text as a missing source face.
    EXPECT_EQ(Messages()->CountMessages(L"pBody为空"), 2u);
    EXPECT_EQ(Messages()->CountMessages(L"pSourceFace为空"), 2u);
}

// Two warnings are expected in a fixed order: first the kernel's reason, raised by the platform's
// own function, then the general one from the tracked boolean, which carries the caller's unit.
TEST_F(TrackedBoolean, KernelFailureIsWarnedWithTheKernelsReasonBeforeItsOwnWarning) {
    // Operands this large make the kernel's boolean give up with an alert.
    OwnerPtr<IBody> a = Box({0, 0}, {1e20, 1e20}, 0, 1e20, true, 0);
    // Shares the region from 5e19 to 1e20 with the first box on all three axes, so the two solids
    // really intersect.
    OwnerPtr<IBody> b = Box({5e19, 5e19}, {1.5e20, 1.5e20}, 5e19, 1.5e20, false, 0);
    ASSERT_TRUE(a && b);
    Messages()->ClearMessages();
    EXPECT_FALSE(tq::TrackedBoolOperate(kUnit, a.get(), b.get(), BodyBooleanOperation::Unite, &list));
    const std::vector<zarn::DebugMessage> warnings = Messages()->GetMessages();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].function, "zarn::AlgorithmBodyTopologyOperate::BoolOperate");
    // rfind with position 0 can only match at the very start, so this tests for a prefix and
    // leaves the rest of the reason open.
    EXPECT_EQ(warnings[0].message.rfind(L"kernel error: BOPAlgo_Alert", 0), 0u);
    EXPECT_EQ(warnings[1].file, kUnit);
    EXPECT_EQ(warnings[1].function, "BoolOperate");
    EXPECT_EQ(warnings[1].message, L"BoolOperate失败");
}

}  // namespace

namespace {

// Three slabs side by side, overlapping pairwise and flush on their tops and
// bottoms, so that the overlaps' faces could come from either neighbour.
struct Row {
    // The fields run in the order of the x axis; the tests put them into the list in the same
    // order.
    OwnerPtr<IBody> left, middle, right;
};

}  // namespace

// Fixes the order of unions: the list left, middle, right becomes left+right, middle and then a
// single body. The test repeats these two steps by hand and compares ids, positions and the number
// of records. Another order could give the flush faces other origins.
TEST_F(TrackedBoolean, ChainUnitesTheFirstWithTheLastThenWithTheNewLast) {
    // The slabs span 0 to 200, 150 to 350 and 300 to 500 in x. Neighbours overlap by 50, while
    // left and right are 100 apart, so the first union of the chain joins two solids that don't
    // touch.
    const Row a{Box({0, 0}, {200, 100}, 0, 50, true, 0), Box({150, 0}, {350, 100}, 0, 50, false, 1),
                Box({300, 0}, {500, 100}, 0, 50, false, 2)};
    // Clones of the same bodies and the same records in both lists, so ids
    // compare directly.
    tq::StairBodyTopoTrackingInfos byHand = list;
    const OwnerPtr<IBody> step =
        tq::TrackedBoolOperate(kUnit, a.left.get(), a.right.get(), BodyBooleanOperation::Unite, &byHand);
    ASSERT_TRUE(step);
    const OwnerPtr<IBody> expected =
        tq::TrackedBoolOperate(kUnit, step.get(), a.middle.get(), BodyBooleanOperation::Unite, &byHand);
    ASSERT_TRUE(expected);

    std::vector<OwnerPtr<IBody>> bodies;
    // The chain works on clones because the originals were operands of the steps by hand and are
    // still owned by the row.
    bodies.push_back(a.left->CloneBody());
    bodies.push_back(a.middle->CloneBody());
    bodies.push_back(a.right->CloneBody());
    // The pair in braces is the function name and the text of the chain's own warning, used if a
    // union fails. The vector is changed in place.
    tq::TrackedUniteChain(kUnit, {"Unite", L"合并失败"}, bodies, &list);
    ASSERT_EQ(bodies.size(), 1u);
    const IBody& chain = *bodies.front();
    ASSERT_EQ(chain.GetFaceCount(), expected->GetFaceCount());
    ASSERT_EQ(chain.GetEdgeCount(), expected->GetEdgeCount());
    for (int i = 0; i < chain.GetFaceCount(); ++i) {
        EXPECT_EQ(chain.GetFace(i)->GetTopologyId(), expected->GetFace(i)->GetTopologyId()) << "face " << i;
        // Equal ids alone could sit on different faces, so the position of each face is compared
        // as well.
        EXPECT_NEAR((chain.GetFace(i)->GetCentroid() - expected->GetFace(i)->GetCentroid()).Length(), 0.0, 1e-9);
    }
    for (int j = 0; j < chain.GetEdgeCount(); ++j) {
        EXPECT_EQ(chain.GetEdge(j)->GetTopologyId(), expected->GetEdge(j)->GetTopologyId()) << "edge " << j;
        EXPECT_NEAR((chain.GetEdge(j)->GetMidPoint() - expected->GetEdge(j)->GetMidPoint()).Length(), 0.0, 1e-9);
    }
    // Equal sizes mean that the chain added just as many records as the two steps by hand.
    EXPECT_EQ(list.GetRecords().size(), byHand.GetRecords().size());
    EXPECT_EQ(Messages()->GetMessageCount(), 0u);
}

TEST_F(TrackedBoolean, ChainStopsAtItsFirstFailureWithOneWarning) {
    // Left with right succeeds, that union with the middle fails: the first
    // entry holds the union so far and the middle slab stays behind it.
    Row a{Box({0, 0}, {200, 100}, 0, 50, true, 0), Box({150, 0}, {350, 100}, 0, 50, false, 1),
          Box({300, 0}, {500, 100}, 0, 50, false, 2)};
    // Read now, since the slab is moved into the vector below and the row's pointer then no longer
    // owns it.
    const double middleVolume = a.middle->GetVolume();
    std::vector<OwnerPtr<IBody>> bodies;
    bodies.push_back(std::move(a.left));
    bodies.push_back(std::move(a.middle));
    bodies.push_back(std::move(a.right));
    int calls = 0;
    const tq::SourceTrackingBoolean failingSecond =
        [&calls](const IBody* x, const IBody* y, BodyBooleanOperation op,
                 std::vector<zarn::BoolResultFaceSourceData>& faces,
                 std::vector<zarn::BoolResultEdgeSourceData>& edges, double tolerance) {
            // The first union runs normally; the second returns an empty body without touching the
            // record vectors, which the tracked boolean treats as a failure.
            if (++calls == 2)
                return OwnerPtr<IBody>();
            return zarn::AlgorithmBodyTopologyOperate::BoolOperate(x, y, op, faces, edges, tolerance);
        };
    tq::TrackedUniteChain(kUnit, {"Unite", L"合并失败"}, bodies, &list, failingSecond);
    EXPECT_EQ(calls, 2);
    // The left slab's entry now holds the first union and the right slab's entry is gone. The
    // failed step must remove nothing more, so the middle slab isn't lost.
    ASSERT_EQ(bodies.size(), 2u);
    // Each slab measures 200 * 100 * 50 = 1,000,000. Left and right don't overlap, so their union
    // has the full 2,000,000.
    EXPECT_NEAR(bodies[0]->GetVolume(), 200.0 * 100 * 50 * 2, 1e-6) << "left and right, apart";
    EXPECT_NEAR(bodies[1]->GetVolume(), middleVolume, 1e-6);
    // The failure is reported on two levels, once by the boolean and once by the chain with the
    // text passed to it, and the total of two excludes further messages.
    EXPECT_EQ(Messages()->CountMessages(L"BoolOperate失败", "BoolOperate"), 1u);
    EXPECT_EQ(Messages()->CountMessages(L"合并失败", "Unite"), 1u);
    EXPECT_EQ(Messages()->GetMessageCount(), 2u);
}
