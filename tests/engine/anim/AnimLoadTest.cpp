/*
 * Checks how animation controllers are loaded and how an animator attaches to its object, mostly
 * through the exact error messages. The tests climb in layers: parsing a JSON document, loading a
 * named file through AnimSystem, giving a controller to an animator, and finally loading a whole
 * scene. A fault in the first two layers comes back as a null controller and an error string. In
 * an animator it becomes the engine's failure, which lasts until the engine is rebuilt.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/core/Dump.h"

using namespace engine;

using AnimLoadTest = AnimFixture;

TEST_F(AnimLoadTest, BrokenControllersNameTheFileAndTheEntry) {
    // Positions in the messages count from 1. With a length of 1, the rotation keys [[0, 0], [2,
    // 90]] fail at key 2, since time 2 lies past the clip's end. Times must strictly increase, so
    // two keys at 0.5 fail as well. Misspelt names such as "transition" or "lenght" are errors,
    // not ignored, so a typing slip cannot silently drop part of a controller.
    struct Case {
        const char* doc;
        const char* expect;
    };
    // Each case breaks one thing in an otherwise sound controller.
    const Case cases[] = {
        {R"([])", "c.json: expected an object"},
        {R"({"entry": "A", "states": {"A": {"length": 1}}, "transition": []})",
         "c.json: unknown key \"transition\""},
        {R"({"states": {"A": {"length": 1}}})", "c.json: \"entry\" must name a state"},
        {R"({"entry": "B", "states": {"A": {"length": 1}}})", "c.json: \"entry\": no state \"B\""},
        {R"({"entry": "A", "states": {}})", "\"states\" must be an object of at least one state"},
        {R"({"entry": "A", "parameters": {"p": "string"}, "states": {"A": {"length": 1}}})",
         "c.json: parameter \"p\": the type must be"},
        {R"({"entry": "A", "parameters": {"p": {"type": "trigger", "default": true}}, "states": {"A": {"length": 1}}})",
         "parameter \"p\": a trigger has no default"},
        {R"({"entry": "A", "parameters": {"p": {"type": "int", "default": 1.5}}, "states": {"A": {"length": 1}}})",
         "parameter \"p\": \"default\" must be an integer"},
        {R"({"entry": "A", "states": {"A": {"length": 0}}})",
         "c.json: state \"A\": \"length\" must be a number of seconds above 0"},
        {R"({"entry": "A", "states": {"A": {"lenght": 1}}})", "c.json: state \"A\": unknown key \"lenght\""},
        {R"({"entry": "A", "states": {"Any State": {"length": 1}}})",
         "state \"Any State\": is not a usable state name"},
        {R"({"entry": "A", "states": {"A": {"length": 1, "loop": "yes"}}})",
         "state \"A\": \"loop\" must be true or false"},
        {R"({"entry": "A", "states": {"A": {"length": 1, "events": [{"time": 1.5, "method": "m"}]}}})",
         "c.json: state \"A\": event 1: \"time\" must lie within the clip (0 to 1 s)"},
        {R"({"entry": "A", "states": {"A": {"length": 1, "events": [{"time": 0.5}]}}})",
         "state \"A\": event 1: \"method\" must name a method"},
        {R"({"entry": "A", "states": {"A": {"length": 1, "events": [{"time": 0.5, "method": "m", "arg": true}]}}})",
         "event 1: \"arg\" must be an integer, a number or a string"},
        {R"({"entry": "A", "states": {"A": {"length": 1, "frames": ["a", "b"]}}})",
         "state \"A\": \"fps\" must be a number"},
        {R"({"entry": "A", "states": {"A": {"length": 1, "frames": [1], "fps": 4}}})",
         "state \"A\": \"frames\" must be a list of sprite names"},
        {R"({"entry": "A", "states": {"A": {"length": 1, "rotation": []}}})",
         "state \"A\": \"rotation\" must be a list of [time, degrees] keys"},
        {R"({"entry": "A", "states": {"A": {"length": 1, "position": [[0, 1]]}}})",
         "state \"A\": \"position\" key 1 must be [time, x, y]"},
        {R"({"entry": "A", "states": {"A": {"length": 1, "rotation": [[0, 0], [2, 90]]}}})",
         "\"rotation\" key 2: the time must lie within the clip (0 to 1 s)"},
        {R"({"entry": "A", "states": {"A": {"length": 1, "rotation": [[0.5, 0], [0.5, 90]]}}})",
         "\"rotation\" key 2: times must increase from key to key"},
        {R"({"entry": "A", "states": {"A": {"length": 1}}, "transitions": [{"from": "X", "to": "A", "exitTime": 1}]})",
         "c.json: transition 1 (\"X\" -> \"A\"): \"from\": no state \"X\""},
        {R"({"entry": "A", "states": {"A": {"length": 1}}, "transitions": [{"from": "A", "to": "Any State", "exitTime": 1}]})",
         "transition 1 (\"A\" -> \"Any State\"): \"to\": no state \"Any State\""},
        {R"({"entry": "A", "states": {"A": {"length": 1}}, "transitions": [{"from": "A", "to": "A"}]})",
         "transition 1 (\"A\" -> \"A\"): needs conditions, an exit time or both"},
        {R"({"entry": "A", "states": {"A": {"length": 1}}, "transitions": [{"from": "A", "to": "A", "exitTime": -1}]})",
         "\"exitTime\" must be a normalised time of 0 or more"},
        {R"({"entry": "A", "states": {"A": {"length": 1}, "B": {"length": 1}}, "transitions": [{"from": "A", "to": "B", "exitTime": 1, "canTransitionToSelf": true}]})",
         "\"canTransitionToSelf\" applies to \"Any State\" transitions and those from a state into itself "
         "only"},
        {R"({"entry": "A", "states": {"A": {"length": 1}}, "transitions": [{"from": "A", "to": "A", "conditions": [{"param": "go", "op": "if"}]}]})",
         "c.json: transition 1 (\"A\" -> \"A\"): condition 1: no parameter \"go\""},
        {R"({"entry": "A", "parameters": {"b": "bool"}, "states": {"A": {"length": 1}},
             "transitions": [{"from": "A", "to": "A", "conditions": [{"param": "b", "op": "greater", "value": 1}]}]})",
         "condition 1: \"greater\" does not apply to bool parameter \"b\""},
        {R"({"entry": "A", "parameters": {"f": "float"}, "states": {"A": {"length": 1}},
             "transitions": [{"from": "A", "to": "A", "conditions": [{"param": "f", "op": "if"}]}]})",
         "condition 1: \"if\" does not apply to float parameter \"f\""},
        {R"({"entry": "A", "parameters": {"i": "int"}, "states": {"A": {"length": 1}},
             "transitions": [{"from": "A", "to": "A", "conditions": [{"param": "i", "op": "equals", "value": 0.5}]}]})",
         "condition 1: \"value\" must be an integer"},
        {R"({"entry": "A", "parameters": {"i": "int"}, "states": {"A": {"length": 1}},
             "transitions": [{"from": "A", "to": "A", "conditions": [{"param": "i", "op": "atLeast", "value": 1}]}]})",
         "condition 1: \"op\" must be one of"},
    };
    for (const auto& c : cases) {
        std::string error;
        // Every document here is valid JSON, so the error has to come from the controller's own
        // rules; text that is not JSON is covered by the not_json file below.
        const Json doc = Json::parse(c.doc);
        // "c.json" is only the label put in front of messages; the document is passed in directly.
        EXPECT_EQ(AnimController::parse(doc, "c.json", error), nullptr) << c.doc;
        // A fragment is enough here, and several cases leave out the file label or the end of the
        // sentence.
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.doc << "\n  gave: " << error;
    }
}

TEST_F(AnimLoadTest, ControllerFilesThatDoNotLoad) {
    // Joined by the compiler, so BRANNOK_TEST_FIXTURES has to be a string literal.
    const std::string dir = BRANNOK_TEST_FIXTURES "/controllers/";
    struct Case {
        const char* name;
        std::string expect;
    };
    // Four different stages fail: finding the file, reading it as JSON, accepting the name, and
    // checking the content. The third name points outside the controllers folder and is turned
    // down as a name, so its message gives no file path.
    const Case cases[] = {
        {"nope", "no animation controller \"nope\" (" + dir + "nope.json)"},
        {"not_json", dir + "not_json.json: not valid JSON"},
        {"../scenes/hero", "animation controller name \"../scenes/hero\" is not a content name"},
        {"broken", dir + "broken.json: transition 1 (\"Idle\" -> \"Nowhere\"): \"to\": no state \"Nowhere\""},
    };
    auto* anim = AnimSystem::find();
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(anim->controller(c.name, error), nullptr);
        // Compares the whole message, unlike the parser test above, so the folder and the
        // punctuation count.
        EXPECT_EQ(error, c.expect);
        // Remembered, fault included.
        std::string again;
        // A fresh string proves that the second call writes the message itself, not that the first
        // one was left over.
        EXPECT_EQ(anim->controller(c.name, again), nullptr);
        EXPECT_EQ(again, c.expect);
    }
    std::string error;
    // Compares pointers, so two equal but separately parsed controllers would fail.
    EXPECT_EQ(anim->controller("hero", error), anim->controller("hero", error)) << "parsed once and shared";
}

TEST_F(AnimLoadTest, AnimatorFaultsStopTheProgramsAndNameTheObject) {
    const std::string dir = BRANNOK_TEST_FIXTURES "/controllers/";
    struct Case {
        const char* controller;
        std::string expect;
    };
    // The first three controllers fail on what the object offers: no behaviour has the method, the
    // argument has the wrong type, or there are sprite frames to show but make adds no
    // SpriteRenderer. Their messages name the object or the behaviour's method where the fault
    // lies. The last two fail while loading, where no object is known, so the loader's message
    // gets the animator's object added at the end.
    const Case cases[] = {
        {"missing_method", dir + "missing_method.json: state \"Swing\": event at 0.3 s: no behaviour on "
                                 "\"Hero\" has a method \"foo\""},
        {"wrong_arg", dir + "wrong_arg.json: state \"Swing\": event at 0.3 s: EventCounter.hit takes an int: "
                            "give an integer \"arg\""},
        {"flag", dir + "flag.json: sprite frames need a SpriteRenderer on \"Hero\""},
        {"broken", dir + "broken.json: transition 1 (\"Idle\" -> \"Nowhere\"): \"to\": no state \"Nowhere\" "
                         "(animator on \"Hero\")"},
        {"nope", "no animation controller \"nope\" (" + dir + "nope.json) (animator on \"Hero\")"},
    };
    for (const auto& c : cases) {
        // A failure stays with its engine, so each case needs a new one. The calls stay paired
        // with the test framework's own: this TearDown ends the SetUp before it, and the
        // framework's final TearDown ends the last SetUp made here.
        TearDown();
        SetUp();
        auto a = make(c.controller);
        // Checked before any frame has run, so the fault has to be reported by the time make
        // returns.
        EXPECT_EQ(engine_->failure(), c.expect);
        // A rejected controller is not kept in part: there is no data, and the state name is
        // empty.
        EXPECT_EQ(a->controllerData(), nullptr);
        EXPECT_EQ(a->currentState(), "");
        step(3); // inert, not a crash
    }
}

TEST_F(AnimLoadTest, SceneAnimatorBindsTheBehavioursOfItsObjectAndDumps) {
    auto lib = engine_->service<ContentLibrary>();
    std::string error;
    // The animator comes before the behaviour it calls: binding waits for the whole object.
    ASSERT_TRUE(lib->loadSceneFile(BRANNOK_TEST_FIXTURES "/scenes/hero.json", world(), error)) << error;
    // Loading the scene can succeed while an animator fails to bind; that fault shows up only
    // here.
    ASSERT_FALSE(engine_->failed()) << engine_->failure();
    Object* hero = world().findPath("Hero");
    auto a = hero->getComponent<Animator>();
    // Set before the first step, so a single step has to take the transition and fire the event at
    // time 0 of the new state.
    a->setTrigger("attack");
    a->setFloat("moveSpeed", 2.5f);
    step();
    // Compares the full list, so an event fired twice or too early would show.
    EXPECT_EQ(hero->getComponent<EventCounter>()->calls, (std::vector<std::string>{"swing"}));

    // Components are looked up by type name in the dump.
    const Json dump = dumpObject(*hero)["components"];
    EXPECT_EQ(dump["Animator"]["controller"], "hero");
    EXPECT_EQ(dump["Animator"]["state"], "Attack");
    // The whole set is compared, including parameters this test never touches. attack is false
    // again because the transition used up the trigger, while moveSpeed keeps the value set above;
    // 2.5 has an exact float form, so it compares equal.
    EXPECT_EQ(
        dump["Animator"]["parameters"],
        Json::parse(
            R"({"attack": false, "knockBack": false, "flash": false, "ready": true, "moveSpeed": 2.5, "combo": 0})"));
    EXPECT_EQ(dump["SpriteRenderer"]["sprite"], "hero");
    EXPECT_EQ(dump["SpriteRenderer"]["sortingLayer"], "Front");
    // 0.8 has no exact binary form: a float widened as it stands would read 0.800000011920929 and
    // not match, so the dump has to give the short decimal value.
    EXPECT_EQ(dump["SpriteRenderer"]["color"], Json::parse("[1, 0.5, 0.5, 0.8]"));
    EXPECT_EQ(dump["SpriteRenderer"]["size"], Json::parse("[1, 1]"));
}
