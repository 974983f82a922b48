#!/usr/bin/env bash
# Checks that the product's folders stay layers: a folder includes only itself and the folders
# below it, never one above it, and never reaches another folder by a relative path.
#   app -> forms -> widgets -> platform -> engine -> content
# The build enforces the same through its include directories; this check names the line at fault
# before anything is compiled.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(content engine platform widgets forms app)
rank() {
    local i
    for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && echo "$i" && return; done
    echo -1
}
faults=0
for folder in "${layers[@]}"; do
    own=$(rank "$folder")
    while IFS= read -r hit; do
        file=${hit%%:*}
        rest=${hit#*:}
        line=${rest%%:*}
        target=$(sed -E 's/^[^"]*"([^"]*)".*/\1/' <<<"${rest#*:}")
        case "$target" in
            ../* | */../*)
                echo "$file:$line: includes \"$target\" by a relative path" >&2
                faults=$((faults + 1))
                continue
                ;;
        esac
        top=${target%%/*}
        [ "$top" = "$target" ] && continue  # a header beside the file
        other=$(rank "$top")
        if [ "$other" -gt "$own" ]; then
            echo "$file:$line: $folder/ includes \"$target\", a layer above it" >&2
            faults=$((faults + 1))
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$folder" --include='*.h' \
                 --include='*.cpp' || true)
done
if [ "$faults" -ne 0 ]; then
    echo "$faults include(s) against the layers: ${layers[*]} (each may use only those before it)" >&2
    exit 1
fi
echo "layers hold: ${layers[*]}, each using only those before it"
