/*
 * Turns the members and methods that a Describe function lists into type-erased functions kept in
 * a TypeDescription. Fields<T> wraps each member pointer in read, write and copy lambdas, which
 * recover the object from a void pointer and pass the member to the FieldTraits chosen by its
 * type; lists, optionals and records call the traits of what they hold in turn. A LoadContext
 * travels with reading, for error paths and references, and a CopyContext with copying, to
 * redirect references. DescriptionOf supplies the description of nested records and base classes,
 * preferring a registered one for components.
 */
#pragma once
// How described fields are read from data, written back and copied, type by type. Included by the files that
// register components (RegisterRenderComponents and the like) and by the few that parse, never by headers.
//
// In data: bool, integers and enums as JSON integers; float and double as numbers; std::string as a string;
// glm vectors as arrays of numbers; a vec4 may also be a colour "#RRGGBB" or "#RRGGBBAA"; quaternions as
// [x, y, z, w]; Ref<SceneObject> and Ref<SomeComponent> as a path inside the same template ("Head/Barrel",
// "" for the root, optionally "Head/Barrel:TypeName"), or null; AssetKey<T> as the key string; a record with
// its own Describe as an object, of which only the given fields change; std::vector as an array and
// std::optional as null or the value.

#include "engine/assets/Assets.h"
#include "engine/core/Coroutine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

/// Where a value being read comes from, for errors, and how references inside the template are found.
class LoadContext {
public:
    /// Finds an object by a path inside the template or scene being made; null when there is none.
    using ObjectFinder = std::function<SceneObject*(std::string_view path)>;

    LoadContext(std::string file, std::string path, ObjectFinder finder = {});

    const std::string& File() const { return _file; }
    /// The path inside the file, with the position inside nested records and lists ("Tower._stats[2].damage").
    std::string Path() const;
    void SetPath(std::string path) { _path = std::move(path); }

    [[noreturn]] void Fail(std::string_view expected, const Json& got) const;
    [[noreturn]] void Fail(std::string problem) const;

    // Without a finder no object is found, so a reference other than null fails to read; FromJson
    // works in this way.
    SceneObject* FindObject(std::string_view path) const { return _finder ? _finder(path) : nullptr; }

    /// Marks a step into a record field (".damage") or a list element ("[2]") while it is read.
    class Nested {
    public:
        // The step is taken off again when the scope ends, also when an exception passes through.
        // Fail has built its path by then, so the message still has the full position. Scopes must
        // end in the reverse order of their start, which local variables ensure.
        Nested(LoadContext& context, std::string step) : _context(context) {
            _context._steps.push_back(std::move(step));
        }
        ~Nested() { _context._steps.pop_back(); }
        Nested(const Nested&) = delete;

    private:
        LoadContext& _context;
    };

    /// A short readable form of a JSON value for errors: 3, "abc", an object, ...
    static std::string Describe(const Json& value);

private:
    std::string _file;
    std::string _path;
    std::vector<std::string> _steps;
    ObjectFinder _finder;
};

/// Originals and their copies while a live object is copied, so that references into the copied tree are
/// pointed at the copy. References to anything outside stay as they are.
class CopyContext {
public:
    void Map(const Object* original, Object* copy) { _map[original] = copy; }
    Object* Find(const Object* original) const {
        auto it = _map.find(original);
        return it == _map.end() ? nullptr : it->second;
    }
    // Gives back the reference unchanged when it is empty or its target was not mapped. All copies
    // must therefore be mapped before the fields are copied, or a reference to an object mapped
    // later would still point at the original.
    template <class T>
    Ref<T> Remap(const Ref<T>& ref) const {
        T* target = ref.Get();
        if (!target)
            return ref;
        const Object* object;
        // T may be an interface that does not derive from Object. The dynamic cast then finds the
        // Object part of the same instance, since the map is keyed by that address.
        if constexpr (std::is_base_of_v<Object, T>)
            object = target;
        else
            object = dynamic_cast<const Object*>(target);
        Object* copy = Find(object);
        if (!copy)
            return ref;
        // The static cast relies on Map having paired an original with a copy of the same class;
        // nothing here checks it.
        if constexpr (std::is_base_of_v<Object, T>)
            return Ref<T>(static_cast<T*>(copy));
        else
            return Ref<T>(dynamic_cast<T*>(copy));
    }

private:
    std::unordered_map<const Object*, Object*> _map;
};

