#!/bin/sh
# The folders of src/ are layers: each may include its own headers and those
# of the layers listed before it, never one after it. Prints every include
# against that order and fails when there is one.
src="${1:?usage: strati.sh SRC_DIR}"
strati="solar resources settings files drawing printing gui app"
status=0
fuori=$(mktemp) || exit 1
for cartella in $strati; do
  ammessi=""
  for s in $strati; do
    ammessi="$ammessi $s"
    [ "$s" = "$cartella" ] && break
  done
  for f in $(find "$src/$cartella" -name '*.h' -o -name '*.cpp'); do
    grep -n '^#include "[a-z]*/' "$f" | while IFS= read -r riga; do
      incluso=$(printf '%s\n' "$riga" | sed 's/.*#include "\([a-z]*\)\/.*/\1/')
      case " $ammessi " in
        *" $incluso "*) ;;
        *) echo "$f:$riga: $cartella may not include $incluso" ;;
      esac
    done
  done
done > "$fuori"
if [ -s "$fuori" ]; then
  cat "$fuori"
  status=1
fi
rm -f "$fuori"
exit "$status"
