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
// owner is only named here; who deletes what is said where each object is made.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent *Owner)
        : owner_(Owner)
    {
    }
    TComponent *Owner() const { return owner_; }

private:
    TComponent *owner_;
};
