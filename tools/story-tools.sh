# Shared by the story tools; sourced from the project root.

if [ ! -d tools/node_modules/inkjs ]; then
  echo "${0##*/}: tools/node_modules is missing; run scripts/setup-deps first" >&2
  exit 1
fi

# story_sources FOLDER...: the .ink files of those folders, sorted.
story_sources() {
  local folder
  for folder in "$@"; do
    find "$folder" -maxdepth 1 -name '*.ink' | sort
  done
}