/// "#RRGGBB" or "#RRGGBBAA" as 0..1 channels.
std::optional<glm::vec4> ParseColour(std::string_view text);
/// The registered name of a component type, or its C++ name.
std::string TypeNameOf(const std::type_info& type);

// Left undefined, so that describing a field of an unsupported type fails to compile. A
// specialisation supplies Expected for error texts, Read, Write and Copy.
template <class V, class Enable = void>
struct FieldTraits;

// A Describe inherited from a base takes Fields of that base and so does not count: a derived
// record needs its own, which can call Base. Components are kept out because they are referred to
// by Ref, not nested as values.
template <class R>
concept DescribedRecord = !std::is_base_of_v<Component, R> && requires(Fields<R>& f) { R::Describe(f); };

// Declared here because the record traits below use it before its definition.
template <class T>
const TypeDescription& DescriptionOf();

// ---- scalars ----

template <>
struct FieldTraits<bool> {
    static std::string Expected() { return "true or false"; }
    // Numbers are refused, so 0 and 1 do not stand for false and true.
    static void Read(bool& v, const Json& j, LoadContext& c) {
        if (!j.is_boolean())
            c.Fail(Expected(), j);
        v = j.get<bool>();
    }
    static Json Write(const bool& v) { return v; }
    static void Copy(bool& to, const bool& from, CopyContext&) { to = from; }
};

template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>)
struct FieldTraits<I> {
    static std::string Expected() { return "an integer"; }
    static void Read(I& v, const Json& j, LoadContext& c) {
        // This test has to come first: the JSON library also reports unsigned numbers as integers,
        // and a value above the int64_t range would be changed by the signed branch. The range
        // check compares by value, so 300 does not fit a uint8_t and -1, which takes the next
        // branch, does not fit any unsigned type.
        if (j.is_number_unsigned()) {
            if (!std::in_range<I>(j.get<uint64_t>()))
                c.Fail("an integer that fits", j);
            v = I(j.get<uint64_t>());
        } else if (j.is_number_integer()) {
            if (!std::in_range<I>(j.get<int64_t>()))
                c.Fail("an integer that fits", j);
            v = I(j.get<int64_t>());
        } else if (j.is_number_float() && j.get<double>() == double(int64_t(j.get<double>()))) {
            // A number written as a float is accepted when it is whole: 3.0 arrives here and is
            // stored as 3, while 3.5 goes on to the failure below.
            if (!std::in_range<I>(int64_t(j.get<double>())))
                c.Fail("an integer that fits", j);
            v = I(int64_t(j.get<double>()));
        } else {
            c.Fail(Expected(), j);
        }
    }
    static Json Write(const I& v) { return v; }
    static void Copy(I& to, const I& from, CopyContext&) { to = from; }
};

template <class F>
    requires std::is_floating_point_v<F>
struct FieldTraits<F> {
    static std::string Expected() { return "a number"; }
    static void Read(F& v, const Json& j, LoadContext& c) {
        // Integers pass as well, so 3 and 3.0 mean the same to a float field.
        if (!j.is_number())
            c.Fail(Expected(), j);
        v = j.get<F>();
    }
    static Json Write(const F& v) { return v; }
    static void Copy(F& to, const F& from, CopyContext&) { to = from; }
};

/// Enums are configured and saved as their integer values.
template <class E>
    requires std::is_enum_v<E>
struct FieldTraits<E> {
    using U = std::underlying_type_t<E>;
    static std::string Expected() { return "an integer"; }
    static void Read(E& v, const Json& j, LoadContext& c) {
        // The range checked is that of the underlying type, not the list of enumerators: with
        // uint8_t beneath, 256 is refused but 200 is accepted even where no enumerator has that
        // value.
        U u{};
        FieldTraits<U>::Read(u, j, c);
        v = E(u);
    }
    static Json Write(const E& v) { return U(v); }
    static void Copy(E& to, const E& from, CopyContext&) { to = from; }
};

