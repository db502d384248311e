/*
 * Turns one line of script text into a Command, and one word of it into a Target. ParseLine cuts
 * the comment, takes the first word as the name and keeps what follows both whole and split into
 * words. ParseTarget tries the prefixed forms, then a pair of numbers, and takes whatever is left
 * as a control's name.
 */
#include "Script.h"

#include <cstdlib>
#include <sstream>

namespace Playtest {
namespace {
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos)
        return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}
// The number must fill the whole string: "12" passes, while "12px" fails because strtof stops at
// the p.
bool ParseNumber(const std::string& s, float& out) {
    if (s.empty())
        return false;
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return end && *end == '\0';
}
} // namespace

Command ParseLine(const std::string& text, int line) {
    Command c;
    c.line = line;
    std::string body = text;
    // A '#' starts a comment unless it is inside free text after "type" or "set".
    std::string trimmed = Trim(body);
    std::string first = trimmed.substr(0, trimmed.find_first_of(" \t"));
    // In "type a#b" the hash belongs to the text, so these two commands skip the cut.
    if (first != "type" && first != "set") {
        if (auto hash = body.find('#'); hash != std::string::npos)
            body = body.substr(0, hash);
    } else if (trimmed.rfind('#', 0) == 0) {
        return c;
    }
    body = Trim(body);
    if (body.empty() || body[0] == '#')
        return c;
    size_t space = body.find_first_of(" \t");
    c.name = body.substr(0, space);
    c.rest = space == std::string::npos ? std::string() : Trim(body.substr(space));
    std::istringstream words(c.rest);
    for (std::string w; words >> w;)
        c.args.push_back(w);
    return c;
}

bool ParseTarget(const std::string& text, Target& out) {
    if (text.empty())
        return false;
    auto indexed = [&](const char* prefix, Target::Kind kind) {
        const std::string p = prefix;
        if (text.rfind(p, 0) != 0)
            return false;
        float n;
        // Only whole numbers pass: 2.5 becomes 2 as an int, and 2 is not 2.5.
        if (!ParseNumber(text.substr(p.size()), n) || n < 0 || float(int(n)) != n)
            return false;
        out.kind = kind;
        out.index = int(n);
        return true;
    };
    // Once a prefix matches, a bad index fails here; "node:x" is never taken for a control's name.
    if (text.rfind("node:", 0) == 0)
        return indexed("node:", Target::Kind::Node);
    if (text.rfind("road:", 0) == 0)
        return indexed("road:", Target::Kind::Road);
    if (auto comma = text.find(','); comma != std::string::npos) {
        float x, y;
        if (ParseNumber(text.substr(0, comma), x) && ParseNumber(text.substr(comma + 1), y)) {
            out.kind = Target::Kind::Point;
            out.x = x;
            out.y = y;
            return true;
        }
        return false;
    }
    out.kind = Target::Kind::Control;
    out.name = text;
    return true;
}

} // namespace Playtest
