#pragma once

// The root of every object the window layer hands out; click handlers take their sender as one.
class TObject {
public:
    TObject() = default;
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
    virtual ~TObject() = default;
};

// An object with an owner: the application object owns the forms, a form its controls. The
// owner is named where each object is made, which says who deletes what.
class TComponent : public TObject {};