template <>
struct FieldTraits<std::string> {
    static std::string Expected() { return "a string"; }
    static void Read(std::string& v, const Json& j, LoadContext& c) {
        if (!j.is_string())
            c.Fail(Expected(), j);
        v = j.get<std::string>();
    }
    static Json Write(const std::string& v) { return v; }
    static void Copy(std::string& to, const std::string& from, CopyContext&) { to = from; }
};

// ---- vectors, colours, quaternions ----

template <glm::length_t L, class T, glm::qualifier Q>
struct FieldTraits<glm::vec<L, T, Q>> {
    using V = glm::vec<L, T, Q>;
    // Decided by the type alone, so every four-component floating-point vector accepts colour
    // text, whatever it is used for.
    static constexpr bool Colour = L == 4 && std::is_floating_point_v<T>;
    static std::string Expected() {
        if constexpr (Colour)
            return "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])";
        else
            return "an array of " + std::to_string(L) + " numbers";
    }
    static void Read(V& v, const Json& j, LoadContext& c) {
        if constexpr (Colour) {
            if (j.is_string()) {
                auto colour = ParseColour(j.get<std::string>());
                if (!colour)
                    c.Fail(Expected(), j);
                v = V(*colour);
                return;
            }
        }
        if (!j.is_array() || j.size() != size_t(L))
            c.Fail(Expected(), j);
        // Filled aside and assigned at the end, so that a bad element leaves v as it was.
        V result;
        for (glm::length_t i = 0; i < L; ++i) {
            if (!j[size_t(i)].is_number())
                c.Fail(Expected(), j);
            result[i] = j[size_t(i)].template get<T>();
        }
        v = result;
    }
    // Colours are written as four numbers too, not as "#RRGGBBAA" text, which would round each
    // channel to one of 256 steps.
    static Json Write(const V& v) {
        Json j = Json::array();
        for (glm::length_t i = 0; i < L; ++i)
            j.push_back(v[i]);
        return j;
    }
    static void Copy(V& to, const V& from, CopyContext&) { to = from; }
};

template <class T, glm::qualifier Q>
struct FieldTraits<glm::qua<T, Q>> {
    using V = glm::qua<T, Q>;
    static std::string Expected() { return "a quaternion [x, y, z, w]"; }
    // The four numbers are stored as given, without being normalised; [0, 0, 0, 1] is the identity
    // rotation.
    static void Read(V& v, const Json& j, LoadContext& c) {
        if (!j.is_array() || j.size() != 4)
            c.Fail(Expected(), j);
        for (size_t i = 0; i < 4; ++i)
            if (!j[i].is_number())
                c.Fail(Expected(), j);
        v = V(j[3].get<T>(), j[0].get<T>(), j[1].get<T>(), j[2].get<T>()); // glm takes w first
    }
    // Same order as in Read, with w last, so that a written value reads back unchanged.
    static Json Write(const V& v) { return Json::array({v.x, v.y, v.z, v.w}); }
    static void Copy(V& to, const V& from, CopyContext&) { to = from; }
};

// ---- references inside the template ----

