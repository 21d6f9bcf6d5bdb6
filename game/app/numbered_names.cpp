#include "game/app/numbered_names.h"

#include <cstdio>

std::string numberedName(const char* format, int number) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, number);
    return buffer;
}

std::vector<std::string> numberedNames(const char* format, int first, int last) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n)
        names.push_back(numberedName(format, n));
    return names;
}
