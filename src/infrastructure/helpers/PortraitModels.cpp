#include "infrastructure/helpers/PortraitModels.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

namespace Quillmoor {

namespace {

constexpr int MaxTemplateDepth = 8; // templates built on templates, deeper than any the game has

// The objects in the order a copy makes them: what a template is built on comes before its own parts, and an
// object before its children.
std::string FirstModel(const Engine::Json& object, int depth);

std::string FirstModelOfTemplate(const Engine::Json& name, int depth) {
    if (!name.is_string() || depth >= MaxTemplateDepth)
        return {};
    const auto text = Engine::Assets::ReadText(Engine::Template::KeyOf(name.get<std::string>()));
    if (!text)
        return {};
    const Engine::Json file = Engine::Json::parse(*text, nullptr, false);
    return file.is_discarded() ? std::string() : FirstModel(file, depth + 1);
}

std::string FirstModel(const Engine::Json& object, int depth) {
    if (!object.is_object())
        return {};
    for (const char* base : {"extends", "template"})
        if (auto found = object.find(base); found != object.end())
            if (std::string model = FirstModelOfTemplate(*found, depth); !model.empty())
                return model;
    if (auto components = object.find("components"); components != object.end() && components->is_object())
        if (auto renderer = components->find("MeshRenderer"); renderer != components->end() && renderer->is_object())
            if (auto model = renderer->find("model");
                model != renderer->end() && model->is_string() && model->get<std::string>().starts_with("models/"))
                return model->get<std::string>();
    if (auto children = object.find("children"); children != object.end() && children->is_array())
        for (const Engine::Json& child : *children)
            if (std::string model = FirstModel(child, depth); !model.empty())
                return model;
    return {};
}

} // namespace

std::string UnitPortraitModel(std::string_view unitTemplate) {
    return FirstModelOfTemplate(Engine::Json(std::string(unitTemplate)), 0);
}

} // namespace Quillmoor
