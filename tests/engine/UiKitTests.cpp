/*
 * Checks how the UI kit reads its data files: sprites, sprite sheets, click bindings, video clips
 * and whole templates. Most tests build a small set of files, load it through Assets or Template,
 * and compare either the resulting objects or the text of the DataError with what is expected.
 * DataFolder gives a test its own asset root, while ErrorOf and Contains turn a failing load into
 * text that the tables of bad input can match. The asset cache, the asset root, the fonts and the
 * time scale outlive a single test, so tests release, reset or restore them around their work.
 */
#include "SampleComponents.h"
#include "UiFixture.h"
#include "support/GameData.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Font.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteAssets.h"
#include "engine/ui/Text.h"
#include "engine/ui/VideoPlayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

using namespace Engine;

namespace {
/// A data folder made for one test: small pictures and the files that describe them.
struct DataFolder {
    // previous is filled in the initializer list, before the body switches the root, so the
    // destructor can put back the root that was in force when the test began.
    std::filesystem::path root, previous;
    DataFolder() : previous(Assets::Root()) {
        UseGameData();
        // The random suffix keeps two test runs on one machine out of each other's files. The
        // folder itself is not created here; Write makes it with the first file.
        root = std::filesystem::temp_directory_path() / ("kit-" + std::to_string(std::random_device()()));
        // Cache keys are relative to the root, so the same key can mean another file once the root
        // changes. The cache is therefore emptied before the switch, both here and in the
        // destructor.
        Assets::ReleaseAll();
        Assets::SetRoot(root);
    }
    ~DataFolder() {
        Assets::ReleaseAll();
        Assets::SetRoot(previous);
        // With an error_code, remove_all reports a file it cannot delete instead of throwing. A
        // destructor is noexcept by default, so a throw here would end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Replaces the file if it exists, which lets a test rewrite its data halfway through. The
    // stream is a temporary, so the text is flushed and the file closed by the end of the
    // statement, ready for a load on the next line. The cache is not touched: a key that was
    // already loaded must be released before the new text is seen.
    void Write(const std::string& key, const std::string& text) {
        auto path = root / key;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // The picture has a size and no shapes. That is enough for tests that compare sizes, borders
    // or texture identity; tests that look at pixels use Solid.
    void Picture(const std::string& key, int width, int height) {
        Write(key, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
                       std::to_string(height) + "\"></svg>");
    }
    /// A picture in the cache with every pixel one colour.
    std::shared_ptr<Texture> Solid(const std::string& key, int width, int height, glm::u8vec4 color) {
        auto texture = std::make_shared<Texture>(width, height);
        texture->Fill(color);
        // Nothing is written to disk. Loads of this key are answered by the cached texture until
        // the key is released or the cache is emptied.
        Assets::Put(key, texture);
        return texture;
    }
};

// Only DataError is turned into text; another kind of exception passes through and fails the test.
// A call that succeeds gives "no error", so success can be checked with Contains in the same way
// as a message.
template <class F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const DataError& e) {
        return e.what();
    }
    return "no error";
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
} // namespace

// Covers the ways a sprite key can resolve: listed in the folder's sprites.json, listed under a
// name that borrows another picture, present only as a picture, and in a folder that has no
// sprites.json.
TEST(Sprites, BordersAndPixelsPerUnitComeFromTheFolderFile) {
    DataFolder data;
    data.Picture("sprites/ui/panel.svg", 128, 96);
    data.Picture("sprites/ui/bar.svg", 64, 32);
    data.Picture("sprites/icons/heart.svg", 96, 96);
    // The outer pixelsPerUnit is the default for the folder, and an entry may override it, as
    // "thin" does with 2. There is no thin.svg; its "picture" is looked up relative to the folder
    // of this file.
    data.Write("sprites/ui/sprites.json", R"({ "pixelsPerUnit": 1, "sprites": {
        "panel": { "border": [40, 30, 20, 10] },
        "thin": { "picture": "bar.svg", "border": [14, 14, 14, 14], "pixelsPerUnit": 2 } } })");

    auto panel = Assets::Load<Sprite>("sprites/ui/panel");
    EXPECT_EQ(panel->border, glm::vec4(40, 30, 20, 10));
    EXPECT_EQ(panel->Size(), glm::vec2(128, 96));
    EXPECT_EQ(panel->pixelsPerUnit, 1);
    auto thin = Assets::Load<Sprite>("sprites/ui/thin");
    EXPECT_EQ(thin->texture, Assets::Load<Texture>("sprites/ui/bar.svg")) << "another name for the same picture";
    EXPECT_EQ(thin->pixelsPerUnit, 2);
    // Pictures the file does not list, or named with their extension, are plain.
    auto bar = Assets::Load<Sprite>("sprites/ui/bar");
    EXPECT_EQ(bar->border, glm::vec4(0));
    EXPECT_EQ(bar->pixelsPerUnit, 1) << "the folder's default";
    EXPECT_EQ(Assets::Load<Sprite>("sprites/icons/heart")->pixelsPerUnit, SpriteAssets::DefaultPixelsPerUnit);
    EXPECT_EQ(Assets::Load<Sprite>("sprites/ui/panel.svg")->border, glm::vec4(0));
    // Whether a key would load is answered the same way, without loading it.
    for (auto [key, found] : {std::pair{"sprites/ui/panel", true},
                              {"sprites/ui/thin", true},
                              {"sprites/ui/bar", true},
                              {"sprites/ui/bar.svg", true},
                              {"sprites/icons/heart", true},
                              {"sprites/ui/gone", false},
                              {"sprites/ui/gone.svg", false},
                              {"sprites/nowhere/bar", false},
                              {"", false}})
        EXPECT_EQ(SpriteAssets::Exists(key), found) << key;

    // A template's image names the sprite by that key, and writes the key back.
    data.Write("templates/box.json",
               R"({ "components": { "RectTransform": {}, "Image": { "sprite": "sprites/ui/panel", "type": 1 } } })");
    TestWorld world;
    // The short name "box" stands for templates/box.json, the file written just above.
    auto* image = Template::Load("box")->Instantiate(world)->GetComponent<Image>();
    // Compares pointers: the image holds the very sprite loaded at the top of the test, so the
    // template went through the same cache.
    EXPECT_EQ(image->GetSprite(), panel);
    EXPECT_EQ(Assets::KeyOf(image->GetSprite().get()), "sprites/ui/panel");
}

