# Writes WEB_DIR/sw.js from TEMPLATE (web/sw.js) with the build's name and
# every file of WEB_DIR it keeps with its SHA-256. The name is a hash of all
# of them (and of the worker itself), so any change to any file makes a new
# build; WEB_DIR/build.txt holds the name alone:
#
#     cmake -DWEB_DIR=build/web -DTEMPLATE=web/sw.js -P cmake/StampServiceWorker.cmake
foreach(required WEB_DIR TEMPLATE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "StampServiceWorker.cmake needs -D${required}=...")
  endif()
endforeach()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${WEB_DIR}" "${WEB_DIR}/*")
list(REMOVE_ITEM files "sw.js" "sw.js.partial" "build.txt" "build.txt.partial")
# Nothing hidden (editors' and servers' leftovers).
list(FILTER files EXCLUDE REGEX "(^|/)\\.")
list(SORT files)

file(SHA256 "${TEMPLATE}" worker_hash)
set(listing "sw.js ${worker_hash}\n")
set(entries "")
set(kept 0)
foreach(file IN LISTS files)
  file(SHA256 "${WEB_DIR}/${file}" hash)
  string(APPEND listing "${file} ${hash}\n")
  # The home-screen and app icons are fetched by the browser only when the
  # game is installed, which needs the network anyway; keeping them would
  # add a tenth to a first visit. They still name the build. The tab's icon
  # is the page's own.
  if(file MATCHES "^icons/" AND NOT file STREQUAL "icons/icon-32.png")
    continue()
  endif()
  string(APPEND entries "  [\"${file}\", \"${hash}\"],\n")
  math(EXPR kept "${kept} + 1")
endforeach()
string(SHA256 build "${listing}")
string(SUBSTRING "${build}" 0 16 build)

file(READ "${TEMPLATE}" worker)
string(REPLACE "@BUILD@" "${build}" worker "${worker}")
string(REPLACE "  /* @FILES@ */\n" "${entries}" worker "${worker}")
# Written whole or not at all: a half-written worker would be a broken build.
file(WRITE "${WEB_DIR}/sw.js.partial" "${worker}")
file(RENAME "${WEB_DIR}/sw.js.partial" "${WEB_DIR}/sw.js")
# The build's name alone, for the page to ask the server which build it
# has without fetching the worker twice on a first visit (web/page.js).
file(WRITE "${WEB_DIR}/build.txt.partial" "${build}\n")
file(RENAME "${WEB_DIR}/build.txt.partial" "${WEB_DIR}/build.txt")
message(STATUS "sw.js: build ${build}, ${kept} files kept for playing offline")