template <class T>
struct FieldTraits<Ref<T>> {
    static std::string Expected() {
        if constexpr (std::is_same_v<T, SceneObject>)
            return "a path to an object of this template";
        else
            return "a path to an object of this template with a " + TypeNameOf(typeid(T)) + " component";
    }
    static void Read(Ref<T>& v, const Json& j, LoadContext& c) {
        if (j.is_null()) {
            v = Ref<T>();
            return;
        }
        if (!j.is_string())
            c.Fail(Expected(), j);
        // path and typeName are views into the string held by j, which outlives this call, so
        // nothing is copied.
        std::string_view path = j.get_ref<const std::string&>();
        std::string_view typeName;
        // The text is split at its last colon: "Head/Barrel:TowerNode" looks for "Head/Barrel" and
        // then for a TowerNode on it, and ":TowerNode" looks on the object that the empty path
        // names. Without a colon the type name stays empty and any component that is a T will do.
        if (auto colon = path.rfind(':'); colon != std::string_view::npos) {
            typeName = path.substr(colon + 1);
            path = path.substr(0, colon);
        }
        SceneObject* object = c.FindObject(path);
        if (!object)
            c.Fail(Expected(), j);
        if constexpr (std::is_same_v<T, SceneObject>) {
            if (!typeName.empty())
                c.Fail("a path to an object, without a component type", j);
            v = Ref<T>(object);
        } else {
            T* found = nullptr;
            // The first match in component order wins, so a type name is needed to reach a later
            // one. The name is compared with the component's own TypeName, and the cast to T must
            // succeed as well: for a reference to a base class, the suffix names the derived
            // class. The dynamic cast also lets T be an interface.
            for (size_t i = 0; i < object->ComponentCount() && !found; ++i) {
                Component* component = object->ComponentAt(i);
                if (!typeName.empty() && component->TypeName() != typeName)
                    continue;
                found = dynamic_cast<T*>(component);
            }
            if (!found)
                c.Fail(Expected(), j);
            v = Ref<T>(found);
        }
    }
    static Json Write(const Ref<T>& v) {
        T* target = v.Get();
        if (!target)
            return nullptr;
        // A component is written as its object's path, a colon and its type name, the form that
        // Read splits. T may be an interface, hence the cast; it throws std::bad_cast when the
        // target is not a Component.
        if constexpr (std::is_same_v<T, SceneObject>)
            return target->Path();
        else
            return dynamic_cast<const Component&>(*target).DebugName();
    }
    // The one kind of value for which copying is more than assignment: a target inside the copied
    // tree is exchanged for its copy.
    static void Copy(Ref<T>& to, const Ref<T>& from, CopyContext& c) { to = c.Remap(from); }
};

/// A loaded asset, written in data as its key: loaded from that key when the template is made.
template <class T>
struct FieldTraits<std::shared_ptr<T>> {
    static std::string Expected() { return "a key of a file under data/"; }
    // The asset is loaded during the read, so a bad key stops the loading of the data here. An
    // AssetKey field, in contrast, only stores the key.
    static void Read(std::shared_ptr<T>& v, const Json& j, LoadContext& c) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (!j.is_string())
            c.Fail(Expected(), j);
        try {
            v = Assets::Load<T>(j.get<std::string>());
        } catch (const std::exception& e) {
            // Raises the loader's error again as a DataError, adding the file and the path inside
            // it. It is thrown from the handler, so the same catch does not take it again.
            c.Fail(std::string("could not load '") + j.get<std::string>() + "': " + e.what());
        }
    }
    static Json Write(const std::shared_ptr<T>& v) {
        // An asset for which no key is known is written as null and will read back as an empty
        // pointer.
        auto key = Assets::KeyOf(v.get());
        return key ? Json(*key) : Json(nullptr);
    }
    // The copy shares the asset with the original.
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, CopyContext&) { to = from; }
};

template <class T>
struct FieldTraits<AssetKey<T>> {
    static std::string Expected() { return "a key of a file under data/"; }
    // Nothing is loaded or checked here; a key that names no usable file shows itself at the first
    // Get, which throws.
    static void Read(AssetKey<T>& v, const Json& j, LoadContext& c) {
        if (j.is_null()) {
            v = AssetKey<T>();
            return;
        }
        if (!j.is_string())
            c.Fail(Expected(), j);
        v = AssetKey<T>(j.get<std::string>());
    }
    static Json Write(const AssetKey<T>& v) { return v.Empty() ? Json(nullptr) : Json(v.Key()); }
    // An asset already loaded through the original goes along with the key, so the copy need not
    // ask for it again.
    static void Copy(AssetKey<T>& to, const AssetKey<T>& from, CopyContext&) { to = from; }
};

// ---- records, lists, optionals ----

