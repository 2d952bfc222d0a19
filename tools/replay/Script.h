#pragma once

#include <iosfwd>

#include "tools/replay/Driver.h"

/// Carries out one command a line, flushing each answer. Throws std::runtime_error, with the line's number,
/// at the first line that it can't understand.
void runScript(Driver& driver, std::istream& commands, std::ostream& answers);
