// node tools/shorten-glue-names.cjs EMSCRIPTEN_ROOT FILE.js: gives the local names of
// Emscripten's JavaScript glue one or two letters each, in place, for a
// smaller download. Names at the top of the script stay as they are (the
// page and the game's imports use them); nothing else changes. Uses the
// copy of terser and acorn that Debian's Emscripten itself brings
// (NODE_PATH=/usr/share/nodejs); cmake/Browser.cmake runs it after linking.
"use strict";
const fs = require("fs");
const path = require("path");
const acorn = require("acorn");

const [emscriptenRoot, file] = process.argv.slice(2);
const terser = require(path.join(emscriptenRoot, "third_party", "terser", "terser.js"));

const source = fs.readFileSync(file, "utf8");
const tree = terser.AST_Node.from_mozilla_ast(acorn.parse(source, { ecmaVersion: 2020 }));
tree.figure_out_scope();
tree.compute_char_frequency();
tree.mangle_names();
// A build stopped half-way must not leave half a script behind.
fs.writeFileSync(file + ".partial", tree.print_to_string());
fs.renameSync(file + ".partial", file);
