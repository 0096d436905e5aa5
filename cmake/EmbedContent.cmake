# The game's content files (data/*.json) compiled into the program, so that a
# copy of the binary alone plays every day. Two halves:
#
#   include(cmake/EmbedContent.cmake)
#   schoolday_embed_content(schoolday_game)    # at configure time, in CMakeLists
#
# adds a generated source to the target that holds each file's bytes; the
# same file run as a script (cmake -P) writes that source:
#
#   cmake -DOUTPUT=out.cpp -DINPUTS="a.json;b.json" -P cmake/EmbedContent.cmake
#
# src/scene/content/EmbeddedContent.h is how the game reads them.

if(CMAKE_SCRIPT_MODE_FILE)
  set(tables "")
  set(entries "")
  set(index 0)
  foreach(input ${INPUTS})
    get_filename_component(name "${input}" NAME)
    file(READ "${input}" hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    # A closing zero keeps an empty file a legal array; it is not counted.
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND tables "const unsigned char kFile${index}[] = {${bytes}0x00};\n")
    string(APPEND entries "    {\"${name}\", kFile${index}, ${size}},\n")
    math(EXPR index "${index} + 1")
  endforeach()
  file(WRITE "${OUTPUT}.new" "// Written by cmake/EmbedContent.cmake from data/ at build time; edit the data files instead.
#include \"scene/content/EmbeddedContent.h\"

namespace schoolday::scene {

namespace {
${tables}
struct Entry {
    const char* name;
    const unsigned char* bytes;
    std::size_t size;
};

const Entry kEntries[] = {
${entries}};
}  // namespace

std::optional<std::string_view> EmbeddedContentFile(std::string_view name) {
    for (const Entry& entry : kEntries)
        if (name == entry.name) return std::string_view(reinterpret_cast<const char*>(entry.bytes), entry.size);
    return std::nullopt;
}

}  // namespace schoolday::scene
")
  # Unchanged content leaves the source alone, so nothing is recompiled.
  file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUTPUT}.new")
  return()
endif()

set(SCHOOLDAY_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(schoolday_embed_content target)
  file(GLOB content_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/*.json")
  set(output "${CMAKE_BINARY_DIR}/generated/EmbeddedContentFiles.cpp")
  add_custom_command(OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} "-DINPUTS=${content_files}" -P "${SCHOOLDAY_EMBED_SCRIPT}"
    DEPENDS ${content_files} "${SCHOOLDAY_EMBED_SCRIPT}"
    COMMENT "Building the content files into the game"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
endfunction()
