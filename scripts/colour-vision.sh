#!/usr/bin/env bash
# Shows pictures as players with colour-blind eyes see them: a sheet of each picture as it
# is and under simulated protanopia, deuteranopia and tritanopia (Machado, Oliveira and
# Fernandes' matrices at full strength, applied in linear light). Needs ImageMagick.
#
#   scripts/colour-vision.sh OUT.png IN.png...     one row per picture, four columns
set -euo pipefail
[[ $# -ge 2 ]] || { sed -n '2,6p' "$0"; exit 2; }
out=$1; shift
declare -A M=(
  [protanopia]="0.152286 1.052583 -0.204868 0.114503 0.786281 0.099216 -0.003882 -0.048116 1.051998"
  [deuteranopia]="0.367322 0.860646 -0.227968 0.280085 0.672501 0.047413 -0.011820 0.042940 0.968881"
  [tritanopia]="1.255528 -0.076749 -0.178779 -0.078411 0.930809 0.147602 0.004733 0.691367 0.303900"
)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rows=()
i=0
for in in "$@"; do
  cells=("$tmp/$i-as-is.png")
  convert "$in" -resize 384x256 "${cells[0]}"
  for k in protanopia deuteranopia tritanopia; do
    convert "${cells[0]}" -colorspace RGB -color-matrix "${M[$k]}" -colorspace sRGB "$tmp/$i-$k.png"
    cells+=("$tmp/$i-$k.png")
  done
  convert "${cells[@]}" +append "$tmp/row-$i.png"
  rows+=("$tmp/row-$i.png")
  i=$((i + 1))
done
convert -size 1536x24 xc:white -font DejaVu-Sans -pointsize 16 -fill black \
  -annotate +150+18 'as it is' -annotate +530+18 'protanopia' -annotate +910+18 'deuteranopia' \
  -annotate +1300+18 'tritanopia' "$tmp/head.png" 2>/dev/null || convert -size 1536x24 xc:white "$tmp/head.png"
convert "$tmp/head.png" "${rows[@]}" -append -strip -colors 256 "PNG8:$out"
