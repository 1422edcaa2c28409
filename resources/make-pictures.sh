#!/bin/sh
# Redraws the pictures that are kept as PNG: the application icon at the sizes of the desktop's
# icon theme (and of the window icon), and the text cursor. Toolbar and menu pictures are drawn
# from their SVG sources at run time and need no PNG. Small icons come from the simpler
# brindlow-32.svg, whose lines stay clear at 16 to 32 pixels. Needs rsvg-convert (librsvg2-bin).
set -eu
cd "$(dirname "$0")"

# render SOURCE SIZE TARGET
render() {
    rsvg-convert --width "$2" --height "$2" --output "$3" "svg/$1.svg"
}

mkdir -p icons
for size in 16 22 24 32; do
    render brindlow-32 "$size" "icons/brindlow-$size.png"
done
for size in 48 64 128 256; do
    render brindlow "$size" "icons/brindlow-$size.png"
done
render ibeam 32 ibeam.png
