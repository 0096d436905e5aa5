// Gl: the one place the renderer takes OpenGL ES 2 from. Only the ES 2 /
// WebGL 1 feature set is used, so the same code serves the browser build.
#pragma once

#include <GLES2/gl2.h>
