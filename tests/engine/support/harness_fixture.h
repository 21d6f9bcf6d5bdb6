#pragma once
// The base of every fixture that owns a harness. Nodes made in a test point
// at the fixture's members (flags, lists of what they heard) and the harness
// frees its scene, and so those nodes, when it ends; it must end before any
// member of a derived fixture does. gtest calls TearDown() before it
// destroys the fixture, and TearDown() is final here, so no fixture can put
// the harness's end after its own members'.
//
// Values a node points at must outlive the harness: a test keeps them in
// its fixture, not on its own stack.

#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/harness.h"

namespace eng::testing {

class HarnessFixture : public ::testing::Test {
protected:
    // Read when the harness starts, on first use of harness().
    Harness::Options options;

    Harness& harness() {
        if (!harness_) harness_ = std::make_unique<Harness>(options);
        return *harness_;
    }
    bool hasHarness() const { return harness_ != nullptr; }
    // Ends this harness; the next harness() starts a new one.
    void endHarness() { harness_.reset(); }

    void TearDown() final {
        endHarness();
        afterHarness();
    }
    // Clean-up of a derived fixture, once the harness has ended.
    virtual void afterHarness() {}

private:
    std::unique_ptr<Harness> harness_;
};

}  // namespace eng::testing