// Each row writes one sprites.json, loads one key and looks for part of the message, which has to
// lead the reader to the file and to the entry inside it.
TEST(Sprites, BadBordersNameTheFileAndThePath) {
    struct Case {
        const char* file;
        const char* key;
        const char* message;
    };
    // In the first row each border fits the 64 pixel picture alone, but left and right together
    // take 40 + 40 = 80. The misspelled "borders" is refused rather than ignored. Entry "q" names
    // no picture, so its own name is tried as q.svg. A pixelsPerUnit of 0 fails the load of "p"
    // although "p" is not listed, because the file is checked as a whole. The last key is neither
    // listed nor a picture.
    const Case cases[] = {
        {R"({"sprites": {"p": {"border": [40, 0, 40, 0]}}})", "sprites/a/p",
         "sprites/a/sprites.json: sprites.p.border: expected borders within the 64x64 picture"},
        {R"({"sprites": {"p": {"border": [-1, 0, 0, 0]}}})", "sprites/a/p", "sprites.p.border: expected borders"},
        {R"({"sprites": {"p": {"border": [1, 2, 3]}}})", "sprites/a/p", "sprites.p.border: expected [left, bottom"},
        {R"({"sprites": {"p": {"borders": [1, 1, 1, 1]}}})", "sprites/a/p", "sprites.p: expected one of picture,"},
        {R"({"sprites": {"q": {}}})", "sprites/a/q", "sprites.q.picture: could not load the picture 'sprites/a/q.svg'"},
        {R"({"pixelsPerUnit": 0, "sprites": {}})", "sprites/a/p", "sprites/a/sprites.json: pixelsPerUnit: expected a"},
        {R"({"sprites": {}})", "sprites/a/none", "sprites/a/none: expected a sprite"},
    };
    for (const Case& c : cases) {
        // Made inside the loop, so that each row starts with an empty cache and folder and cannot
        // see the sprites.json of the row before.
        DataFolder data;
        data.Picture("sprites/a/p.svg", 64, 64);
        data.Write("sprites/a/sprites.json", c.file);
        const std::string error = ErrorOf([&] { Assets::Load<Sprite>(c.key); });
        EXPECT_TRUE(Contains(error, c.message)) << error;
    }
}

