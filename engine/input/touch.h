#pragma once
#include "engine/base/geometry.h"

namespace eng {

// One finger. Locations in the view are window pixels with y down; the
// design-space location (y up) goes through the director's conversion.
class Touch {
public:
    Touch(int id, Vec2 viewPoint) : id_(id), view_(viewPoint), startView_(viewPoint) {}
    int getID() const { return id_; }
    Vec2 getLocationInView() const { return view_; }
    Vec2 getPreviousLocationInView() const { return previousView_; }
    Vec2 getStartLocationInView() const { return startView_; }
    // Design space, origin bottom-left.
    Vec2 getLocation() const;
    void moveTo(Vec2 viewPoint) {
        previousView_ = view_;
        view_ = viewPoint;
    }

private:
    int id_;
    Vec2 view_;
    Vec2 previousView_;
    Vec2 startView_;
};

class Event {
public:
    enum class Type { Touch, Keyboard };
    explicit Event(Type t) : type_(t) {}
    Type getType() const { return type_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    Type type_;
    bool stopped_ = false;
};

}  // namespace eng
