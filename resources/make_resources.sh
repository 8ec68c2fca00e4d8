#!/usr/bin/env bash
# Makes the pictures stored with the program: the title picture, the window
# background and the kitten icon. Needs python3-pil, fonts-noto-color-emoji,
# imagemagick and libjpeg-turbo-progs; building the program needs none of them.
set -euo pipefail
cd "$(dirname "$0")"

# A soft, blurred green: a gradient with noise, blurred smooth.
/usr/bin/convert -size 530x293 gradient:'#B5DDA4'-'#5E9E58' \
    -attenuate 0.6 +noise Gaussian -blur 0x12 -modulate 100,110 background.ppm
cjpeg -progressive -optimize -quality 88 -outfile background.jpg background.ppm
rm background.ppm

/usr/bin/python3 make_pictures.py