// Follows a folder whose sprites.json has a "sheet" list: the named sprites share one packed
// texture, and the others keep their own. The second half rewrites the file to see which keys a
// faulty list affects.
TEST(Sprites, AFolderSheetPacksItsSpritesIntoOneTextureAndKeepsTheirBorders) {
    DataFolder data;
    for (const char* name : {"panel", "coin", "alone"})
        data.Picture(std::string("sprites/hud/") + name + ".svg", 8, 8); // the files, drawn over in the cache below
    // Each picture has its own size and colour, so a mixed-up cell would show in the checks on
    // Size and GetPixel.
    data.Solid("sprites/hud/panel.svg", 64, 48, {10, 20, 30, 255});
    data.Solid("sprites/hud/coin.svg", 16, 16, {250, 200, 0, 255});
    data.Solid("sprites/hud/alone.svg", 8, 8, {0, 0, 0, 255});
    data.Write("sprites/hud/sprites.json", R"({ "pixelsPerUnit": 1, "sheet": ["panel", "coin"],
        "sprites": { "panel": { "border": [10, 12, 10, 12] } } })");

    auto panel = Assets::Load<Sprite>("sprites/hud/panel");
    auto coin = Assets::Load<Sprite>("sprites/hud/coin");
    EXPECT_EQ(panel->texture, coin->texture) << "one texture, so that they draw in one batch";
    EXPECT_NE(Assets::Load<Sprite>("sprites/hud/alone")->texture, panel->texture) << "not in the sheet";
    EXPECT_EQ(panel->Size(), glm::vec2(64, 48));
    EXPECT_EQ(panel->border, glm::vec4(10, 12, 10, 12));
    EXPECT_EQ(panel->pixelsPerUnit, 1);
    EXPECT_EQ(panel->name, "sprites/hud/panel");
    EXPECT_EQ(Assets::KeyOf(panel.get()), "sprites/hud/panel");
    // The rect holds x, y, width and height in pixels of the sheet. The pixel is taken at the
    // middle of the cell, for the 16x16 coin 8 pixels in from its corner, where the neighbouring
    // cells have no influence.
    const glm::vec4 r = coin->rect;
    EXPECT_EQ(coin->texture->GetPixel(int(r.x + r.z / 2), int(r.y + r.w / 2)), glm::u8vec4(250, 200, 0, 255));
    // The uv corners stay inside the sprite's own cell of the sheet.
    const glm::vec4 uv = panel->Uv();
    EXPECT_LT(uv.z - uv.x, 1.0f);
    // Turns the uv span back into pixels. In a sheet 128 pixels wide, for example, the panel would
    // span 0.5, and 0.5 * 128 = 64, its own width.
    EXPECT_NEAR((uv.z - uv.x) * float(panel->texture->Width()), 64.0f, 1e-3f);

    // Rewrites the folder file, then releases it along with both sprites made from it. Without the
    // release the next load would return the cached sprite and the new text would never be read.
    auto rewrite = [&](const char* borders) {
        data.Write("sprites/hud/sprites.json", borders);
        for (const char* key : {"sprites/hud/sprites.json", "sprites/hud/panel", "sprites/hud/coin"})
            Assets::Release(key);
    };
    rewrite(R"({ "sheet": ["panel", "gone"] })");
    EXPECT_TRUE(Contains(ErrorOf([&] { Assets::Load<Sprite>("sprites/hud/coin"); }), "no error"))
        << "a sprite outside the sheet loads as before";
    // The panel is in the list, so loading it packs the whole sheet, and the missing neighbour
    // "gone" makes it fail. The message names the neighbour, not the panel that was asked for.
    EXPECT_TRUE(Contains(ErrorOf([&] { Assets::Load<Sprite>("sprites/hud/panel"); }), "sprites/hud/gone"));
    rewrite(R"({ "sheet": "panel" })");
    EXPECT_TRUE(Contains(ErrorOf([&] { Assets::Load<Sprite>("sprites/hud/panel"); }),
                         "sprites/hud/sprites.json: sheet: expected a list of sprite names"));
}