void ReadRecord(const TypeDescription& description, void* record, const Json& j, LoadContext& c);
Json WriteRecord(const TypeDescription& description, const void* record);
void CopyRecord(const TypeDescription& description, void* to, const void* from, CopyContext& c);

template <DescribedRecord R>
struct FieldTraits<R> {
    static std::string Expected() { return "an object with fields of " + DescriptionOf<R>().name; }
    // The description is fetched when a value is read, not while the enclosing type is being
    // described. &v must be exactly an R pointer, since the field functions cast the void pointer
    // straight back to R.
    static void Read(R& v, const Json& j, LoadContext& c) { ReadRecord(DescriptionOf<R>(), &v, j, c); }
    static Json Write(const R& v) { return WriteRecord(DescriptionOf<R>(), &v); }
    // Members that Describe does not list are not touched and keep what the target had.
    static void Copy(R& to, const R& from, CopyContext& c) { CopyRecord(DescriptionOf<R>(), &to, &from, c); }
};

template <class V, class A>
struct FieldTraits<std::vector<V, A>> {
    static std::string Expected() { return "an array"; }
    static void Read(std::vector<V, A>& v, const Json& j, LoadContext& c) {
        if (!j.is_array())
            c.Fail("an array of " + FieldTraits<V>::Expected(), j);
        // A list in data replaces the old one: elements start from their defaults, not from what v
        // held at that index, so fields left out of a record element get default values. V must be
        // default constructible. std::vector<bool> cannot be used, as its elements are not bool
        // references.
        std::vector<V, A> result(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            LoadContext::Nested at(c, "[" + std::to_string(i) + "]");
            FieldTraits<V>::Read(result[i], j[i], c);
        }
        // Reached only when every element was read, so a failure leaves the old list in place.
        v = std::move(result);
    }
    static Json Write(const std::vector<V, A>& v) {
        Json j = Json::array();
        for (const auto& e : v)
            j.push_back(FieldTraits<V>::Write(e));
        return j;
    }
    static void Copy(std::vector<V, A>& to, const std::vector<V, A>& from, CopyContext& c) {
        // Elements are copied one by one, not by assigning the vector, so that references inside
        // them are remapped. In a list of records, members that are not described come out with
        // their defaults.
        std::vector<V, A> result(from.size());
        for (size_t i = 0; i < from.size(); ++i)
            FieldTraits<V>::Copy(result[i], from[i], c);
        to = std::move(result);
    }
};

template <class V>
struct FieldTraits<std::optional<V>> {
    static std::string Expected() { return "null or " + FieldTraits<V>::Expected(); }
    static void Read(std::optional<V>& v, const Json& j, LoadContext& c) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        // A value already present is kept as the starting point, so an object in data changes only
        // the given fields of an optional record.
        if (!v)
            v.emplace();
        FieldTraits<V>::Read(*v, j, c);
    }
    static Json Write(const std::optional<V>& v) { return v ? FieldTraits<V>::Write(*v) : Json(nullptr); }
    static void Copy(std::optional<V>& to, const std::optional<V>& from, CopyContext& c) {
        if (!from) {
            to.reset();
            return;
        }
        // Replaces any old value with a default one before copying, so to and from must be
        // different objects.
        to.emplace();
        FieldTraits<V>::Copy(*to, *from, c);
    }
};

// ---- Fields<T> ----

