/*
 * Parses every JSON file the asset store lists, and builds those under templates/ and scenes/ in a
 * world for one frame. The data sources and component types are registered first, before any
 * template is loaded.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "infrastructure/installers/ProjectContextInstaller.h"
#include "support/GameData.h"
#include "support/TestWorld.h"
#include "towers/TowerComponents.h"
#include "ui/level/LevelUiComponents.h"
#include "ui/meta/MetaComponents.h"
#include "ui/windows/WindowComponents.h"
#include "units/UnitComponents.h"
#include "world/WorldComponents.h"
#include "world/input/InputComponents.h"

#include "engine/SampleComponents.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Engine;

TEST(GameData, EveryFileUnderDataLoads) {
    UseSampleData();
    UseGameData();
    Quillmoor::RegisterFlowComponents();
    Quillmoor::RegisterWindowComponents();
    Quillmoor::RegisterLevelUiComponents();
    Quillmoor::RegisterMetaComponents();
    Quillmoor::RegisterWorldComponents();
    Quillmoor::RegisterUnitComponents();
    Quillmoor::RegisterTowerComponents();
    Quillmoor::RegisterInputComponents();
    const auto keys = Assets::List("", ".json");
    // With an empty list the loop would pass without having checked anything.
    EXPECT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        auto text = Assets::ReadText(key);
        ASSERT_TRUE(text);
        EXPECT_NO_THROW((void)nlohmann::json::parse(*text)) << key;
        if (!key.starts_with("templates/") && !key.starts_with("scenes/"))
            continue;
        // A new world for each key keeps the objects of one file from affecting the next.
        TestWorld world;
        try {
            auto t = Template::Load(key);
            if (t->IsScene())
                t->InstantiateScene(world);
            else
                t->Instantiate(world);
            // One frame brings out errors that appear only once the objects run.
            world.Frames(1);
        } catch (const std::exception& e) {
            // Reported instead of rethrown, so the remaining files are still tried.
            ADD_FAILURE() << e.what();
        }
    }
}