// Runs on the game's own data rather than a DataFolder, so it fails when the shipped sheet and the
// indexes or names checked here drift apart.
TEST(SpriteSheets, TheDefaultSheetHoldsTheIconsTheTextsUse) {
    UseGameData();
    Assets::ReleaseAll();
    auto sheet = Assets::Load<SpriteSheet>("sprites/sheets/default.json");
    // An ASSERT, because the lines below read index 35, which needs at least 36 entries.
    ASSERT_GE(sheet->sprites.size(), 36u);
    EXPECT_EQ(sheet->name, "default");
    EXPECT_EQ(sheet->At(0)->name, "dopamine");
    EXPECT_EQ(sheet->At(10)->name, "dopamine_price");
    EXPECT_EQ(sheet->At(35)->name, "rating");
    // Looking up by name and by index must lead to the same entry, not to two equal copies.
    EXPECT_EQ(sheet->Find("rating"), sheet->At(35));
    EXPECT_EQ(sheet->At(0)->rect, sheet->At(10)->rect) << "one picture, packed once";
    EXPECT_NE(sheet->At(0)->rect, sheet->At(35)->rect);
    for (const Sprite& s : sheet->sprites)
        EXPECT_EQ(s.texture, sheet->At(0)->texture) << "one texture for the whole sheet";

    // Texts find them by index; an index beyond the sheet is reported missing.
    Fonts::Reset();
    SpriteAssets::AddTextSpriteSheets();
    UiScene scene;
    auto* text = scene.Add<Text>(scene.Box("Price", {0, 0}, {600, 80}));
    // Mixes tags at the start, middle and end of the line, one of them with a colour attribute, to
    // check that the attribute does not disturb the lookup of the index.
    text->SetText("120 <sprite index=35> +5 <sprite index=0, color=#FC68B2> <sprite index=10>");
    scene.Frame();
    EXPECT_FALSE(text->HasMissingGlyphs());
    // Index 36 has to lie beyond the end of the sheet. If the sheet grows past 36 entries, this
    // number must grow with it.
    text->SetText("<sprite index=36>");
    scene.Frame();
    EXPECT_TRUE(text->HasMissingGlyphs());
    // Puts the font state back, so that the sprite sheets added for this test do not stay for the
    // next one.
    Fonts::Reset();
}

