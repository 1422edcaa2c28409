#!/bin/sh
# Redraws the reader's pictures from the SVG sources in svg/.
# ImageMagick's own SVG renderer (MSVG) is used so no extra delegate is needed.
# It strokes every shape black unless told otherwise and fills open curves, so
# the sources give each shape an explicit stroke and draw open lines from
# straight segments only. Each picture is rendered at eight times its size and
# box-averaged down, which gives cleaner edges at 16 to 32 pixels.
set -eu
cd "$(dirname "$0")"
convert=/usr/bin/convert

# render SOURCE SIZE TARGET
render() {
    source=svg/$1.svg
    width=$(sed -n 's/^<svg[^>]* width="\([0-9]*\)".*/\1/p' "$source")
    density=$((96 * 8 * $2 / width))
    "$convert" -density "$density" -background none "MSVG:$source" \
        -scale "$2x$2" -strip "PNG32:$3"
}

mkdir -p toolbar
for name in books bookmark-add bookmark-delete search search-again copy \
    print font colors help exit; do
    render "$name" 24 "toolbar/$name.png"
done
render brindlow-32 32 brindlow.png
render brindlow 256 brindlow-256.png
render ibeam 32 ibeam.png
