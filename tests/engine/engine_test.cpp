/*
 * Tests the engine's building blocks: routines, popups, grids, preferences, JSON and the mixer.
 * The first three run inside a small scene of their own, which the fixture defines under number 99
 * and loads once the app has started; its component supplies the controls and a counter of passed
 * time. The others need no app and work on plain values or a temporary file.
 */
#include "engine/files.h"
#include "engine/mixer.h"
#include "engine/toggle.h"
#include "tests/support/app_test.h"

using namespace testing;

namespace {

struct Playground : Component {
    using Component::Component;
    void update(float dt) override { elapsed += dt; }

    Task<int> slowSeven() {
        co_await seconds(1);
        co_return 7;
    }
    Routine count(std::shared_ptr<int> total) {
        // Starts at 1 and gains 7 each second, so the total shows how often the inner task has
        // finished.
        for (*total = 1;;) *total += co_await slowSeven();
    }

    float elapsed = 0;
    Button below{scene, "below"};
    Popup first{scene, "first"};
    Button inFirst{first, "inFirst"};
    Popup second{scene, "second"};
    Grid grid{scene, "grid", {.count = 2, .cellSize = {10, 10}, .spacing = {2, 4}}};
};

class EngineLayer : public AppTest {
public:
    void SetUp() override {
        startApp();
        app->engine.defineScene(99, {"", [](Scene &scene) { scene.add<Playground>(); }});
        app->engine.loadScene(scenes::gameList);
        app->engine.loadScene(99);
        // The playground can be looked up only after the scene change has been carried out.
        settle();
    }
    Playground &playground() { return component<Playground>(); }
};

TEST_F(EngineLayer, RoutinesRunAtOnceFollowTheFramesAndEndWithTheirScene) {
    const auto total = std::make_shared<int>();
    playground().run(playground().count(total));
    EXPECT_EQ(*total, 1);
    wait(2.25F, 0.25F);
    // Two whole seconds fit into 2.25, which gives 1 + 7 + 7.
    EXPECT_EQ(*total, 15);

    // A frame of five seconds counts as a third of a second only, and a suspended one adds
    // nothing, as the sum below shows.
    frame(5);
    app->engine.setSuspended(true);
    frame(0.25F);
    EXPECT_FLOAT_EQ(playground().elapsed, 2.25F + 1.0F / 3);

    app->engine.closeScene();
    // The routine held the other reference, so a count of one proves that it was destroyed with
    // its scene.
    EXPECT_EQ(total.use_count(), 1);
}

TEST_F(EngineLayer, ThePopupThatOpenedLastCoversTheRest) {
    playground().second.open();
    playground().first.open();
    EXPECT_TRUE(canTap("inFirst"));
    // Closing and opening again moves this popup to the top, although the other one has stayed
    // open throughout.
    playground().second.close();
    playground().second.open();
    EXPECT_FALSE(canTap("inFirst") || canTap("below"));
    playground().second.hide();
    playground().first.close();
    EXPECT_TRUE(canTap("below"));

    playground().first.play("popUpOption-start");
    // Takes the logged line as the expected result of asking for a state the popup does not have.
    EXPECT_THAT(takeCriticalLines(), ElementsAre(HasText("no animator state")));
}

TEST_F(EngineLayer, AGridCentresItsItemsAndOneMayClearIt) {
    Grid &grid = playground().grid;
    ToggleGroup group;
    QStringList changes;
    for (const char *name : {"a", "b", "c"})
        grid.add<Toggle>(&group).onChange([&changes, name](bool on) { changes << name + QString::number(on); });
    frame();
    // Three items in two columns make two rows: 10 + 2 + 10 wide and 10 + 4 + 10 high.
    EXPECT_EQ(grid.size(), QSizeF(22, 24));
    // Positions are cell centres measured from the middle of the grid, with y growing upwards: -11
    // + 5 across and -12 + 5 down.
    EXPECT_EQ(grid.at(2).position(), QPointF(-6, -7));
    // Each item tells where it stands, also once the layout changes.
    const auto placeOf = [](const Button &item) { return std::pair(item.look()["row"], item.look()["column"]); };
    EXPECT_EQ(placeOf(grid.at(2)), std::pair(QVariant(2), QVariant(1)));
    grid.setLayout({.constraint = GridLayout::Constraint::Rows, .count = 1, .cellSize = {10, 10}});
    frame();
    EXPECT_EQ(placeOf(grid.at(2)), std::pair(QVariant(1), QVariant(3)));
    grid.setLayout({.count = 2, .cellSize = {10, 10}, .spacing = {2, 4}});
    frame();

    for (const char *item : {"grid[0]", "grid[0]", "grid[1]"}) tap(item);
    // The second tap switches the item off again, so the group allows none to be on.
    EXPECT_THAT(changes, ElementsAre("a1", "a0", "b1"));

    Button &last = grid.at(2);
    last.onTap([&grid] { grid.clear(); });
    last.tap();
    // The cleared item may still be used here, inside the frame of its own tap; it is removed by
    // the next frame, after which this reference must not be touched.
    EXPECT_FALSE(last.canBeTapped());
    frame();
    EXPECT_THAT(grid.published(), IsEmpty());
}

TEST(Preferences, ADamagedFileReadsAsEmptyAndIsReplaced) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("new/preferences.json");
    // The JSON breaks off in the middle of a string, as after an interrupted write.
    replaceFile(path, R"({"name": "Ad)");
    EXPECT_EQ(Preferences(path).get("name"), "");
    Preferences(path).set("name", "Şule");
    // A new object has to read the value back from the file, so this also checks the writing.
    EXPECT_EQ(Preferences(path).get("name"), "Şule");
}

TEST(Json, AbsentAndNullKeepDefaultsAndWrongShapesFail) {
    // A number in quotes is read as a number and a number as text, null leaves the default, and
    // the unknown key is ignored.
    const auto game = json::parse<APIServer::Games>(R"({"id": "11", "code": 7, "resume": null, "more": [1]})");
    ASSERT_TRUE(game);
    EXPECT_EQ(std::tuple(game->id, game->code, game->score, game->resume.subgame_id), std::tuple(11, "7", 0, 0));

    // 3000000000 is beyond a 32-bit int, and a fraction, a word or a boolean is no id either.
    for (const char *text : {"", "[]", R"({"id": 1.5})", R"({"id": 3000000000})", R"({"id": "x"})",
                             R"({"id": true})", R"({"code": {}})", R"({"resume": 4})"})
        EXPECT_FALSE(json::parse<APIServer::Games>(text)) << text;
}

TEST(Mixer, AddsClipsWithoutWrappingAndLoops) {
    const auto clipOf = [](std::vector<qint16> samples) {
        return Clip{"", QByteArray(reinterpret_cast<const char *>(samples.data()), std::ssize(samples) * 2)};
    };
    Mixer mixer;
    mixer.play(1, clipOf({30000, 5}), Repeat::Once);
    mixer.play(2, clipOf({30000, 1, 2}), Repeat::Loop);
    std::vector<qint16> out(5);
    mixer.fill(out);
    // 30000 + 30000 stops at 32767, then 5 + 1 gives 6. The first clip is over after two samples,
    // while the second goes on with 2 and begins again.
    EXPECT_THAT(out, ElementsAre(32767, 6, 2, 30000, 1));
    mixer.stop(2);
    mixer.fill(out);
    // The buffer still holds the previous mix, so silence has to be written and not merely left
    // out.
    EXPECT_THAT(out, Each(0));
}

} // namespace