// Packs three small pictures of different sizes into a sheet, then reads the sheet back by index.
// The second part feeds the loader files with repeated, absent or unloadable entries.
TEST(SpriteSheets, PackingKeepsEachPictureAndWhitensTintableOnes) {
    DataFolder data;
    data.Solid("pics/red.svg", 8, 6, {200, 0, 0, 255});
    // Half transparent on purpose: the packed pixel is compared with its alpha of 128, so blending
    // or dropping alpha while packing would be noticed.
    data.Solid("pics/blue.svg", 5, 9, {0, 0, 120, 128});
    data.Solid("pics/fill.svg", 4, 4, {0, 255, 0, 255});
    // Three sprites are listed, but the highest index is 3, so the sheet must have four entries,
    // with index 2 taken by the fill. Index 3 uses the picture of index 0 again, this time as
    // tintable.
    data.Write("sprites/sheets/icons.json", R"({ "fill": "pics/fill.svg", "sprites": [
        { "index": 0, "name": "red", "picture": "pics/red.svg" },
        { "index": 1, "name": "blue", "picture": "pics/blue.svg" },
        { "index": 3, "name": "white red", "picture": "pics/red.svg", "tintable": true } ] })");
    auto sheet = Assets::Load<SpriteSheet>("sprites/sheets/icons.json");
    EXPECT_EQ(sheet->name, "icons") << "named after its file";
    ASSERT_EQ(sheet->sprites.size(), 4u);
    const auto& texture = *sheet->At(0)->texture;
    auto pixelIn = [&](int index) {
        const glm::vec4 r = sheet->At(index)->rect;
        return texture.GetPixel(int(r.x + r.z / 2), int(r.y + r.w / 2));
    };
    EXPECT_EQ(sheet->At(0)->Size(), glm::vec2(8, 6));
    EXPECT_EQ(sheet->At(1)->Size(), glm::vec2(5, 9));
    EXPECT_EQ(pixelIn(0), glm::u8vec4(200, 0, 0, 255));
    EXPECT_EQ(pixelIn(1), glm::u8vec4(0, 0, 120, 128));
    EXPECT_EQ(pixelIn(2), glm::u8vec4(0, 255, 0, 255)) << "a left-out index shows the fill";
    EXPECT_EQ(pixelIn(3), glm::u8vec4(255, 255, 255, 255)) << "tintable: white, so that a tag's colour shows true";
    // Goes through the six pairs of the four entries. Entries 0 and 3 come from one picture and
    // still need separate cells, since one is red and the other is whitened.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            const glm::vec4 p = sheet->At(a)->rect, q = sheet->At(b)->rect;
            // Two cells are apart when one ends before the other begins on either axis. The
            // comparison is <=, so cells that touch along an edge are accepted.
            const bool apart = p.x + p.z <= q.x || q.x + q.z <= p.x || p.y + p.w <= q.y || q.y + q.w <= p.y;
            EXPECT_TRUE(apart) << a << " and " << b << " overlap";
        }

    struct Case {
        const char* file;
        const char* message;
    };
    // The second row lists only index 2 and has no "fill", so nothing can stand in for the gap;
    // the message names the first empty index, 0. In the first row the error points at the second
    // entry, sprites[1], which repeats an index.
    const Case bad[] = {
        {R"({"sprites": [{"index": 0, "picture": "pics/red.svg"}, {"index": 0, "picture": "pics/blue.svg"}]})",
         "sprites/sheets/bad.json: sprites[1].index: expected an index no other sprite has"},
        {R"({"sprites": [{"index": 2, "picture": "pics/red.svg"}]})", "sprites: expected a sprite for index 0"},
        {R"({"sprites": [{"index": 0, "picture": "pics/none.svg"}]})",
         "sprites[0].picture: could not load the picture 'pics/none.svg'"},
        {R"({"sprites": [{"picture": "pics/red.svg"}]})", "sprites[0].index: expected an index"},
    };
    for (const Case& c : bad) {
        data.Write("sprites/sheets/bad.json", c.file);
        // The rows share one key, so it is released to make each load read the file just written.
        Assets::Release("sprites/sheets/bad.json");
        const std::string error = ErrorOf([&] { Assets::Load<SpriteSheet>("sprites/sheets/bad.json"); });
        EXPECT_TRUE(Contains(error, c.message)) << error;
    }
}

namespace {
// The first binding finds the child "Lamp" by its path and passes 3; the second has an empty
// target, which means the button's own object, and passes nothing. Both objects carry a
// SampleLamp, so the test can tell which of them was called.
constexpr const char* BoundButton = R"({
  "components": {
    "RectTransform": { "sizeDelta": [300, 100] },
    "Image": {},
    "Button": { "onClick": [
      { "target": "Lamp", "component": "SampleLamp", "action": "Flare", "argument": 3 },
      { "target": "", "component": "SampleLamp", "action": "Flare" } ] },
    "SampleLamp": {}
  },
  "children": [ { "name": "Lamp", "components": { "SampleLamp": {} } } ]
})";
}

