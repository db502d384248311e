/*
 * Walks type descriptions to read, write and copy records, and holds the registry in which those
 * descriptions are found. Reading goes key by key through the JSON and hands each value to the
 * field's own function, while the LoadContext collects the steps taken so that a failure can name
 * its place. Writing and copying go through the described fields instead. Lookups try a type's own
 * list before its base's.
 */
#include "engine/scene/Fields.h"

#include "engine/scene/Component.h"
#include "engine/scene/FieldsImpl.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace Engine {

// The base class is initialised before the members, so the message is formatted while the three
// strings are still whole; they are moved out only afterwards.
DataError::DataError(std::string file, std::string path, std::string problem)
    : std::runtime_error(path.empty() ? fmt::format("{}: {}", file, problem)
                                      : fmt::format("{}: {}: {}", file, path, problem)),
      _file(std::move(file)), _path(std::move(path)), _problem(std::move(problem)) {}

LoadContext::LoadContext(std::string file, std::string path, ObjectFinder finder)
    : _file(std::move(file)), _path(std::move(path)), _finder(std::move(finder)) {}

// With the path "Tower" and the steps "._stats", "[2]" and ".damage" this gives
// "Tower._stats[2].damage": the steps carry their own dots and brackets.
std::string LoadContext::Path() const {
    std::string path = _path;
    for (const auto& step : _steps)
        path += step;
    return path;
}

void LoadContext::Fail(std::string_view expected, const Json& got) const {
    throw DataError(_file, Path(), fmt::format("expected {}, got {}", expected, Describe(got)));
}

void LoadContext::Fail(std::string problem) const {
    throw DataError(_file, Path(), std::move(problem));
}

std::string LoadContext::Describe(const Json& value) {
    if (value.is_object())
        return value.empty() ? "an empty object" : "an object";
    if (value.is_array())
        return value.empty() ? "an empty array" : fmt::format("an array of {}", value.size());
    std::string text = value.dump();
    // 57 characters and three dots keep the text at 60.
    if (text.size() > 60)
        text = text.substr(0, 57) + "...";
    return text;
}

std::optional<glm::vec4> ParseColour(std::string_view text) {
    if (text.size() != 7 && text.size() != 9)
        return std::nullopt;
    if (text[0] != '#')
        return std::nullopt;
    // Alpha starts at 1, which is what a "#RRGGBB" text keeps.
    glm::vec4 colour(1);
    // i steps over pairs of digits, which begin at i + 1 because of the '#', and i / 2 is the
    // channel: "#FF8000" gives 255, 128 and 0, so about (1, 0.5, 0, 1).
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        int channel = 0;
        for (char ch : text.substr(i + 1, 2)) {
            int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                        : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                        : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                 : -1;
            if (digit < 0)
                return std::nullopt;
            channel = channel * 16 + digit;
        }
        colour[glm::length_t(i / 2)] = float(channel) / 255.0f;
    }
    return colour;
}

std::string TypeNameOf(const std::type_info& type) {
    return std::string(World::TypeNameOf(type));
}

void ReadRecord(const TypeDescription& description, void* record, const Json& j, LoadContext& c) {
    if (!j.is_object())
        c.Fail("an object with fields of " + description.name, j);
    // Fields that the JSON leaves out keep their values. When one fails, those before it have
    // already been changed.
    for (auto it = j.begin(); it != j.end(); ++it) {
        LoadContext::Nested at(c, "." + it.key());
        const FieldDescription* field = description.FindField(it.key());
        if (!field) {
            std::string names;
            for (const FieldDescription* f : description.AllFields())
                names += (names.empty() ? "" : ", ") + f->name;
            // A misspelt key is an error rather than being ignored, and the message lists the
            // names that would have been accepted.
            c.Fail(fmt::format("a field of {} ({})", description.name, names), Json(it.key()));
        }
        field->read(record, it.value(), c);
    }
}

Json WriteRecord(const TypeDescription& description, const void* record) {
    Json j = Json::object();
    for (const FieldDescription* field : description.AllFields())
        j[field->name] = field->write(record);
    return j;
}

void CopyRecord(const TypeDescription& description, void* to, const void* from, CopyContext& c) {
    for (const FieldDescription* field : description.AllFields())
        field->copy(to, from, c);
}

// The pointers lead into the fields vectors, so they hold only until a field is added to one of
// those descriptions.
std::vector<const FieldDescription*> TypeDescription::AllFields() const {
    std::vector<const FieldDescription*> all = base ? base->AllFields() : std::vector<const FieldDescription*>();
    for (const auto& f : fields)
        all.push_back(&f);
    return all;
}

void TypeDescription::Inject(Component& component, Resolver& resolver) const {
    if (base)
        base->Inject(component, resolver);
    for (const auto& inject : injections)
        inject(component, resolver);
}

const FieldDescription* TypeDescription::FindField(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n)
            return &f;
    return base ? base->FindField(n) : nullptr;
}

const ActionDescription* TypeDescription::FindAction(std::string_view n) const {
    for (const auto& a : actions)
        if (a.name == n)
            return &a;
    return base ? base->FindAction(n) : nullptr;
}

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

const TypeDescription* ComponentRegistry::Find(std::string_view name) const {
    for (const auto& t : _types)
        if (t->name == name)
            return t.get();
    return nullptr;
}

const TypeDescription* ComponentRegistry::Find(std::type_index type) const {
    for (const auto& t : _types)
        if (t->type == type)
            return t.get();
    return nullptr;
}

// typeid gives the object's own class, so an unregistered subclass of a registered type yields
// null.
const TypeDescription* ComponentRegistry::FindFor(const Component& component) const {
    return Find(std::type_index(typeid(component)));
}

// A type that is already present keeps its first name and description. Each description has its
// own allocation, so references and base pointers to it stay valid while _types grows.
TypeDescription& ComponentRegistry::Add(std::string name, std::type_index type) {
    for (auto& t : _types)
        if (t->type == type)
            return *t;
    auto description = std::make_unique<TypeDescription>();
    description->name = std::move(name);
    description->type = type;
    _types.push_back(std::move(description));

    // The stored name is used because the parameter has been moved from.
    World::NameType(type, _types.back()->name);
    return *_types.back();
}

} // namespace Engine
