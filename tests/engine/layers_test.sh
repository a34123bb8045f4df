#!/bin/bash
# The engine's lower layers look only down: base includes nothing of the engine but base, services
# only base and services, render only those and render (never scene, actions or runtime, which sit
# above them). Prints each include that looks up.
engine=${1:-$(dirname "$0")/../../engine}
status=0
check() {  # folder, then the folders it may include from
    local folder=$1
    shift
    local allowed
    allowed=$(IFS='|'; echo "$*")
    local found
    found=$(grep -Hn '^#include "[a-z]*/' "$engine/$folder"/* | grep -Ev "#include \"($allowed)/")
    if [ -n "$found" ]; then
        echo "engine/$folder looks up:"
        echo "$found"
        status=1
    fi
}
check base base
check services base services
check render base services render
exit $status
