#pragma once
// The portrait design space every layout is written for, and how a design
// point maps onto the visible area (both factors are 1 under exact fit).

#include "engine/base/geometry.h"

inline constexpr float kDesignWidth = 768.f;
inline constexpr float kDesignHeight = 1024.f;

struct DesignFactors {
    eng::Size visible_size;
    float x_factor = 0.f;  // visible width / 768
    float y_factor = 0.f;  // visible height / 1024
    eng::Vec2 at(float x, float y) const { return {x_factor * x, y_factor * y}; }
    // Buttons are scaled by the mean of the two factors.
    float buttonScale() const { return (x_factor + y_factor) / 2; }
};

// Read from the director's visible size now.
DesignFactors designFactors();
