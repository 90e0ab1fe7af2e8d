#!/usr/bin/env bash
# Writes every export of the committed dials into a folder, for comparing the
# output of two builds byte for byte after a change that must not alter it:
#   scripts/uscite.sh build/src/app/tavo /tmp/prima     (before the change)
#   scripts/uscite.sh build/src/app/tavo /tmp/dopo      (after it)
#   diff -r /tmp/prima /tmp/dopo
# Each dial is exported as PDF, SVG, PNG, DXF and CSV on a fixed date, with and
# without the scale bar and the clear labels, in every language. The PDF's
# creation date is the one line blanked, since it changes with every run.
set -euo pipefail
cd "$(dirname "$0")/.."
programma=$(realpath "$1")
uscita=$2
mkdir -p "$uscita"
export QT_QPA_PLATFORM=offscreen
# Qt's hashes decide the order of the fonts in a PDF: one seed for every run.
export QT_HASH_SEED=0
# The defaults file is kept out of the way: only the dial's own file counts.
casa=$(mktemp -d)
trap 'rm -rf "$casa"' EXIT
export HOME=$casa XDG_CONFIG_HOME=$casa/.config

dial=(bench/worst-case.nrd fuzz/corpus/fuzz_esportazione/*.nrd)
for file in "" "${dial[@]}"; do
    nome=$(basename "${file:-avvio.nrd}" .nrd)
    apri=()
    [[ -n $file ]] && apri=(--open "$file")
    for variante in semplice barra-aloni; do
        opzioni=()
        [[ $variante == barra-aloni ]] && opzioni=(--scale-bar --clear-labels)
        for lingua in italiano english francais; do
            for formato in pdf svg png dxf csv; do
                risoluzione=300
                [[ $formato == png ]] && risoluzione=100
                destinazione="$uscita/$nome-$variante-$lingua.$formato"
                stato=0
                "$programma" "${apri[@]}" --language "$lingua" --yes --date 2026-03-21 --resolution "$risoluzione" \
                    "${opzioni[@]}" --export "$destinazione" >"$destinazione.out" 2>&1 </dev/null || stato=$?
                echo "exit $stato" >>"$destinazione.out"
                sed -i -e "s|$uscita/||g" "$destinazione.out"
                if [[ $formato == pdf && -f $destinazione ]]; then
                    LC_ALL=C sed -i -e 's|^/CreationDate (D:[^)]*)$|/CreationDate ()|' "$destinazione"
                fi
            done
        done
    done
done
echo "$(find "$uscita" -type f ! -name '*.out' | wc -l) files in $uscita"
