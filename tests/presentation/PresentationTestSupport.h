// A bare runtime for the reusable components: objects made in a test and
// frames played at 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/Runtime.h"
#include "platform/core/GameObject.h"

namespace schoolday::testing {

// Counts how often an action list is raised.
class Raised : public platform::ComponentOf<Raised> {
public:
    static constexpr std::string_view kTypeName = "Raised";
    int times = 0;
};

class PresentationTest : public ::testing::Test {
protected:
    PresentationTest() {
        platform::RuntimeOptions options;
        options.echoLogToStderr = false;
        runtime_ = std::make_unique<platform::Runtime>(std::move(options));
        counter_ = &Object("Counter").AddComponent<Raised>();
    }
    platform::Runtime& Rt() { return *runtime_; }
    platform::GameObject& Object(const std::string& name, platform::GameObject* parent = nullptr) {
        return Rt().Scene().CreateObject(name, parent);
    }
    Raised& Counter() { return *counter_; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Rt().Tick(1.0 / 60.0);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

private:
    std::unique_ptr<platform::Runtime> runtime_;
    Raised* counter_;
};

}  // namespace schoolday::testing
