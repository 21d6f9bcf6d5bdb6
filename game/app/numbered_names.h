#pragma once
// File names and keys built from a printf format and a number
// ("boy%d.png", "makeuplens[%d]").

#include <string>
#include <vector>

std::string numberedName(const char* format, int number);
// The names for first, first + 1, ..., last (frame animations).
std::vector<std::string> numberedNames(const char* format, int first, int last);
