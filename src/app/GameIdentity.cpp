/*
 * Gives a session's runtime its identity, built anew on each call.
 */
#include "app/GameIdentity.h"

namespace schoolday::app {

platform::AppIdentity GameIdentity() { return {"Schoolday", "com.vorn.schoolday", SCHOOLDAY_VERSION}; }

}  // namespace schoolday::app
