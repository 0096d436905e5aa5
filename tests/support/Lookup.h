// A lookup in test support that finds nothing stops that one test with a
// message. It throws rather than hand back null: gtest reports the exception
// as the test's failure and runs every other test, where a null dereference
// would take the whole binary down and hide their results.
//
//     platform::GameObject& button = Found(Scene().Find(path), "no object at " + path);
#pragma once

#include <stdexcept>
#include <string>

namespace schoolday::testing {

struct LookupFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
T& Found(T* value, const std::string& whatIsMissing) {
    if (!value) throw LookupFailed(whatIsMissing);
    return *value;
}

}  // namespace schoolday::testing
