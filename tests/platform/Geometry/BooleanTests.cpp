/*
 * Checks union, cut and intersection of solids, and the merging of coplanar faces, on boxes whose
 * results can be worked out by hand. A run keeps the result body together with records that tell
 * which operand face or edge each result face or edge came from. A shared checker tests these
 * records against both operands, and the tests then compare volumes, counts and ids. The merge
 * tests begin with a union and hand its body to the merge. Ids come from a recording asker or are
 * set by the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "BodyFixtures.h"
#include "RecordingAsker.h"
#include "platform/Geometry/AlgorithmBodyTopologyOperate.h"

using namespace zarn;

namespace {

// Entry i of each list describes face or edge i of the body, so the lists mean something only
// together with this body.
struct BoolRun {
    OwnerPtr<IBody> body;
    std::vector<BoolResultFaceSourceData> faces;
    std::vector<BoolResultEdgeSourceData> edges;
};

// The body stays null when the operation gives no result, so callers assert it before they look at
// the records.
BoolRun RunBoolean(const IBody* a, const IBody* b, BodyBooleanOperation op, double tolerance = 0.1) {
    BoolRun run;
    run.body = AlgorithmBodyTopologyOperate::BoolOperate(a, b, op, run.faces, run.edges, tolerance);
    return run;
}

// One record per result face and edge, each naming an existing source, and
// flag/count numbering the pieces of each source in result order.
::testing::AssertionResult RecordsAreConsistent(const BoolRun& run, const IBody& a, const IBody& b) {
    const IBody* operands[2] = {&a, &b};
    // Reads the body without a null test; it must be present. The sizes are compared first because
    // the loops below use one index for records and for body parts.
    if (static_cast<int>(run.faces.size()) != run.body->GetFaceCount())
        return ::testing::AssertionFailure() << run.faces.size() << " face records for "
                                             << run.body->GetFaceCount() << " faces";
    if (static_cast<int>(run.edges.size()) != run.body->GetEdgeCount())
        return ::testing::AssertionFailure() << run.edges.size() << " edge records for "
                                             << run.body->GetEdgeCount() << " edges";
    // Groups the result faces by operand and source face. Indices are added in rising order, so
    // the position in a list is the piece number that count must hold.
    std::map<std::pair<int, int>, std::vector<size_t>> pieces;
    for (size_t i = 0; i < run.faces.size(); ++i) {
        const auto& r = run.faces[i];
        // The operand index is checked before it is used to index the array; the order of these
        // conditions matters.
        if (r.operandIndex < 0 || r.operandIndex > 1 || !operands[r.operandIndex]->GetFace(r.sourceIndex))
            return ::testing::AssertionFailure() << "face " << i << " names no source face";
        pieces[{r.operandIndex, r.sourceIndex}].push_back(i);
    }
    for (const auto& [source, list] : pieces)
        for (size_t n = 0; n < list.size(); ++n) {
            const auto& r = run.faces[list[n]];
            // An unsplit source has one piece with flag false and count 0. One split in two has
            // flag true on both, with counts 0 and 1.
            if (r.count != static_cast<int>(n) || r.flag != (list.size() > 1))
                return ::testing::AssertionFailure() << "face " << list[n] << " has flag " << r.flag << " count "
                                                     << r.count << " as piece " << n << " of " << list.size();
        }
    // Straight edges only: a traced edge lies on its source edge, a new edge
    // on no edge of either operand.
    auto onSegment = [](const IEdge& source, const Vector3d& p) {
        Vector3d a = source.GetStartPoint(), b = source.GetEndPoint();
        Vector3d ab = b - a;
        // Clamping limits the test to the segment itself. For an edge from x = 0 to 10 and a point
        // at x = 12, t is 1.2, becomes 1, and the distance is 2, so the point is off the edge. The
        // edge must have a length above zero.
        double t = std::clamp((p - a).Dot(ab) / ab.SquaredLength(), 0.0, 1.0);
        return (a + ab * t - p).Length() < 1e-6;
    };
    for (size_t i = 0; i < run.edges.size(); ++i) {
        const auto& r = run.edges[i];
        // The midpoint is used because the ends of a new edge may well touch operand edges, which
        // would prove nothing.
        Vector3d mid = run.body->GetEdge(static_cast<int>(i))->GetMidPoint();
        if (r.isNewEdge) {
            for (const IBody* operand : operands)
                for (int k = 0; k < operand->GetEdgeCount(); ++k)
                    if (onSegment(*operand->GetEdge(k), mid))
                        return ::testing::AssertionFailure() << "new edge " << i << " lies on an operand edge";
            // A new edge has no source, so the checks below do not apply to it.
            continue;
        }
        if (r.operandIndex < 0 || r.operandIndex > 1 || !operands[r.operandIndex]->GetEdge(r.sourceIndex))
            return ::testing::AssertionFailure() << "edge " << i << " names no source edge";
        if (!onSegment(*operands[r.operandIndex]->GetEdge(r.sourceIndex), mid))
            return ::testing::AssertionFailure() << "edge " << i << " does not lie on its source edge";
    }
    return ::testing::AssertionSuccess();
}

// Gives the distinct source faces of one operand. A face split into several pieces appears once.
std::set<int> SourcesOf(const BoolRun& run, int operand) {
    std::set<int> sources;
    for (const auto& r : run.faces)
        if (r.operandIndex == operand)
            sources.insert(r.sourceIndex);
    return sources;
}

class OverlappingCubes : public ::testing::Test {
protected:
    // A = [0,10]^3, B = [5,15]^3: they share the cube [5,10]^3.
    OwnerPtr<IBody> a = MakeBox(0, 0, 0, 10, 10, 10);
    OwnerPtr<IBody> b = MakeBox(5, 5, 5, 15, 15, 15);
};

}  // namespace

TEST_F(OverlappingCubes, CutIntersectAndUniteHaveHandComputedVolumes) {
    struct Case {
        BodyBooleanOperation op;
        // Each cube has volume 1000 and the shared one 125: the cut leaves 1000 - 125 = 875, the
        // intersection 125, the union 2000 - 125 = 1875.
        double volume;
        // The cut keeps six faces of A and gains three notch walls from B, which makes 9. The
        // intersection has three from each cube, the union six from each.
        int faces;
        std::set<int> fromFirst;
        // For the cut these are B's faces at its low x, y and z, the ones that lie inside A.
        std::set<int> fromSecond;
    };
    // Face indices: side faces y=lo 0, x=hi 1, y=hi 2, x=lo 3; bottom 4; top 5.
    const Case cases[] = {
        {BodyBooleanOperation::Subtract, 875.0, 9, {0, 1, 2, 3, 4, 5}, {0, 3, 4}},
        {BodyBooleanOperation::Intersect, 125.0, 6, {1, 2, 5}, {0, 3, 4}},
        {BodyBooleanOperation::Unite, 1875.0, 12, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}},
    };
    // The text form is kept from before the three runs, so a change made to an operand by any of
    // them is seen at the end.
    const std::wstring textA = a->ToText(), textB = b->ToText();
    for (const Case& c : cases) {
        BoolRun run = RunBoolean(a.get(), b.get(), c.op);
        ASSERT_TRUE(run.body) << static_cast<int>(c.op);
        EXPECT_NEAR(run.body->GetVolume(), c.volume, 1e-6);
        EXPECT_TRUE(run.body->IsValid());
        EXPECT_EQ(run.body->GetFaceCount(), c.faces);
        EXPECT_TRUE(RecordsAreConsistent(run, *a, *b));
        EXPECT_EQ(SourcesOf(run, 0), c.fromFirst);
        EXPECT_EQ(SourcesOf(run, 1), c.fromSecond);
        // A face lies in the plane of the face it came from.
        for (int i = 0; i < run.body->GetFaceCount(); ++i) {
            const IBody* source = run.faces[i].operandIndex == 0 ? a.get() : b.get();
            Vector3d n = source->GetFace(run.faces[i].sourceIndex)->GetNormal();
            // The centroid moves when a face is trimmed, but only within its plane. The part of
            // the shift along the source normal must therefore be zero.
            Vector3d d = run.body->GetFace(i)->GetCentroid() - source->GetFace(run.faces[i].sourceIndex)->GetCentroid();
            EXPECT_NEAR(d.Dot(n), 0.0, 1e-6) << "face " << i;
        }
    }
    EXPECT_EQ(a->ToText(), textA) << "operands unchanged, shapes and ids";
    EXPECT_EQ(b->ToText(), textB) << "operands unchanged, shapes and ids";
    EXPECT_NEAR(a->GetVolume(), 1000.0, 1e-6);
}

TEST(BoolOperate, SplitFaceGetsFlagAndPieceOrdinals) {
    // A slot across the top of a bar splits its top face (end cap, face 5) in two.
    RecordingAsker first(100), second(200);
    auto bar = MakeBox(0, 0, 0, 30, 10, 10, &first);
    // Reaches past the bar in y and above its top, so the cut goes right through. It removes 10 x
    // 10 x 5 = 500 of the bar's 3000 and leaves 2500.
    auto slot = MakeBox(10, -5, 5, 20, 15, 15, &second);
    BoolRun run = RunBoolean(bar.get(), slot.get(), BodyBooleanOperation::Subtract);
    ASSERT_TRUE(run.body);
    EXPECT_NEAR(run.body->GetVolume(), 2500.0, 1e-6);
    EXPECT_TRUE(RecordsAreConsistent(run, *bar, *slot));

    std::vector<int> topPieces;
    for (int i = 0; i < run.body->GetFaceCount(); ++i)
        if (run.faces[i].operandIndex == 0 && run.faces[i].sourceIndex == 5)
            topPieces.push_back(i);
    // Asserted and not just expected, because the loop below reads entries 0 and 1.
    ASSERT_EQ(topPieces.size(), 2u);
    for (int n = 0; n < 2; ++n) {
        EXPECT_TRUE(run.faces[topPieces[n]].flag);
        EXPECT_EQ(run.faces[topPieces[n]].count, n);
        // The top was 30 by 10; the slot takes the middle third and leaves two squares of 10 by
        // 10.
        EXPECT_NEAR(run.body->GetFace(topPieces[n])->GetArea(), 100.0, 1e-6);
    }
    // The asker starts at 100 and the top is face 5, hence 105. Only one piece may keep it, or two
    // faces would share an id.
    EXPECT_EQ(run.body->GetFace(topPieces[0])->GetTopologyId(), 105) << "piece 0 inherits the id";
    EXPECT_EQ(run.body->GetFace(topPieces[1])->GetTopologyId(), -1) << "later pieces wait for a fresh id";
    // The bar's front face (y = 0) becomes one U-shaped face: no flag.
    int frontPieces = 0;
    for (const auto& r : run.faces) {
        if (r.operandIndex == 0 && r.sourceIndex == 0) {
            ++frontPieces;
            EXPECT_FALSE(r.flag);
        }
    }
    EXPECT_EQ(frontPieces, 1);

    // The top edge along y = 0 (end-cap edge of curve 0, edge 4) is split in two;
    // the slot's floor meets the bar's sides in new edges.
    int edgePieces = 0;
    int newEdges = 0;
    for (const auto& r : run.edges) {
        if (r.isNewEdge) {
            ++newEdges;
            continue;
        }
        if (r.operandIndex == 0 && r.sourceIndex == 4) {
            EXPECT_TRUE(r.flag);
            // Pieces are met in result order, so the running number must equal count.
            EXPECT_EQ(r.count, edgePieces);
            ++edgePieces;
        }
    }
    EXPECT_EQ(edgePieces, 2);
    EXPECT_GT(newEdges, 0);
}

TEST(BoolOperate, CoplanarOverlapNamesTheFirstOperand) {
    // B overlaps A in x, flush on y = 0, y = 10, z = 0 and z = 10.
    auto a = MakeBox(0, 0, 0, 10, 10, 10);
    auto b = MakeBox(5, 0, 0, 15, 10, 10);
    // The overlap is 5 x 10 x 10 = 500, so the union has 1000 + 1000 - 500 = 1500.
    BoolRun run = RunBoolean(a.get(), b.get(), BodyBooleanOperation::Unite);
    ASSERT_TRUE(run.body);
    EXPECT_NEAR(run.body->GetVolume(), 1500.0, 1e-6);
    EXPECT_TRUE(RecordsAreConsistent(run, *a, *b));
    int shared = 0;
    for (int i = 0; i < run.body->GetFaceCount(); ++i) {
        Vector3d c = run.body->GetFace(i)->GetCentroid();
        // The three faces on y = 0 have centroids at x = 2.5, 7.5 and 12.5; this condition picks
        // the middle one, where both boxes have a face.
        if (std::fabs(c.Y()) < 1e-6 && c.X() > 5.0 && c.X() < 10.0) {
            ++shared;
            // Both operands could be named as the source here. The first one must win, so that the
            // answer does not vary.
            EXPECT_EQ(run.faces[i].operandIndex, 0);
            EXPECT_EQ(run.faces[i].sourceIndex, 0);
        }
    }
    // On y = 0 the union has three faces: A alone, the overlap, B alone.
    EXPECT_EQ(shared, 1);
}

TEST(BoolOperate, EmptyResultsAndBadInputGiveNull) {
    auto a = MakeBox(0, 0, 0, 10, 10, 10);
    auto far = MakeBox(100, 100, 100, 110, 110, 110);
    // Encloses the first box on every side, so cutting with it leaves nothing.
    auto around = MakeBox(-5, -5, -5, 15, 15, 15);
    struct Case {
        const char* what;
        const IBody* first;
        const IBody* second;
        BodyBooleanOperation op;
        double tolerance;
    };
    const Case cases[] = {
        {"disjoint intersection", a.get(), far.get(), BodyBooleanOperation::Intersect, 0.1},
        {"cut removes everything", a.get(), around.get(), BodyBooleanOperation::Subtract, 0.1},
        {"null first", nullptr, a.get(), BodyBooleanOperation::Unite, 0.1},
        {"null second", a.get(), nullptr, BodyBooleanOperation::Unite, 0.1},
        {"unknown operation", a.get(), far.get(), static_cast<BodyBooleanOperation>(7), 0.1},
        {"negative tolerance", a.get(), far.get(), BodyBooleanOperation::Unite, -1.0},
        {"NaN tolerance", a.get(), far.get(), BodyBooleanOperation::Unite, NAN},
    };
    for (const Case& c : cases) {
        // Filled with three entries beforehand, so that finding them empty shows the call clears
        // its outputs when it fails too.
        std::vector<BoolResultFaceSourceData> faces(3);
        std::vector<BoolResultEdgeSourceData> edges(3);
        // An empty result and unusable input give the same null, so a caller cannot tell them
        // apart from the return value.
        EXPECT_FALSE(AlgorithmBodyTopologyOperate::BoolOperate(c.first, c.second, c.op, faces, edges, c.tolerance))
            << c.what;
        EXPECT_TRUE(faces.empty()) << c.what;
        EXPECT_TRUE(edges.empty()) << c.what;
    }
}

TEST(BoolOperate, SameInputGivesTheSameOrderEveryTime) {
    auto a = MakeBox(0, 0, 0, 30, 10, 10);
    auto b = MakeBox(10, -5, 5, 20, 15, 15);
    BoolRun first = RunBoolean(a.get(), b.get(), BodyBooleanOperation::Subtract);
    BoolRun second = RunBoolean(a.get(), b.get(), BodyBooleanOperation::Subtract);
    ASSERT_TRUE(first.body && second.body);
    ASSERT_EQ(first.body->GetFaceCount(), second.body->GetFaceCount());
    for (int i = 0; i < first.body->GetFaceCount(); ++i) {
        // Compared by index without sorting: callers may rely on the order of faces, not only on
        // the set of them.
        EXPECT_EQ(first.faces[i].sourceIndex, second.faces[i].sourceIndex);
        EXPECT_NEAR((first.body->GetFace(i)->GetCentroid() - second.body->GetFace(i)->GetCentroid()).Length(), 0.0,
                    1e-9);
    }
}

TEST(MergeCoincideFace, UnionOfTwoBoxesSharingAFaceBecomesOneBox) {
    RecordingAsker left(100), right(200);
    auto a = MakeBox(0, 0, 0, 10, 10, 10, &left);
    auto b = MakeBox(10, 0, 0, 20, 10, 10, &right);
    BoolRun run = RunBoolean(a.get(), b.get(), BodyBooleanOperation::Unite);
    ASSERT_TRUE(run.body);
    // Two boxes have 12 faces; the two that touch at x = 10 vanish inside and leave 10. The flush
    // faces are still separate.
    EXPECT_EQ(run.body->GetFaceCount(), 10);
    ASSERT_TRUE(AlgorithmBodyTopologyOperate::MergeCoincideFace(run.body));
    // The faces on y = 0, y = 10, z = 0 and z = 10 merge in pairs, so 10 - 4 = 6 remain.
    ASSERT_EQ(run.body->GetFaceCount(), 6);
    EXPECT_EQ(run.body->GetEdgeCount(), 12);
    EXPECT_NEAR(run.body->GetVolume(), 2000.0, 1e-6);
    EXPECT_TRUE(run.body->IsValid());

    // Merged faces keep the id of their lowest-index contributor (A's faces
    // come first after the union); B's far end keeps its own.
    std::map<int, Vector3d> normalById;
    for (int i = 0; i < 6; ++i)
        normalById[run.body->GetFace(i)->GetTopologyId()] = run.body->GetFace(i)->GetNormal();
    // The map is keyed by id, so a size of six also proves that no two faces share one.
    EXPECT_EQ(normalById.size(), 6u);
    // Missing are 101, A's face at the joint, and the ids of the B faces taken in by A's. Of B
    // only 201, its far end at x = 20, is left.
    for (int id : {100, 102, 103, 104, 105, 201})
        EXPECT_EQ(normalById.count(id), 1u) << id;
    EXPECT_NEAR(normalById[100].Y(), -1.0, 1e-9);
    EXPECT_NEAR(normalById[201].X(), 1.0, 1e-9);
    for (int i = 0; i < run.body->GetEdgeCount(); ++i)
        EXPECT_NE(run.body->GetEdge(i)->GetTopologyId(), -1) << "edge " << i;
}

// Ids set against the list order (highest id at index 0), so that "lowest
// index" and "lowest id" disagree; each merged face or edge must carry the id
// of the lowest-index face or edge it was made from.
TEST(MergeCoincideFace, MergedFacesAndEdgesKeepTheLowestIndexId) {
    auto a = MakeBox(0, 0, 0, 10, 10, 10);
    auto b = MakeBox(10, 0, 0, 20, 10, 10);
    BoolRun run = RunBoolean(a.get(), b.get(), BodyBooleanOperation::Unite);
    ASSERT_TRUE(run.body);
    // Used only up to the merge, which takes the owner by reference and may put another body in
    // it. Later checks read the body through the run again.
    IBody& body = *run.body;
    std::vector<Vector3d> normalsBefore, midpointsBefore;
    for (int i = 0; i < body.GetFaceCount(); ++i) {
        // Falls as the index rises: face 0 gets 1000, face 1 gets 999. The index can be read back
        // as 1000 minus the id.
        body.GetFace(i)->SetTopologyId(1000 - i);
        normalsBefore.push_back(body.GetFace(i)->GetNormal());
    }
    for (int i = 0; i < body.GetEdgeCount(); ++i) {
        // Starts at 2000, well apart from the face ids, so an edge that took a face's id would be
        // noticed.
        body.GetEdge(i)->SetTopologyId(2000 - i);
        midpointsBefore.push_back(body.GetEdge(i)->GetMidPoint());
    }
    // A clone shares the kernel's shapes: merging must not change them under it.
    auto clone = run.body->CloneBody();
    const std::wstring cloneText = clone->ToText();
    ASSERT_TRUE(AlgorithmBodyTopologyOperate::MergeCoincideFace(run.body));
    ASSERT_EQ(run.body->GetFaceCount(), 6);
    // The four edges around the joint disappear, and the four pairs of edges along x become one
    // edge each, which leaves the twelve of a single box.
    ASSERT_EQ(run.body->GetEdgeCount(), 12);
    EXPECT_EQ(clone->ToText(), cloneText);

    // Faces of a box union merge exactly when they share the outward normal.
    for (int i = 0; i < run.body->GetFaceCount(); ++i) {
        Vector3d n = run.body->GetFace(i)->GetNormal();
        // The search runs from index 0, so the first match is the face with the lowest index among
        // those merged.
        auto lowest = std::find_if(normalsBefore.begin(), normalsBefore.end(),
                                   [&](const Vector3d& m) { return (m - n).Length() < 1e-9; });
        // Must hold before the position is computed, since the end of the list stands for no face.
        ASSERT_NE(lowest, normalsBefore.end());
        EXPECT_EQ(run.body->GetFace(i)->GetTopologyId(), 1000 - (lowest - normalsBefore.begin())) << "face " << i;
    }
    // An edge came from the edges whose midpoints lie on it.
    for (int i = 0; i < run.body->GetEdgeCount(); ++i) {
        const IEdge& edge = *run.body->GetEdge(i);
        Vector3d p = edge.GetStartPoint(), d = edge.GetEndPoint() - p;
        auto lowest = std::find_if(midpointsBefore.begin(), midpointsBefore.end(), [&](const Vector3d& m) {
            // Not clamped here: a midpoint beyond either end has to be rejected. On a merged edge
            // from x = 0 to 20 the old midpoints at 5 and 15 give t = 0.25 and 0.75 and both
            // match.
            double t = (m - p).Dot(d) / d.SquaredLength();
            return t >= 0.0 && t <= 1.0 && (p + d * t - m).Length() < 1e-6;
        });
        ASSERT_NE(lowest, midpointsBefore.end());
        EXPECT_EQ(edge.GetTopologyId(), 2000 - (lowest - midpointsBefore.begin())) << "edge " << i;
    }
}

TEST(MergeCoincideFace, NothingToMergeKeepsEverything) {
    RecordingAsker asker;
    auto box = MakeBox(0, 0, 0, 1, 2, 3, &asker);
    std::set<int> before;
    for (int i = 0; i < box->GetFaceCount(); ++i)
        before.insert(box->GetFace(i)->GetTopologyId());
    // Having nothing to merge counts as success; false is kept for the empty owner below.
    ASSERT_TRUE(AlgorithmBodyTopologyOperate::MergeCoincideFace(box));
    std::set<int> after;
    for (int i = 0; i < box->GetFaceCount(); ++i)
        after.insert(box->GetFace(i)->GetTopologyId());
    // Ids are compared as sets, so this holds even if the faces come back in another order.
    EXPECT_EQ(after, before);
    EXPECT_EQ(box->GetEdgeCount(), 12);

    OwnerPtr<IBody> empty;
    EXPECT_FALSE(AlgorithmBodyTopologyOperate::MergeCoincideFace(empty));
}
