#pragma once
// The playtest driver's command language: one command a line, words split by spaces, '#' starts a comment.
// Commands whose last argument is free text (type, set) keep the rest of the line as it stands.

#include <string>
#include <vector>

namespace Playtest {

struct Command {
    std::string name;
    std::vector<std::string> args;
    std::string rest; // everything after the name, trimmed: the text of "type" and "set"
    int line = 0;
};

/// Splits one line into a command; an empty or comment-only line gives a command with no name.
Command ParseLine(const std::string& text, int line = 0);

/// A TARGET: a control's name, node:N, road:N, or a screen point "X,Y".
struct Target {
    enum class Kind { Control, Node, Road, Point } kind = Kind::Control;
    std::string name;
    int index = 0;
    float x = 0, y = 0;
};
bool ParseTarget(const std::string& text, Target& out);

} // namespace Playtest