namespace Detail {
// The void pointer of a component was made from a Component pointer, and must be cast back to that
// type first. With several base classes the Component part may lie at another address than T
// itself, and a direct cast to T would then point to the wrong place.
template <class T>
T& Self(void* object) {
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T&>(*static_cast<Component*>(object));
    else
        return *static_cast<T*>(object);
}
template <class T>
const T& Self(const void* object) {
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<const T&>(*static_cast<const Component*>(object));
    else
        return *static_cast<const T*>(object);
}

// Converts between kinds where it can: Int 3 becomes 3.0 for a float, Float 2.9 becomes 2 for an
// int, and Bool true becomes 1. Other mismatches take the member of the wanted type, which is 0 or
// empty unless it was filled in, as it is for None; a bool parameter gets false from anything but
// Bool and Int.
template <class T>
T ActionValue(const ActionArgument& a) {
    using K = ActionArgument::Kind;
    // bool has to be tested before the integral types, because it is one of them.
    if constexpr (std::is_same_v<T, bool>)
        return a.kind == K::Bool ? a.boolValue : a.kind == K::Int ? a.intValue != 0 : false;
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return T(a.kind == K::Float ? int(a.floatValue) : a.kind == K::Bool ? int(a.boolValue) : a.intValue);
    else if constexpr (std::is_floating_point_v<T>)
        return T(a.kind == K::Int ? float(a.intValue) : a.floatValue);
    else if constexpr (std::is_same_v<T, std::string>)
        return a.stringValue;
    else
        static_assert(sizeof(T) == 0, "an action takes nothing, or one int, float, string or bool");
}

template <class T, class R>
void RunActionResult(T& self, R&& result) {
    // A Routine becomes a coroutine of the component and ends with its object's activity. Another
    // result that has a Forget method is released through it, and any other result is dropped.
    if constexpr (std::is_same_v<std::remove_cvref_t<R>, Routine>)
        self.StartCoroutine(std::move(result));
    else if constexpr (requires { result.Forget(); })
        result.Forget();
}

template <class A>
A& Resolved(Resolver& resolver) {
    using Service = std::remove_cvref_t<A>;
    // The static cast is right only because ResolveErased returns a pointer to exactly the type it
    // was asked for; a pointer to a derived class, passed through void, could be off.
    return *static_cast<Service*>(resolver.ResolveErased(typeid(Service)));
}

// The functions of B expect a void pointer to a B, while those of a T record are given one to a T.
// Each is wrapped to go through T first, which shifts the address when B is not at the start of T.
// Components need no such wrapping, since their pointers pass through Component.
template <class T, class B>
void InheritRecordFields(TypeDescription& to) {
    // AllFields also includes what B took from its own base, so longer chains of records work.
    for (const FieldDescription* field : DescriptionOf<B>().AllFields()) {
        FieldDescription f = *field;
        f.read = [inner = field->read](void* o, const Json& j, LoadContext& c) {
            inner(static_cast<B*>(static_cast<T*>(o)), j, c);
        };
        f.write = [inner = field->write](const void* o) {
            return inner(static_cast<const B*>(static_cast<const T*>(o)));
        };
        f.copy = [inner = field->copy](void* to, const void* from, CopyContext& c) {
            inner(static_cast<B*>(static_cast<T*>(to)), static_cast<const B*>(static_cast<const T*>(from)), c);
        };
        to.fields.push_back(std::move(f));
    }
}
} // namespace Detail

template <class T>
template <class V, class C>
void Fields<T>::operator()(const char* name, V C::* member) {
    // C is the class that declares the member. For an inherited member, &T::member has the base as
    // its class, hence the cast to C before the member is reached.
    static_assert(std::is_base_of_v<C, T>, "the field must be a member of the described type or its base");
    FieldDescription f;
    f.name = name;
    f.read = [member](void* o, const Json& j, LoadContext& c) {
        FieldTraits<V>::Read(static_cast<C&>(Detail::Self<T>(o)).*member, j, c);
    };
    f.write = [member](const void* o) {
        return FieldTraits<V>::Write(static_cast<const C&>(Detail::Self<T>(o)).*member);
    };
    f.copy = [member](void* to, const void* from, CopyContext& c) {
        FieldTraits<V>::Copy(static_cast<C&>(Detail::Self<T>(to)).*member,
                             static_cast<const C&>(Detail::Self<T>(from)).*member, c);
    };
    _description.fields.push_back(std::move(f));
}

