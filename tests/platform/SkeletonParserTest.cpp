/*
 * Feeds JSON text to the skeleton parser and checks the data it builds or the reason it gives for
 * refusing. One large document, read at scale 2, shows which numbers are lengths and what is
 * filled in when a member is left out. A table of broken documents then pairs each fault with a
 * fragment of the expected error. Helpers turn text into a tree and wrap one armature's members in
 * a whole document, so a case spells out little more than the part under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/skeleton/SkeletonParser.h"

using com::velk::platform::skeleton::DisplayType;
using com::velk::platform::skeleton::SkeletonParser;
using Json = nlohmann::ordered_json;

namespace {

// Returns null when the parser refuses the tree, with the reason left in error.
std::shared_ptr<com::velk::platform::skeleton::SkeletonData> parse(const std::string& text, float scale,
                                                                 std::string& error) {
    // Exceptions are off, so malformed text gives a discarded value. The check below then blames
    // the test's own text, which could otherwise pass for a document the parser had rightly
    // refused.
    Json tree = Json::parse(text, nullptr, false);
    EXPECT_FALSE(tree.is_discarded()) << text;
    return SkeletonParser::parse(tree, scale, error);
}

// Wraps one armature's members in a complete document.
std::string doc(const std::string& armatureMembers) {
    // The members go in after the name and a comma, so they must be at least one member, without a
    // comma at either end.
    return R"({"frameRate": 10, "armature": [{"name": "Armature", )" + armatureMembers + "}]}";
}

// Two bones give the valid indexes 0 and 1, which the weight cases below count on.
const char* BONES = R"("bone": [{"name": "root"}, {"name": "b", "parent": "root"}])";

} // namespace

TEST(SkeletonParser, ReadsValuesScalesLengthsAndFillsDefaults) {
    const std::string text = R"({
      "name": "pets", "frameRate": 12, "version": "ignored",
      "armature": [{
        "name": "Armature", "unknown": {"deep": [1, 2]},
        "bone": [{"name": "root"},
                 {"name": "body", "parent": "root", "length": 20,
                  "transform": {"x": 10, "y": -4, "skX": 30, "skY": 45, "scX": 2, "scY": 0.5}}],
        "slot": [{"name": "s1", "parent": "body"}, {"name": "s2", "parent": "root", "displayIndex": -1, "z": 3.0}],
        "skin": [{"slot": [
          {"name": "s1", "display": [{"name": "part", "transform": {"x": 1, "y": 2},
                                      "pivot": {"x": 0.25, "y": 1}}]},
          {"name": "s2", "display": [{"name": "m", "type": "mesh", "vertices": [0, 0, 4, 0, 0, 4],
                                      "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2]}]}]}],
        "animation": [{"name": "idle", "duration": 8,
                       "bone": [{"name": "body",
                                 "translateFrame": [{"duration": 4, "tweenEasing": 0, "x": 3},
                                                    {"duration": 4, "tweenEasing": null, "y": 1}],
                                 "rotateFrame": [{"duration": 8, "rotate": 15}],
                                 "scaleFrame": [{"duration": 8, "x": 2}]}]}]
      }]})";
    std::string error;
    // At scale 2 a scaled number differs from its source, so a length left unscaled, or a fraction
    // scaled by mistake, shows up.
    auto data = parse(text, 2.0f, error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->name, "pets");
    ASSERT_EQ(data->armatures.size(), 1u);
    const auto& arm = data->armatures[0];
    EXPECT_EQ(arm.frameRate, 12.0f); // from the top level
    ASSERT_EQ(arm.bones.size(), 2u);
    const auto& body = arm.bones[1];
    // Parents are stored as indexes into the bone list: root is 0.
    EXPECT_EQ(body.parent, 0);
    EXPECT_EQ(body.length, 40.0f);
    EXPECT_EQ(body.transform.x, 20.0f);
    EXPECT_EQ(body.transform.y, -8.0f);
    EXPECT_EQ(body.transform.skX, 30.0f); // angles and scales are not lengths
    EXPECT_EQ(body.transform.scX, 2.0f);
    // The file gives s1 neither displayIndex nor z; both become 0, so the slot shows its first
    // display.
    EXPECT_EQ(arm.slots[0].displayIndex, 0);
    EXPECT_EQ(arm.slots[0].z, 0);
    EXPECT_EQ(arm.slots[1].displayIndex, -1);
    // Written as 3.0 in the file: a number with a zero fraction is accepted as an integer.
    EXPECT_EQ(arm.slots[1].z, 3);

    const auto* skin = arm.findSkin("");
    ASSERT_TRUE(skin);
    // The skin has no name in the file and gets this one.
    EXPECT_EQ(skin->name, "default");
    const auto& image = skin->slotDisplays[0].at(0);
    EXPECT_EQ(image.type, DisplayType::IMAGE);
    EXPECT_EQ(image.transform.x, 2.0f);
    // A pivot is a fraction of the picture, so the scale leaves it alone, unlike the transform
    // beside it, where x goes from 1 to 2.
    EXPECT_EQ(image.pivot.x, 0.25f);
    EXPECT_EQ(image.pivot.y, 1.0f);
    const auto& mesh = skin->slotDisplays[1].at(0);
    EXPECT_EQ(mesh.type, DisplayType::MESH);
    EXPECT_EQ(mesh.vertices, (std::vector<float>{0, 0, 8, 0, 0, 8}));
    EXPECT_EQ(mesh.uvs, (std::vector<float>{0, 0, 1, 0, 0, 1})); // uvs are fractions, never scaled
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2}));

    const auto* idle = arm.findAnimation("idle");
    ASSERT_TRUE(idle);
    // The file leaves playTimes out, which means one pass.
    EXPECT_EQ(idle->playTimes, 1);
    const auto& tl = idle->bones.at(0);
    ASSERT_EQ(tl.translate.size(), 2u);
    // An easing of 0 is a linear tween. null turns tweening off, so the second frame holds its
    // value.
    EXPECT_TRUE(tl.translate[0].tween);
    EXPECT_FALSE(tl.translate[1].tween);
    EXPECT_EQ(tl.translate[0].x, 6.0f);
    // Frames store where they start, the sum of the durations before them: the first lasts 4, so
    // the second starts at 4.
    EXPECT_EQ(tl.translate[1].position, 4);
    EXPECT_EQ(tl.translate[1].y, 2.0f);
    EXPECT_EQ(tl.rotate.at(0).x, 15.0f);
    EXPECT_EQ(tl.scale.at(0).x, 2.0f);
    EXPECT_EQ(tl.scale.at(0).y, 1.0f); // a missing scale is 1, not 0
}

TEST(SkeletonParser, RejectsBrokenDataWithAReason) {
    // The reason is just a fragment of the message, so the wording around it can change without
    // breaking the table.
    struct Case {
        std::string text;
        const char* reason;
    };
    // Each text should hold one fault, or another error might be reported first. The mesh cases
    // work by counting: 5 numbers make no x, y pairs; 4 uv numbers are too few for 3 vertices;
    // triangle index 3 is past the last vertex, 2; bone 5 does not exist among two bones. With one
    // bone per vertex, three vertices use up 9 weight values, so a tenth is left over.
    const Case cases[] = {
        {"[]", "not a JSON object"},
        {R"({"armature": []})", "no armature"},
        {R"({"armature": [{"bone": []}]})", "missing \"name\""},
        {R"({"frameRate": 0, "armature": [{"name": "A"}]})", "frameRate"},
        {doc(R"("bone": [{"name": "a", "parent": "later"}, {"name": "later"}])"), "not an earlier bone"},
        {doc(R"("bone": [{"name": "a"}, {"name": "a"}])"), "defined twice"},
        {doc(R"("bone": [{"name": "a", "length": "long"}])"), "\"length\" is not a number"},
        {doc(R"("bone": [{"name": "a", "transform": [1, 2]}])"), "not an object"},
        {doc(R"("bone": {"name": "a"})"), "\"bone\" is not an array"},
        {doc(std::string(BONES) + R"(, "slot": [{"name": "s", "parent": "nope"}])"), "is not a bone"},
        {doc(std::string(BONES) + R"(, "slot": [{"name": "s", "parent": "b", "displayIndex": -2}])"), "displayIndex"},
        {doc(std::string(BONES) + R"(, "slot": [{"name": "s", "parent": "b"}],
            "skin": [{"slot": [{"name": "other", "display": []}]}])"),
         "is not a slot"},
        {doc(std::string(BONES) + R"(, "slot": [{"name": "s", "parent": "b"}],
            "skin": [{"slot": [{"name": "s", "display": [{"name": "p", "type": "particle"}]}]}])"),
         "unknown display type"},
        {doc(std::string(BONES) + R"(, "slot": [{"name": "s", "parent": "b"}],
            "skin": [{"slot": [{"name": "s", "display": [{"name": "p", "type": "mesh",
              "vertices": [0, 0, 1, 0, 0], "uvs": [0, 0, 1, 0, 0], "triangles": [0, 1, 2]}]}]}])"),
         "three x, y pairs"},
        {doc(std::string(BONES) + R"(, "slot": [{"name": "s", "parent": "b"}],
            "skin": [{"slot": [{"name": "s", "display": [{"name": "p", "type": "mesh",
              "vertices": [0, 0, 1, 0, 0, 1], "uvs": [0, 0, 1, 0], "triangles": [0, 1, 2]}]}]}])"),
         "one pair per vertex"},
        {doc(std::string(BONES) + R"(, "slot": [{"name": "s", "parent": "b"}],
            "skin": [{"slot": [{"name": "s", "display": [{"name": "p", "type": "mesh",
              "vertices": [0, 0, 1, 0, 0, 1], "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 3]}]}]}])"),
         "not a vertex"},
        {doc(std::string(BONES) + R"(, "slot": [{"name": "s", "parent": "b"}],
            "skin": [{"slot": [{"name": "s", "display": [{"name": "p", "type": "mesh",
              "vertices": [0, 0, 1, 0, 0, 1], "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2],
              "weights": [1, 0, 1, 1, 5, 1, 1, 1, 1]}]}]}])"),
         "bad bone or weight"},
        {doc(std::string(BONES) + R"(, "slot": [{"name": "s", "parent": "b"}],
            "skin": [{"slot": [{"name": "s", "display": [{"name": "p", "type": "mesh",
              "vertices": [0, 0, 1, 0, 0, 1], "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2],
              "weights": [1, 0, 1, 1, 0, 1, 1, 0, 1, 7]}]}]}])"),
         "more values"},
        {doc(R"("bone": [{"name": "flat", "transform": {"scX": 0}}], "slot": [{"name": "s", "parent": "flat"}],
            "skin": [{"slot": [{"name": "s", "display": [{"name": "p", "type": "mesh",
              "vertices": [0, 0, 1, 0, 0, 1], "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2],
              "weights": [1, 0, 1, 1, 0, 1, 1, 0, 1]}]}]}])"),
         "zero scale"},
        {doc(std::string(BONES) + R"(, "animation": [{"name": "a"}])"), "missing \"duration\""},
        {doc(std::string(BONES) + R"(, "animation": [{"name": "a", "duration": 2.5}])"), "not an integer"},
        {doc(std::string(BONES) + R"(, "animation": [{"name": "a", "duration": -1}])"), "not an integer"},
        {doc(std::string(BONES) + R"(, "animation": [{"name": "a", "duration": 1, "playTimes": -1}])"), "playTimes"},
        {doc(std::string(BONES) + R"(, "animation": [{"name": "a", "duration": 1}, {"name": "a", "duration": 1}])"),
         "defined twice"},
        {doc(std::string(BONES) + R"(, "animation": [{"name": "a", "duration": 1,
            "bone": [{"name": "ghost", "rotateFrame": []}]}])"),
         "is not a bone"},
        {doc(std::string(BONES) + R"(, "animation": [{"name": "a", "duration": 1,
            "bone": [{"name": "b", "rotateFrame": [{"duration": 1, "tweenEasing": "easeIn", "rotate": 3}]}]}])"),
         "tweenEasing"},
        {doc(std::string(BONES) + R"(, "animation": [{"name": "a", "duration": 1,
            "frame": [{"duration": 1, "events": [{"id": 3}]}]}])"),
         "missing \"name\""},
    };
    // Expectations here are not fatal, so one failing case does not hide the rest. Each starts
    // with its own empty error, and no earlier message can match.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.text, 1.0f, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << "error: " << error << "\nwanted: " << c.reason;
    }
}

TEST(SkeletonParser, RejectsAScaleThatWouldCollapseTheData) {
    std::string error;
    // A scale of 0 would turn every length into 0. The same text parses at 1 below, so the scale
    // alone is the cause.
    EXPECT_FALSE(parse(doc(BONES), 0.0f, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(parse(doc(BONES), 1.0f, error)) << error;
}
