#pragma once
// Small shared rules: saved records to compact JSON and back, the crit and random-hit rolls, stars from the
// health left, and scans of the loaded scene for a kind of component.

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmoor {

class DataExtensions {
public:
    /// A saved record (one with ToJson) as one compact JSON text.
    template <class T>
    static std::string ToJson(const T& record) {
        return record.ToJson().dump();
    }
    /// A new T read from the text; throws std::invalid_argument when the text is not JSON.
    template <class T>
    static T ToDeserialized(std::string_view json) {
        T record;
        auto parsed = Engine::Json::parse(json, nullptr, false);
        if (parsed.is_discarded())
            throw std::invalid_argument("the text is not JSON");
        record.FromJson(parsed);
        return record;
    }

    /// The crit roll on a copy of an attack: a percentage chance against a draw of 0..99. A crit multiplies the
    /// copy's damage by the attack's crit ratio and runs onCrit. Answers the copy's damage.
    template <class AttackDetails>
    static float CheckCritChance(AttackDetails attackDetails, const std::function<void()>& onCrit = {}) {
        int draw = Engine::Random::Game().Range(0, 100);
        if (attackDetails.CritChance > float(draw)) {
            attackDetails.DamageAmount *= AttackDetails::CRIT_DAMAGE_RATIO;
            if (onCrit)
                onCrit();
        }
        return attackDetails.DamageAmount;
    }

    /// A draw between 0 and 1, both possible, below the chance.
    static bool CheckRandomHit(float chance) { return Engine::Random::Game().Value() < chance; }

    static int CalculateStarsOnLevel(int hpLeft) { return hpLeft > 17 ? 3 : hpLeft <= 10 ? 1 : 2; }

    /// Every T in the loaded world, inactive ones too, last found first.
    template <class T>
    static std::vector<T*> GetAllObjectsOnlyInScene() {
        return Scan<T>(true);
    }
    /// Every active T in the loaded world, last found first.
    template <class T>
    static std::vector<T*> GetObjectsInScene() {
        return Scan<T>(false);
    }

    template <class T>
    static std::vector<Engine::Transform*> ExtractTransform(const std::vector<T*>& list) {
        std::vector<Engine::Transform*> out;
        out.reserve(list.size());
        for (T* element : list)
            out.push_back(&element->GetTransform());
        return out;
    }

private:
    template <class T>
    static std::vector<T*> Scan(bool includeInactive) {
        std::vector<T*> found;
        if (!Engine::World::Exists())
            return found;
        auto& world = Engine::World::Current();
        for (size_t i = 0; i < world.RootCount(); ++i)
            for (T* t : world.Root(i)->GetComponentsInChildren<T>(includeInactive))
                found.push_back(t);
        std::reverse(found.begin(), found.end());
        return found;
    }
};

} // namespace Quillmoor
