#pragma once
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace eng {

enum class ResolutionPolicy { ExactFit };

// The drawing surface as the game sees it: a frame (window) size in pixels
// and a design resolution mapped onto it. Under exact fit the design area is
// stretched to the frame on each axis independently.
class View : public Ref {
public:
    static View* create(const std::string& name, Size frameSize = Size(576, 768));
    bool init() { return true; }
    const std::string& getViewName() const { return name_; }
    void setFrameSize(Size s) { frame_ = s; }
    Size getFrameSize() const { return frame_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return design_; }
    // Visible area in design units (the design size under exact fit).
    Size getVisibleSize() const { return design_; }
    Vec2 getVisibleOrigin() const { return {}; }
    float getScaleX() const { return frame_.width / design_.width; }
    float getScaleY() const { return frame_.height / design_.height; }
    // View pixels (y down) to design units (y up), and back.
    Vec2 viewToDesign(Vec2 viewPoint) const;
    Vec2 designToView(Vec2 designPoint) const;

    View(std::string name, Size frame) : name_(std::move(name)), frame_(frame), design_(frame) {}

private:
    std::string name_;
    Size frame_;
    Size design_;
};

}  // namespace eng