template <class T>
template <class M>
void Fields<T>::Action(const char* name, M method) {
    static_assert(std::is_base_of_v<Component, T>, "only components have actions");
    ActionDescription a;
    a.name = name;
    a.invoke = [method](Component& component, const ActionArgument& argument) {
        T& self = static_cast<T&>(component);
        // This lambda is called with the method only to deduce its parameter and return types; the
        // call itself uses the captured method. Const methods do not match the pattern.
        [&]<class C, class R, class... A>(R (C::*)(A...)) {
            static_assert(sizeof...(A) <= 1, "an action takes nothing, or one int, float, string or bool");
            // The converted argument is a temporary that lives until the call is over. An action
            // that is a coroutine should therefore take its string by value, not by reference, if
            // it uses it after a wait.
            if constexpr (std::is_void_v<R>)
                (self.*method)(Detail::ActionValue<std::remove_cvref_t<A>>(argument)...);
            else
                Detail::RunActionResult(self, (self.*method)(Detail::ActionValue<std::remove_cvref_t<A>>(argument)...));
        }(method);
    };
    _description.actions.push_back(std::move(a));
}

template <class T>
template <class B>
void Fields<T>::Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base takes a base class of the described type");
    // A component links to one base description, so a second Base call would replace the first,
    // whereas a record gets copies of the base's fields added. Register a component's base before
    // the derived type: otherwise the link goes to a separate description made from B::Describe
    // and stays there.
    if constexpr (std::is_base_of_v<Component, T>)
        _description.base = &DescriptionOf<B>();
    else
        Detail::InheritRecordFields<T, B>(_description);
}

template <class T>
template <class M>
void Fields<T>::Inject(M method) {
    static_assert(std::is_base_of_v<Component, T>, "only components are injected");
    // The methods run in the order in which they were declared. The services of one method are
    // resolved while its arguments are evaluated, in no fixed order, and an exception from the
    // resolver means that the method is not called.
    _description.injections.push_back([method](Component& component, Resolver& resolver) {
        T& self = static_cast<T&>(component);
        [&]<class C, class... A>(void (C::*)(A...)) {
            static_assert((std::is_lvalue_reference_v<A> && ...), "injected services are taken by reference");
            (self.*method)(Detail::Resolved<A>(resolver)...);
        }(method);
    });
}

/// The description of a component or record type: the registered one, or one made from T::Describe.
template <class T>
const TypeDescription& DescriptionOf() {
    // Looked up on each call, so a component registered after its fallback description was made is
    // found from then on.
    if constexpr (std::is_base_of_v<Component, T>)
        if (const TypeDescription* registered = ComponentRegistry::Instance().Find(std::type_index(typeid(T))))
            return *registered;
    // Made once, on first use, and kept for the rest of the program, so pointers to it may be
    // stored. A component without a Describe gets an empty list of fields, and reading any key
    // into it fails.
    static const TypeDescription description = [] {
        TypeDescription d;
        d.name = TypeNameOf(typeid(T));
        d.type = typeid(T);
        if constexpr (requires(Fields<T>& f) { T::Describe(f); }) {
            Fields<T> fields(d);
            T::Describe(fields);
        }
        return d;
    }();
    return description;
}

template <class T>
void ComponentRegistry::Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "only components are registered");
    // Add would return the existing description, and running Describe on it again would append
    // every field and action a second time.
    if (Find(std::type_index(typeid(T))))
        return;
    TypeDescription& d = Add(std::move(name), typeid(T));
    // For an abstract type, or one without a default constructor, create stays empty and must be
    // tested before it is called.
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        d.create = [] { return std::make_unique<T>(); };
    if constexpr (requires(Fields<T>& f) { T::Describe(f); }) {
        Fields<T> fields(d);
        T::Describe(fields);
    }
}

/// A record as JSON, and back: the form saves are written in.
template <DescribedRecord R>
Json ToJson(const R& record) {
    return FieldTraits<R>::Write(record);
}
/// Throws DataError naming what did not fit; `source` names the text in that error.
template <DescribedRecord R>
R FromJson(const Json& j, std::string source = "record") {
    // Fields absent from the JSON keep the defaults of R, so a save written before a field existed
    // can still be read.
    R record{};
    // The path starts empty, so an error reads like: record: .damage: expected a number, got
    // "abc".
    LoadContext context(std::move(source), "");
    FieldTraits<R>::Read(record, j, context);
    return record;
}

} // namespace Engine
