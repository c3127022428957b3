#!/usr/bin/env bash
# Writes fuzz/vocabulary.dict: every text of the vocabulary classes (the
# *Strings.cpp files of the library's folders) and a few XML tokens, one libFuzzer
# dictionary entry a line. With --check, fails when the saved dictionary differs
# from the one the sources give, so that a new element name cannot be forgotten.
set -euo pipefail
cd "$(dirname "$0")/.."

generate() {
  echo "# Element and attribute names and texts of the documents, for the fuzzers."
  echo "# Made by fuzz/make-dictionary.sh from the vocabulary classes: do not edit."
  local folders=()
  for folder in platform frame identifiers pmi misc mfg visualization assembly docinfo policy; do
    [ -d "$folder" ] && folders+=("$folder")
  done
  find "${folders[@]}" -name '*Strings.cpp' -print0 | sort -z | xargs -0 cat |
    grep -v '^#include' | grep -o '"[^"\\]*"' | grep -v '^""$' | LC_ALL=C sort -u
  cat <<'EOF'
# XML tokens.
"=\""
"\"/>"
"</"
"<?xml version=\"1.0\"?>"
"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
"<!DOCTYPE"
"<!ENTITY"
"SYSTEM"
"<![CDATA["
"]]>"
"&amp;"
"&lt;"
"&#x"
# Numbers and values the readers must refuse or bound.
"-1"
"0"
"2147483647"
"4294967295"
"18446744073709551615"
"1e400"
"nan"
"inf"
"-inf"
"true"
"false"
EOF
}

if [ "${1:-}" = "--check" ]; then
  if ! diff -u fuzz/vocabulary.dict <(generate); then
    echo "fuzz/vocabulary.dict is out of date: run fuzz/make-dictionary.sh" >&2
    exit 1
  fi
else
  generate >fuzz/vocabulary.dict
fi