TEST(ClickBindings, AClickCallsTheBoundActionsWithTheirArguments) {
    UseSampleData();
    UseGameData();
    UiScene scene;
    auto button = Template::Parse(BoundButton, "templates/test/button.json");
    SceneObject* root = button->Instantiate(scene.world, Placement{scene.Root(), {}, {}});
    // Copies the live object, not the template. The binding in the copy must end up pointing at
    // the copy's own "Lamp" and not at the one it was copied from.
    SceneObject* copy = Instantiate(*root, Placement{scene.Root(), {}, {}});
    // The buttons are 100 units high, so a shift of 300 keeps them apart and a tap reaches just
    // one of them.
    copy->GetComponent<RectTransform>()->SetAnchoredPosition({0, 300});
    // Lays out both buttons first, because the taps are aimed at their rectangles on screen.
    scene.Frame();

    auto* lamp = root->Find("Lamp")->GetComponent<SampleLamp>();
    auto* copiedLamp = copy->Find("Lamp")->GetComponent<SampleLamp>();
    scene.Tap(UiScene::Centre(root->GetComponent<RectTransform>()));
    EXPECT_EQ(lamp->flares, 3);
    EXPECT_EQ(root->GetComponent<SampleLamp>()->flares, 0) << "no argument: the action's default";
    EXPECT_EQ(copiedLamp->flares, 0);

    scene.Tap(UiScene::Centre(copy->GetComponent<RectTransform>()));
    EXPECT_EQ(copiedLamp->flares, 3) << "a copy's binding calls into the copy";
    EXPECT_EQ(lamp->flares, 3);

    root->GetComponent<Button>()->SetInteractable(false);
    scene.Tap(UiScene::Centre(root->GetComponent<RectTransform>()));
    EXPECT_EQ(lamp->flares, 3) << "a disabled button calls nothing";

    // A target that is gone is skipped; the rest of the list still runs.
    scene.world.Destroy(copiedLamp);
    scene.Frame();
    // Calls Click directly, since this step is about running the list of bindings and not about
    // finding the button under the pointer.
    copy->GetComponent<Button>()->Click();
    // Skipping the lost target must be silent: a logged error would be counted here even though
    // nothing was thrown.
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST(ClickBindings, ABadBindingNamesTheFileAndThePath) {
    UseSampleData();
    UseGameData();
    struct Case {
        const char* binding;
        const char* message;
    };
    // The rows go wrong in different parts of a binding: the target path, the component type, the
    // component on that target, the action name, a missing action, the kind of argument and an
    // unknown field. In the third row the target is the button itself, so the message shows its
    // path as ''.
    const Case cases[] = {
        {R"({"target": "Nobody", "component": "SampleLamp", "action": "Flare"})",
         "Button.onClick[0].target: expected a path to an object of this template, got \"Nobody\""},
        {R"({"target": "Lamp", "component": "Lantern", "action": "Flare"})",
         "Button.onClick[0].component: expected a registered component type"},
        {R"({"target": "", "component": "SampleBarrel", "action": "Flare"})",
         "Button.onClick[0].component: expected a component that '' has"},
        {R"({"target": "Lamp", "component": "SampleLamp", "action": "Glow"})",
         "Button.onClick[0].action: expected an action of SampleLamp (Flare)"},
        {R"({"target": "Lamp", "component": "SampleLamp"})", "Button.onClick[0].action: expected a string"},
        {R"({"target": "Lamp", "component": "SampleLamp", "action": "Flare", "argument": [1]})",
         "Button.onClick[0].argument: expected a number, a string, true or false"},
        {R"({"target": "Lamp", "component": "SampleLamp", "action": "Flare", "times": 1})",
         "Button.onClick[0]: expected one of target, component, action, argument"},
    };
    for (const Case& c : cases) {
        // Wraps the binding in a complete template as the only entry of onClick, which is why the
        // messages say onClick[0]. The child "Lamp" gives the rows with a good target something to
        // find.
        const std::string text =
            std::string(R"({"components": {"RectTransform": {}, "Image": {}, "Button": {"onClick": [)") + c.binding +
            R"(]}}, "children": [{"name": "Lamp", "components": {"SampleLamp": {}}}]})";
        TestWorld world;
        // Parsing and instantiating both happen inside ErrorOf, so a row passes whichever of the
        // two steps reports the problem.
        const std::string error =
            ErrorOf([&] { Template::Parse(text, "templates/test/button.json")->Instantiate(world); });
        EXPECT_TRUE(Contains(error, std::string("templates/test/button.json: ") + c.message)) << error;
    }
}

TEST(VideoPlayer, StepsFramesOnRealTimeAndLoops) {
    UiScene scene;
    // Four frames at 10 per second last 0.1 s each and 0.4 s in all. Each frame is a separate
    // texture, so comparing pointers tells which one is shown.
    auto clip = std::make_shared<VideoClip>();
    for (int i = 0; i < 4; ++i)
        clip->frames.push_back(std::make_shared<Texture>(2, 2));
    clip->frameRate = 10;

    auto* rect = scene.Box("Video", {0, 0}, {200, 200});
    auto* image = scene.Add<RawImage>(rect);
    auto* player = scene.Add<VideoPlayer>(rect);
    scene.world.SetTimeScale(0); // a paused game still plays its tutorial clips
    player->SetClip(clip);
    EXPECT_TRUE(player->IsPlaying()) << "plays on enable";
    EXPECT_EQ(image->GetTexture(), clip->frames[0]);

    // Row: real seconds run since the clip started, and the frame shown then.
    const std::pair<float, int> steps[] = {{0.05f, 0}, {0.1f, 1}, {0.35f, 3}, {0.4f, 0}, {0.55f, 1}, {1.25f, 0}};
    // The expected frame is the number of whole tenths of a second passed, modulo 4: 0.35 s gives
    // 3, 0.4 s wraps from 4 to 0, 0.55 s gives 5, which is 1, and 1.25 s gives 12, which is 0.
    float elapsed = 0;
    for (auto [at, frame] : steps) {
        // Run takes a duration while the table holds times since the start, so only the difference
        // is run: from 0.1 to 0.35 that is 0.25 s.
        scene.world.Run(at - elapsed);
        elapsed = at;
        EXPECT_EQ(player->Frame(), frame) << "at " << at << " s";
        EXPECT_EQ(image->GetTexture(), clip->frames[size_t(frame)]);
    }

    // Stop goes back to frame 0, and the 0.3 s run afterwards must not move it.
    player->Stop();
    scene.world.Run(0.3f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Frame(), 0);

    // A clip that does not loop holds its last frame.
    clip->loop = false;
    // The clip was changed in place after it was given to the player. One second is well past its
    // 0.4 s, so playback ends by itself on frame 3, unlike Stop, which returns to frame 0.
    player->Play();
    scene.world.Run(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Frame(), 3);
    player->Play();
    EXPECT_TRUE(player->IsPlaying()) << "played again from the start";
    EXPECT_EQ(player->Frame(), 0);

    // Without play on enable, a new clip waits for Play.
    player->SetPlayOnEnable(false);
    // The player is still playing when the clip is set, so this also shows that setting a clip
    // ends the old playback.
    player->SetClip(clip);
    EXPECT_FALSE(player->IsPlaying());
    // The time scale is not owned by the scene and would otherwise stay at 0 for the tests that
    // follow.
    Time::SetTimeScale(1);
}

TEST(VideoPlayer, ClipsLoadTheirFramesOnce) {
    DataFolder data;
    data.Picture("clips/a.svg", 16, 16);
    data.Picture("clips/b.svg", 16, 16);
    data.Write("clips/beat.json",
               R"({"frameRate": 8, "loop": false, "frames": ["clips/a.svg", "clips/b.svg", "clips/a.svg"]})");
    auto clip = Assets::Load<VideoClip>("clips/beat.json");
    ASSERT_EQ(clip->frames.size(), 3u);
    // The first and third frames name the same picture and must share one texture, so a repeated
    // frame costs no extra memory.
    EXPECT_EQ(clip->frames[0], clip->frames[2]);
    EXPECT_FALSE(clip->loop);
    // Length counts the entries of the list and not the distinct pictures: 3 frames at 8 per
    // second are 0.375 s.
    EXPECT_FLOAT_EQ(clip->Length(), 3.0f / 8);

    data.Write("clips/bad.json", R"({"frameRate": 8, "frames": ["clips/a.svg", "clips/c.svg"]})");
    EXPECT_TRUE(Contains(ErrorOf([] { Assets::Load<VideoClip>("clips/bad.json"); }),
                         "clips/bad.json: frames[1]: could not load the picture 'clips/c.svg'"));
    // A rate of 0 has to be refused at load, because the length is the frame count divided by the
    // rate.
    data.Write("clips/none.json", R"({"frameRate": 0, "frames": ["clips/a.svg"]})");
    EXPECT_TRUE(Contains(ErrorOf([] { Assets::Load<VideoClip>("clips/none.json"); }), "frameRate: expected frames"));
}

namespace {
/// Every text is whole and every glyph found; every control is big enough to press and inside the screen.
void ExpectFinishedLook(const UiListing& listing, float unitsPerPixel, glm::vec2 screen, const std::string& where) {
    // A text counts as finished when it neither spills out of its box nor asks for a glyph that
    // was not found.
    for (const auto& t : listing.texts) {
        EXPECT_FALSE(t.overflow) << where << ": " << t.path << " spills: " << t.text;
        EXPECT_FALSE(t.missing) << where << ": " << t.path << " lacks a glyph: " << t.text;
    }
    for (const auto& c : listing.controls) {
        if (c.path.find("Scrollbar") != std::string::npos)
            continue; // a list is scrolled by dragging the list itself
        // Rects are in pixels, and unitsPerPixel turns the shorter side into canvas units. On a
        // 1280x720 screen the factor is 1.5, so a side of 59 pixels gives 88.5 and passes, while
        // 58 gives 87 and fails. The half unit leaves room for rounding.
        EXPECT_GE(std::min(c.rect.size.x, c.rect.size.y) * unitsPerPixel, 88 - 0.5f) << where << ": " << c.path;
        EXPECT_GE(c.rect.min.x, 0) << where << ": " << c.path;
        EXPECT_GE(c.rect.min.y, 0) << where << ": " << c.path;
        EXPECT_LE(c.rect.Max().x, screen.x) << where << ": " << c.path;
        EXPECT_LE(c.rect.Max().y, screen.y) << where << ": " << c.path;
    }
}
} // namespace

// Finds the templates by listing the folder, so a new one is covered without being named here.
TEST(UiKit, EveryTemplateInstantiatesWithoutAnError) {
    UseGameData();
    const auto keys = Assets::List("templates/ui/", ".json");
    // Guards against a wrong path: an empty list would skip the loop and the test would pass
    // without checking a thing.
    ASSERT_GE(keys.size(), 15u);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        UiScene scene;
        // Catches the failure of one template and goes on, so a single run reports every template
        // that does not load.
        try {
            Template::Load(key)->Instantiate(scene.world, Placement{scene.Root(), {}, {}});
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        scene.world.Frames(3);
        ExpectFinishedLook(scene.ui.Listing(), 1, scene.ui.ScreenSize(), key);
    }
    // Catches problems that were logged while the templates ran and did not surface as an
    // exception.
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// Builds the same scene on a 4:3, two 16:9 and one ultra-wide screen, and checks both the finished
// look and that no two separate controls overlap.
TEST(UiKit, TheDevelopmentSceneFitsEveryScreenWithoutOverlaps) {
    UseGameData();
    Fonts::Reset();
    SpriteAssets::AddTextSpriteSheets();
    for (glm::vec2 screen :
         {glm::vec2(1920, 1080), glm::vec2(1280, 720), glm::vec2(1024, 768), glm::vec2(2560, 1080)}) {
        const std::string where = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
        UiScene scene(screen);
        Template::Load("scenes/Development.json")->InstantiateScene(scene.world);
        scene.world.Frames(3);
        const UiListing listing = scene.ui.Listing();
        // At 1024x768, for example, a pixel is 1080 / 768, about 1.41 units, so a control must be
        // at least 63 pixels on its shorter side.
        ExpectFinishedLook(listing, 1080 / screen.y, screen, where); // the scene's canvas matches the height
        // Makes sure there are controls to compare; with an empty listing the overlap check below
        // would pass unseen.
        EXPECT_GE(listing.controls.size(), 14u);
        for (size_t a = 0; a < listing.controls.size(); ++a)
            for (size_t b = a + 1; b < listing.controls.size(); ++b) {
                const auto &p = listing.controls[a], &q = listing.controls[b];
                // The added slash limits the match to real descendants: "List/Scrollbar" lies
                // under "List", but "List2" does not.
                if (p.path.starts_with(q.path + "/") || q.path.starts_with(p.path + "/"))
                    continue; // a list and its own scrollbar
                EXPECT_FALSE(p.rect.Overlaps(q.rect)) << where << ": " << p.path << " and " << q.path;
            }
    }
    Fonts::Reset();
}
