// Any text, markup or not, parses without a fault. With markup off every character is shown as it is, and a
// decoded text survives encoding and decoding again.

#include "engine/ui/RichText.h"

#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Aborting is what makes the fuzzer record the input as a failure. Unlike assert, this check also
// stays in builds that define NDEBUG.
void Require(bool condition, const char* what) {
    if (!condition) {
        fmt::print(stderr, "broken promise: {}\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The fuzzer's buffer has no closing NUL, so the length must travel with the pointer.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using Engine::RichText;

    const std::u32string decoded = RichText::Decode(text);
    // The round trip starts from the decoded text, because malformed bytes need not come back as
    // they were.
    Require(RichText::Decode(RichText::Encode(decoded)) == decoded, "a decoded text survives encoding");

    const auto plain = RichText::Parse(text, false);
    size_t shown = 0;
    // Carriage returns are dropped by the parser: "a\r\nb" decodes to 4 characters, of which 3 are
    // shown.
    for (char32_t c : decoded)
        shown += c != U'\r';
    Require(plain.size() == shown, "without markup every character is shown");
    // i walks the decoded text and k the parsed elements. They drift apart by one at each carriage
    // return, and the size check above keeps k in range.
    for (size_t i = 0, k = 0; i < decoded.size(); ++i) {
        if (decoded[i] == U'\r')
            continue;
        Require(plain[k].kind == Engine::RichElement::Kind::Character && plain[k].codepoint == decoded[i],
                "without markup nothing is read as a tag");
        ++k;
    }

    const auto rich = RichText::Parse(text, true);
    Require(rich.size() <= shown, "tags never add characters");
    for (const auto& element : rich) {
        Require(element.sizeFactor > 0, "a size is never zero or negative");
        if (element.kind == Engine::RichElement::Kind::Sprite)
            Require(element.spriteIndex >= 0 || !element.spriteName.empty(), "a sprite names what it shows");
    }
    (void)RichText::PlainText(text, true);
    (void)RichText::ParseColor(text);
    return 0;
}
