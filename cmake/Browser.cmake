# The browser build: the same game, renderer and window code compiled with
# Emscripten to schoolday.js + schoolday.wasm, put beside the page from web/
# in SCHOOLDAY_WEB_DIR (build/web). Included from CMakeLists.txt under
# emcmake only; scripts/web-build runs it:
#
#     emcmake cmake -S . -B build/web-cmake -DCMAKE_BUILD_TYPE=Release
#     cmake --build build/web-cmake
#
# The game's content is compiled in, as on the desktop (cmake/EmbedContent.cmake),
# and its font atlas is baked into it while it builds (tools/BakeFont.cpp),
# so the page fetches three files besides itself, its manifest and icons;
# its service worker (sw.js, stamped with a hash of every file) keeps them
# all for playing offline.

set(SCHOOLDAY_WEB_DIR "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the page and the browser game are put")
# -O2 starts the game about a third sooner than -Os for 45 KB more download
# (brotli); -flto and -O3 buy nothing.
set(SCHOOLDAY_WEB_OPTIMIZE "-O2" CACHE STRING "The optimisation flags of the browser build, a list")
# The game's own code (its screens, tasks and the building of the scene) and
# the automation do little each frame and weigh much in the download; the
# runtime and the renderer, which run every frame, keep the flags above.
set(SCHOOLDAY_WEB_OPTIMIZE_GAME "-Os" CACHE STRING "The optimisation flags of the browser build's game code and entry points")
set(SCHOOLDAY_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH "The TrueType font the UI is drawn in")

# The build type adds no optimisation of its own; SCHOOLDAY_WEB_OPTIMIZE decides.
set(CMAKE_CXX_FLAGS_RELEASE "-DNDEBUG")

