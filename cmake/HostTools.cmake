# The build-time tools (tools/) for the browser build. Its compiler makes
# WebAssembly, so the tools are built by a CMake of their own with the build
# machine's compiler; they bake the font and paint the page's icons.
#
#     ${SCHOOLDAY_HOST_TOOLS}/schoolday_bake_font, .../schoolday_paint_icon
include(ExternalProject)

find_program(SCHOOLDAY_HOST_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH)
if(NOT SCHOOLDAY_HOST_CXX)
  message(FATAL_ERROR "no C++ compiler for the build machine (c++): run scripts/setup")
endif()
set(SCHOOLDAY_HOST_TOOLS "${CMAKE_BINARY_DIR}/host-tools")
ExternalProject_Add(schoolday_host_tools
  SOURCE_DIR "${CMAKE_SOURCE_DIR}/tools"
  BINARY_DIR "${SCHOOLDAY_HOST_TOOLS}"
  # emmake points the compiler variables and pkg-config at Emscripten; the
  # tools are for this machine.
  CMAKE_COMMAND ${CMAKE_COMMAND} -E env --unset=CC --unset=CXX --unset=PKG_CONFIG_LIBDIR --unset=PKG_CONFIG_PATH
                ${CMAKE_COMMAND}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_COMPILER=${SCHOOLDAY_HOST_CXX}"
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS "${SCHOOLDAY_HOST_TOOLS}/schoolday_bake_font" "${SCHOOLDAY_HOST_TOOLS}/schoolday_paint_icon")
