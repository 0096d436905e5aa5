// Rigidbody: marks an object as a moving body. There are no dynamics: bodies
// move only where game code (or root motion) puts them; the flag records that
// the body must never be turned by contacts.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class Rigidbody : public ComponentOf<Rigidbody> {
public:
    static constexpr std::string_view kTypeName = "Rigidbody";

    bool freezeRotation = false;

    void Reflect(FieldVisitor& v) override { Field(v, "freezeRotation", freezeRotation); }
};

}  // namespace platform