# Debian's header-only libraries, and nothing else of /usr/include: its C
# library headers would shadow Emscripten's own.
set(debian_headers "${CMAKE_BINARY_DIR}/debian-headers")
file(MAKE_DIRECTORY "${debian_headers}")
foreach(library glm nlohmann stb)
  if(NOT EXISTS "/usr/include/${library}")
    message(FATAL_ERROR "/usr/include/${library} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK "/usr/include/${library}" "${debian_headers}/${library}" SYMBOLIC)
endforeach()

# Every browser target compiles alike. The browser's libc++ only has the
# experimental coroutine header, which warns that it is deprecated; and this
# clang takes a routine that starts a fresh copy of itself when it ends for
# endless recursion (the desktop's g++ checks recursion for real).
add_library(schoolday_web_options INTERFACE)
target_include_directories(schoolday_web_options SYSTEM INTERFACE "${debian_headers}")
target_include_directories(schoolday_web_options INTERFACE "${CMAKE_SOURCE_DIR}/src")
target_compile_options(schoolday_web_options INTERFACE
  ${SCHOOLDAY_WEB_OPTIMIZE} -Wall -Wextra -Wno-deprecated-experimental-coroutine -Wno-infinite-recursion)
if(SCHOOLDAY_WERROR)
  target_compile_options(schoolday_web_options INTERFACE -Werror)
endif()

function(schoolday_web_library name)
  add_library(${name} STATIC ${ARGN})
  target_link_libraries(${name} PUBLIC schoolday_web_options)
endfunction()

# SQLite has no browser build here, nor a second copy of the game on one
# save; BrowserStore keeps progress instead.
file(GLOB_RECURSE platform_sources CONFIGURE_DEPENDS src/platform/*.cpp)
list(FILTER platform_sources EXCLUDE REGEX ".*/(SqliteStore|StoreLock)\\.cpp$")
schoolday_web_library(schoolday_platform ${platform_sources})
# The runtime's automation, store, ads, consent and analytics run on a
# command or a save, not every frame: they take the game code's flags.
file(GLOB_RECURSE platform_seldom_sources CONFIGURE_DEPENDS
  src/platform/automation/*.cpp src/platform/store/*.cpp src/platform/ads/*.cpp
  src/platform/consent/*.cpp src/platform/analytics/*.cpp)
set_source_files_properties(${platform_seldom_sources} PROPERTIES COMPILE_OPTIONS "${SCHOOLDAY_WEB_OPTIMIZE_GAME}")

file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS
  src/flow/*.cpp src/day/*.cpp src/tasks/*.cpp src/career/*.cpp
  src/presentation/*.cpp src/ads/*.cpp src/scene/*.cpp)
schoolday_web_library(schoolday_game ${game_sources})
target_link_libraries(schoolday_game PUBLIC schoolday_platform)
# Later flags win over the common ones.
target_compile_options(schoolday_game PRIVATE ${SCHOOLDAY_WEB_OPTIMIZE_GAME})
include(cmake/EmbedContent.cmake)
schoolday_embed_content(schoolday_game)

# Debian's stb ships its compiled half as a desktop library; here it is
# compiled from the headers, as third-party code (no warnings of ours).
set(stb_source "${CMAKE_BINARY_DIR}/stb_implementation.cpp")
file(CONFIGURE OUTPUT "${stb_source}" CONTENT [[
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
]])
add_library(schoolday_web_stb STATIC "${stb_source}")
target_include_directories(schoolday_web_stb SYSTEM PRIVATE "${debian_headers}")
target_compile_options(schoolday_web_stb PRIVATE ${SCHOOLDAY_WEB_OPTIMIZE} -w)

include(cmake/HostTools.cmake)

# Screenshots are the page's business.
file(GLOB render_sources CONFIGURE_DEPENDS src/render/*.cpp)
list(FILTER render_sources EXCLUDE REGEX ".*/PngWriter\\.cpp$")
set(baked_font "${CMAKE_BINARY_DIR}/generated/BakedFontData.cpp")
add_custom_command(OUTPUT "${baked_font}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/generated"
  COMMAND "${SCHOOLDAY_HOST_TOOLS}/schoolday_bake_font" "${SCHOOLDAY_FONT_FILE}" "${baked_font}"
  DEPENDS schoolday_host_tools "${SCHOOLDAY_HOST_TOOLS}/schoolday_bake_font" "${SCHOOLDAY_FONT_FILE}" VERBATIM)
schoolday_web_library(schoolday_render ${render_sources} "${baked_font}")
target_link_libraries(schoolday_render PUBLIC schoolday_platform PRIVATE schoolday_web_stb)

file(GLOB audio_sources CONFIGURE_DEPENDS src/audio/*.cpp)
schoolday_web_library(schoolday_audio ${audio_sources})
target_link_libraries(schoolday_audio PUBLIC schoolday_platform)

# The desktop entry points read standard input; the page has Browser*.cpp instead.
file(GLOB app_sources CONFIGURE_DEPENDS src/app/*.cpp)
list(FILTER app_sources EXCLUDE REGEX ".*/(Main|WindowMain|ScreenshotCommand)\\.cpp$")
add_executable(schoolday_web ${app_sources})
set_source_files_properties(src/app/GameIdentity.cpp PROPERTIES COMPILE_DEFINITIONS SCHOOLDAY_VERSION="${PROJECT_VERSION}")
target_link_libraries(schoolday_web PRIVATE schoolday_game schoolday_render schoolday_audio)
target_compile_options(schoolday_web PRIVATE ${SCHOOLDAY_WEB_OPTIMIZE_GAME})

# The module carries no files of its own any more; an older build's copies
# (the data and the font it once carried) must not come back.
file(REMOVE_RECURSE "${CMAKE_BINARY_DIR}/embedded")

target_link_options(schoolday_web PRIVATE
  ${SCHOOLDAY_WEB_OPTIMIZE}
  -sENVIRONMENT=web
  -sUSE_GLFW=3 -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  -lopenal
  -sALLOW_MEMORY_GROWTH=1
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0 -sGL_EXTENSIONS_IN_PREFIXED_FORMAT=0 -sGL_TRACK_ERRORS=0
  -sINCOMING_MODULE_JS_API=canvas,arguments,instantiateWasm,onRuntimeInitialized
  -sTEXTDECODER=2 -sDYNAMIC_EXECUTION=0
  -sEXPORTED_FUNCTIONS=_main,_schoolday_drive,_schoolday_back,_schoolday_pointer_touch,_schoolday_start_sound,_malloc
  -sEXPORTED_RUNTIME_METHODS=ccall)
set_target_properties(schoolday_web PROPERTIES
  OUTPUT_NAME schoolday
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${SCHOOLDAY_WEB_DIR}")
# Without Closure (Debian's Emscripten has none) the glue keeps its long
# local names; shortening them saves about 5 KB of the download.
add_custom_command(TARGET schoolday_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
          node "${CMAKE_SOURCE_DIR}/tools/shorten-glue-names.cjs" "${EMSCRIPTEN_ROOT_PATH}" "${SCHOOLDAY_WEB_DIR}/schoolday.js"
  VERBATIM)

# The page itself, copied as it is; the service worker is stamped below.
file(GLOB page_files LIST_DIRECTORIES false CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/web/*")
list(FILTER page_files EXCLUDE REGEX ".*/sw\\.js$")
set(page_outputs "")
foreach(page_file ${page_files})
  get_filename_component(name "${page_file}" NAME)
  add_custom_command(OUTPUT "${SCHOOLDAY_WEB_DIR}/${name}"
    COMMAND ${CMAKE_COMMAND} -E copy "${page_file}" "${SCHOOLDAY_WEB_DIR}/${name}"
    DEPENDS "${page_file}" VERBATIM)
  list(APPEND page_outputs "${SCHOOLDAY_WEB_DIR}/${name}")
endforeach()
add_custom_target(schoolday_page ALL DEPENDS ${page_outputs})

# The page's icons (tools/PaintIcon.cpp): for the manifest, a phone's home
# screen (full bleed, which its mask crops) and the browser's tab.
set(icon_outputs "")
foreach(icon "icon-32:32:" "icon-192:192:" "icon-512:512:" "maskable-192:192:--full-bleed"
             "maskable-512:512:--full-bleed" "touch-180:180:--full-bleed")
  string(REPLACE ":" ";" icon "${icon}")
  list(GET icon 0 name)
  list(GET icon 1 size)
  list(GET icon 2 bleed)
  add_custom_command(OUTPUT "${SCHOOLDAY_WEB_DIR}/icons/${name}.png"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${SCHOOLDAY_WEB_DIR}/icons"
    COMMAND "${SCHOOLDAY_HOST_TOOLS}/schoolday_paint_icon" ${size} "${SCHOOLDAY_WEB_DIR}/icons/${name}.png" ${bleed}
    DEPENDS schoolday_host_tools "${SCHOOLDAY_HOST_TOOLS}/schoolday_paint_icon" VERBATIM)
  list(APPEND icon_outputs "${SCHOOLDAY_WEB_DIR}/icons/${name}.png")
endforeach()

# The service worker names the build by a hash of every file it keeps, so a
# new build is a new worker with a cache of its own (cmake/StampServiceWorker.cmake).
add_custom_command(OUTPUT "${SCHOOLDAY_WEB_DIR}/sw.js"
  COMMAND ${CMAKE_COMMAND} "-DWEB_DIR=${SCHOOLDAY_WEB_DIR}" "-DTEMPLATE=${CMAKE_SOURCE_DIR}/web/sw.js"
          -P "${CMAKE_SOURCE_DIR}/cmake/StampServiceWorker.cmake"
  DEPENDS schoolday_web ${page_outputs} ${icon_outputs} "${CMAKE_SOURCE_DIR}/web/sw.js"
          "${CMAKE_SOURCE_DIR}/cmake/StampServiceWorker.cmake" VERBATIM)
add_custom_target(schoolday_offline ALL DEPENDS "${SCHOOLDAY_WEB_DIR}/sw.js")
